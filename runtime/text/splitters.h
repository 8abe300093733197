#pragma once
// Splitters cut the next part off the front of a window; the window then holds the rest. Line breaks
// are CR LF, a lone LF or a lone CR. The writing operations (separator, preparing the texts) serve
// writing a tree back as text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/text_range.h"
#include "runtime/text/text_writer.h"

namespace quorix::text::trel {

class CTextSplitter {
  public:
    constexpr CTextSplitter() = default;
    // Cuts `part` off the front of `window`, which keeps what follows.
    virtual void Split(Window& part, Window& window) const = 0;
    virtual void WriteSeparator(CTextAppender& context) const = 0;
    virtual void PrepareFirst(std::u16string& text) const = 0;
    virtual void PrepareRest(std::u16string& text) const = 0;

  protected:
    ~CTextSplitter() = default;
};

// n of 0 or more: the part is the next n lines with their line breaks. n below 0: the part is all but
// the last -n lines (a break at the very end starts no further line). With stripLineBreak the part
// loses a final LF and then a final CR. Objects are constant data.
class CSplitLines : public CTextSplitter {
  public:
    constexpr CSplitLines(int32_t lineCount, bool stripLineBreak)
        : lineCount(lineCount), stripLineBreak(stripLineBreak) {}

    void Split(Window& part, Window& window) const override;
    // CR LF when stripLineBreak is set, nothing otherwise.
    void WriteSeparator(CTextAppender& context) const override;
    void PrepareFirst(std::u16string& text) const override;
    void PrepareRest(std::u16string& text) const override;

    int32_t lineCount;
    bool stripLineBreak;
};

// The part is the text before the first occurrence of the delimiter (the last one with fromEnd); the
// delimiter belongs to neither side. Forward and not found: the whole window is the part. From the end
// and not found: the part is empty and the window unchanged. An empty delimiter takes the whole window.
// A delimiter that is a marker ("@53#") counts only in the run of markers in front of a line's record
// (marker_run.h); elsewhere it is the record's text.
class CSplitAtDelimiter : public CTextSplitter {
  public:
    CSplitAtDelimiter(const char16_t* delimiter, bool fromEnd) : delimiter(delimiter), fromEnd(fromEnd) {}

    void Split(Window& part, Window& window) const override;
    // Appends the delimiter.
    void WriteSeparator(CTextAppender& context) const override;
    void PrepareFirst(std::u16string&) const override {}
    void PrepareRest(std::u16string&) const override {}

    std::u16string delimiter;
    bool fromEnd;
};

// Length of the line break at `p` (2 for CR LF, 1 for a lone CR or LF, 0 for none).
inline size_t LineBreakLength(const char16_t* p, const char16_t* end) {
    if (p == end) return 0;
    if (*p == u'\r') return (p + 1 != end && p[1] == u'\n') ? 2 : 1;
    return *p == u'\n' ? 1 : 0;
}

// True when text remains after one line (with its line break) is taken off the window.
bool HasMoreThanOneLine(Window window);

// While it lives, the delimiter splitters' searches in any window of `text` step through the places of
// the delimiter's first unit, found once for the whole text (on the first search for that unit),
// instead of reading the window unit by unit: every level of a syntax searches the part its parent cut,
// so a parse would otherwise read its input once per level. The text must not change meanwhile; scopes
// nest, the innermost serving.
class DelimiterSearchScope {
  public:
    explicit DelimiterSearchScope(std::u16string_view text);
    ~DelimiterSearchScope();
    DelimiterSearchScope(const DelimiterSearchScope&) = delete;
    DelimiterSearchScope& operator=(const DelimiterSearchScope&) = delete;

    struct Places;

  private:
    std::u16string_view text_;
    std::vector<Places>* places_;
    DelimiterSearchScope* outer_;

    friend size_t FindDelimiter(std::u16string_view window, std::u16string_view delimiter);
};

// The first occurrence of `delimiter` (not empty) in `window`, or npos.
size_t FindDelimiter(std::u16string_view window, std::u16string_view delimiter);

}  // namespace quorix::text::trel
