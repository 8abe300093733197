#pragma once
// UTF-16 to UTF-8, shared by the console writers and the XML save.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::console {

// Passes the UTF-8 form of `text` to `put`, a byte at a time. A surrogate without its partner becomes
// U+FFFD.
template <class Put>
void EncodeUtf8(std::u16string_view text, Put&& put) {
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = text[i];
        if (c < 0x80) {
            put(static_cast<char>(c));
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
                ++i;
            } else {
                c = 0xFFFD;
            }
        }
        if (c < 0x800) {
            put(static_cast<char>(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            put(static_cast<char>(0xE0 | (c >> 12)));
            put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        } else {
            put(static_cast<char>(0xF0 | (c >> 18)));
            put(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        }
        put(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Appends the UTF-8 form of `text` to `out`.
void AppendUtf8(std::string& out, std::u16string_view text);

inline std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(out, text);
    return out;
}

}  // namespace platform::console
