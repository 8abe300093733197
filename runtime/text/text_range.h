#pragma once
// Windows of text that the commands read. A window is a pair of pointers into the one text being read
// (end exclusive): cutting a window never copies text.

#include <string>
#include <string_view>

namespace quorix::text {
class CGenerator;
}

namespace quorix::text::trel {

struct Window {
    const char16_t* begin = nullptr;
    const char16_t* end = nullptr;

    Window() = default;
    Window(const char16_t* b, const char16_t* e) : begin(b), end(e) {}
    explicit Window(std::u16string_view text) : begin(text.data()), end(text.data() + text.size()) {}

    bool empty() const { return begin == end; }
    size_t size() const { return static_cast<size_t>(end - begin); }
    std::u16string_view View() const { return {begin, size()}; }
};

// The argument of every command's Read: the window, the whole text it lies in, and the builder.
struct TextRange {
    Window window;
    std::u16string_view text;
    CGenerator* generator = nullptr;
    // The text lives as long as the builder's tree (it keeps it): nodes may keep views into it.
    bool lasting = false;

    // A range over a part of the same text, for the same builder.
    TextRange Sub(Window part) const { return TextRange{part, text, generator, lasting}; }
};

// A copy of the window's text.
std::u16string RangeToString(Window window);

}  // namespace quorix::text::trel
