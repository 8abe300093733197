#include "runtime/text/splitters.h"

#include <gtest/gtest.h>

#include <string>

namespace quorix::text::trel {
namespace {

struct SplitCase {
    const CTextSplitter* splitter;
    const char16_t* window;
    const char16_t* part;
    const char16_t* rest;
};

const CSplitLines kOneStripped(1, true);
const CSplitLines kOne(1, false);
const CSplitLines kTwo(2, false);
const CSplitLines kNone(0, false);
const CSplitLines kAllButLast(-1, false);
const CSplitLines kAllButTwoStripped(-2, true);
const CSplitAtDelimiter kMark(u"@53#", false);
const CSplitAtDelimiter kMarkFromEnd(u"@", true);
const CSplitAtDelimiter kEmpty(u"", false);

// Each case's window cut once by its splitter: the part, the rest, and the window's end kept.
template <size_t N>
void ExpectSplits(const SplitCase (&cases)[N]) {
    for (const SplitCase& c : cases) {
        std::u16string text = c.window;
        Window window(text);
        Window part;
        c.splitter->Split(part, window);
        EXPECT_EQ(std::u16string(part.View()), c.part) << "case " << (&c - cases);
        EXPECT_EQ(std::u16string(window.View()), c.rest) << "case " << (&c - cases);
        EXPECT_EQ(window.end, text.data() + text.size()) << "the window keeps its end";
    }
}

TEST(SplitterTest, CutsThePartOffTheFront) {
    const SplitCase cases[] = {
        {&kOneStripped, u"AB\r\nCD\r\n", u"AB", u"CD\r\n"},
        {&kOneStripped, u"AB", u"AB", u""},
        {&kOneStripped, u"\r\n", u"", u""},
        {&kOneStripped, u"AB\n\r", u"AB", u"\r"},  // LF then a lone CR: two lines
        {&kOne, u"A\rB", u"A\r", u"B"},
        {&kOne, u"A\n\rB", u"A\n", u"\rB"},
        {&kTwo, u"A\r\nB\nC", u"A\r\nB\n", u"C"},
        {&kTwo, u"A", u"A", u""},
        {&kNone, u"A\r\n", u"", u"A\r\n"},
        {&kAllButLast, u"A\r\nB\r\nC\r\n", u"A\r\nB\r\n", u"C\r\n"},
        {&kAllButLast, u"A\r\nB\r\nC", u"A\r\nB\r\n", u"C"},
        {&kAllButLast, u"C\r\n", u"", u"C\r\n"},
        {&kAllButLast, u"A\r\n\r\n", u"A\r\n", u"\r\n"},  // the last line is empty
        {&kAllButLast, u"A\rB\nC", u"A\rB\n", u"C"},
        {&kAllButLast, u"", u"", u""},
        {&kAllButTwoStripped, u"A\r\nB\r\nC\r\n", u"A", u"B\r\nC\r\n"},
        {&kAllButTwoStripped, u"B\r\nC\r\n", u"", u"B\r\nC\r\n"},
        {&kMark, u"@53#X\r\n@53#Y", u"", u"X\r\n@53#Y"},
        {&kMark, u"X\r\n@53#Y", u"X\r\n", u"Y"},
        {&kMark, u"XY", u"XY", u""},
        {&kMark, u"@53", u"@53", u""},
        {&kMarkFromEnd, u"a@b@c", u"a@b", u"c"},
        {&kMarkFromEnd, u"abc", u"", u"abc"},
        {&kEmpty, u"abc", u"abc", u""},
    };
    ExpectSplits(cases);
}

TEST(SplitterTest, RepeatedCutsOfTheMarkerGiveEveryPiece) {
    std::u16string text = u"@53#X\r\n@53#Y";
    Window window(text);
    std::vector<std::u16string> pieces;
    while (!window.empty()) {
        Window part;
        kMark.Split(part, window);
        pieces.emplace_back(part.View());
    }
    EXPECT_EQ(pieces, (std::vector<std::u16string>{u"", u"X\r\n", u"Y"}));
}

// A delimiter that is a marker counts only in the run of markers in front of a line's record; the same
// characters elsewhere in a line are its text. A window starts at a line's start or right after a
// marker that counted. Other delimiters count anywhere.
TEST(SplitterTest, AMarkerCountsOnlyInTheRunInFrontOfARecord) {
    const CSplitAtDelimiter markFromEnd(u"@53#", true);
    const CSplitAtDelimiter lineBreak(u"\r\n", false);
    const SplitCase cases[] = {
        {&kMark, u"53PEREZ @53# JUAN", u"53PEREZ @53# JUAN", u""},
        {&kMark, u"53PEREZ@53#", u"53PEREZ@53#", u""},
        {&kMark, u"53A@53#B\r\n@53#53C", u"53A@53#B\r\n", u"53C"},
        {&kMark, u"53A\n@53#B", u"53A\n", u"B"},
        {&kMark, u"53A\r@53#B", u"53A\r", u"B"},
        {&kMark, u"@41#@53#B", u"@41#", u"B"},
        {&kMark, u"@#@1515#@53#B", u"@#@1515#", u"B"},
        {&kMark, u"X@41#@53#B", u"X@41#@53#B", u""},
        {&kMark, u"\r\n41@41#@53#B", u"\r\n41@41#@53#B", u""},
        {&kMark, u"\r\n@4x#@53#B", u"\r\n@4x#@53#B", u""},
        {&kMark, u"53#@53#B", u"53#@53#B", u""},
        {&markFromEnd, u"@53#A\r\n@53#B@53#C", u"@53#A\r\n", u"B@53#C"},
        {&markFromEnd, u"A@53#", u"", u"A@53#"},
        {&lineBreak, u"A@53#\r\nB", u"A@53#", u"B"},
    };
    ExpectSplits(cases);
    // Nothing before the window is read: there it counts as a line's start.
    std::u16string text = u"PEREZ@53#B";
    Window window(text.data() + 5, text.data() + text.size());
    Window part;
    kMark.Split(part, window);
    EXPECT_TRUE(part.empty());
    EXPECT_EQ(std::u16string(window.View()), u"B");
}

TEST(SplitterTest, HasMoreThanOneLine) {
    EXPECT_FALSE(HasMoreThanOneLine(Window(std::u16string_view(u""))));
    EXPECT_FALSE(HasMoreThanOneLine(Window(std::u16string_view(u"AB\r\n"))));
    EXPECT_TRUE(HasMoreThanOneLine(Window(std::u16string_view(u"AB\r\nC"))));
    EXPECT_TRUE(HasMoreThanOneLine(Window(std::u16string_view(u"AB\r\r\n"))));
}

// Breaks and delimiters are looked for several units at a time: each position within and across those
// steps, near misses of the delimiter, and a delimiter cut off by the end of the window; a break among
// units that the wide step cannot tell from one (a TAB, a unit from U+8000 on) before it.
TEST(SplitterTest, FindsBreaksAndDelimitersAtEveryPosition) {
    for (size_t length = 0; length < 80; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            std::u16string text(length, u'x');
            for (size_t k = 0; k < length; k += 5) text[k] = u'@';  // first unit of the delimiter alone
            for (const char16_t decoy : {u'\t', u'\x9000'}) {
                if (at < 3) continue;
                std::u16string lines = text;
                lines[at / 3] = decoy;
                lines.insert(at, u"\r\n");
                Window window(lines);
                Window part;
                kOneStripped.Split(part, window);
                EXPECT_EQ(part.View(), std::u16string_view(lines).substr(0, at)) << length << " " << at;
            }
            for (const std::u16string_view brk : {u"\r\n", u"\n", u"\r"}) {
                std::u16string lines = text;
                lines.insert(at, brk);
                Window window(lines);
                Window part;
                kOneStripped.Split(part, window);
                EXPECT_EQ(part.View(), std::u16string_view(lines).substr(0, at)) << length << " " << at;
                EXPECT_EQ(window.View(), std::u16string_view(lines).substr(at + brk.size()));
            }
            // At a line's start, where a marker counts.
            std::u16string marked = text;
            marked.insert(at, u"\n@53#");
            Window window(marked);
            Window part;
            kMark.Split(part, window);
            const size_t expected = marked.find(u"@53#");
            EXPECT_EQ(part.View(), std::u16string_view(marked).substr(0, expected)) << length << " " << at;
            EXPECT_EQ(window.View(), std::u16string_view(marked).substr(expected + 4));

            std::u16string cut = text + u"@53";
            Window unmarked(cut);
            kMark.Split(part, unmarked);
            EXPECT_EQ(part.View(), std::u16string_view(cut)) << length;
            EXPECT_TRUE(unmarked.empty());
        }
    }
}

// Inside a search scope a delimiter far ahead is found through the places of its first unit: every
// window of the scope's text must give what reading it unit by unit gives, decoys and all, and so must
// a window of another text and the same window once the scope has ended.
TEST(SplitterTest, SearchesInAScopeFindWhatReadingFinds) {
    const std::u16string_view delimiter = u"@53#";
    for (const size_t at : {size_t{0}, size_t{1}, size_t{2047}, size_t{2048}, size_t{2049}, size_t{2052},
                            size_t{4100}, size_t{6995}, std::u16string::npos}) {
        std::u16string text(7000, u'x');
        // Decoys: the delimiter's first unit alone, its first two, its first three.
        for (size_t k = 0; k < text.size(); k += 7) {
            text[k] = u'@';
            if (k % 14 == 0 && k + 1 < text.size()) text[k + 1] = u'5';
            if (k % 21 == 0 && k + 2 < text.size()) text[k + 2] = u'3';
        }
        if (at != std::u16string::npos) text.replace(at, delimiter.size(), delimiter);
        const std::u16string other = text;
        const std::u16string_view whole(text);
        const DelimiterSearchScope scope(whole);
        for (const size_t from :
             {size_t{0}, size_t{1}, size_t{2}, size_t{2000}, size_t{4099}, size_t{6996}}) {
            for (const size_t length :
                 {size_t{3}, size_t{4}, size_t{2051}, size_t{2052}, size_t{5000}, whole.size()}) {
                const std::u16string_view window = whole.substr(from, length);
                SCOPED_TRACE(testing::Message()
                             << "delimiter at " << at << ", window " << from << "+" << length);
                EXPECT_EQ(FindDelimiter(window, delimiter), window.find(delimiter));
                EXPECT_EQ(FindDelimiter(std::u16string_view(other).substr(from, length), delimiter),
                          window.find(delimiter));
                {
                    const DelimiterSearchScope inner(whole.substr(from));
                    EXPECT_EQ(FindDelimiter(window, delimiter), window.find(delimiter));
                }
                EXPECT_EQ(FindDelimiter(window, u"@"), window.find(u'@'));
            }
        }
    }
}

}  // namespace
}  // namespace quorix::text::trel
