#pragma once
// UTF-16 to UTF-8, shared by the console writers and the XML save.

#include <string>
#include <string_view>

namespace platform::console {

// Appends the UTF-8 form of `text` to `out`. A surrogate without its partner becomes U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);

inline std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(out, text);
    return out;
}

}  // namespace platform::console
