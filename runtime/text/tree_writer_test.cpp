/*
 * Checks that trees and texts are written back in the exact form expected, down to blanks and line
 * breaks. The first tests run the fitting and line helpers on fixed cases, without any tree. The
 * later ones parse a sample document and save it again, or build small trees by hand with a
 * CGenerator and run single commands on them. Writers append to a string that the test owns, so a
 * test that reuses one must clear it or expect the earlier text. The last test covers a document
 * that has no syntax.
 */
#include "runtime/text/tree_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/node_registry.h"
#include "runtime/text/sample_syntax_for_tests.h"
#include "runtime/text/text_exception.h"

namespace quorix::text::trel {
namespace {

TEST(TreeWriterTest, FormatFitsTheTextToTheRow) {
    struct Case {
        const char16_t* text;
        int32_t width;
        int32_t alignment;
        const char16_t* fitted;
    };
    // Covers filling and cutting on both sides, an exact fit, width 0, which leaves nothing, and a
    // negative width, which leaves the text as it is.
    const Case cases[] = {
        {u"AB", 4, 2, u"AB  "},     {u"AB", 4, 1, u"  AB"}, {u"ABCDEF", 4, 2, u"ABCD"},
        {u"ABCDEF", 4, 1, u"CDEF"}, {u"", 3, 2, u"   "},    {u"ABCD", 4, 1, u"ABCD"},
        {u"AB", 0, 2, u""},         {u"AB", -2, 2, u"AB"},
    };
    for (const Case& c : cases) {
        // Format does not use the command, so the row can go without one.
        FlfField row{nullptr, c.width, u' ', c.alignment, u"f"};
        EXPECT_EQ(row.Format(c.text), c.fitted) << "case " << (&c - cases);
    }
    // The fill goes on the left of a right-aligned value: 5 - 2 = 3 zeros before "42".
    FlfField zeros{nullptr, 5, u'0', 1, u"n"};
    EXPECT_EQ(zeros.Format(u"42"), u"00042");
}

TEST(TreeWriterTest, EnsureLinesGivesExactlyThatManyLines) {
    struct Case {
        const char16_t* text;
        int32_t n;
        const char16_t* result;
    };
    // A lone CR, a lone LF and CR LF each count as one break; counts of 0 and -1 change nothing.
    const Case cases[] = {
        {u"AB", 1, u"AB\r\n"}, {u"AB\r\nCD", 1, u"AB\r\n"},      {u"AB\r\nCD", 2, u"AB\r\nCD\r\n"},
        {u"", 2, u"\r\n\r\n"}, {u"A\rB\nC", 2, u"A\rB\n"},       {u"AB", 0, u"AB"},
        {u"AB", -1, u"AB"},    {u"A\r\n\r\nB", 2, u"A\r\n\r\n"},
    };
    for (const Case& c : cases) {
        std::u16string text = c.text;
        EnsureLines(text, c.n);
        EXPECT_EQ(text, c.result) << "case " << (&c - cases);
    }
}

TEST(TreeWriterTest, JoinColumnsPutsTheTextsSideBySide) {
    // The part has run out by the third line, so that line is three blanks of padding and then
    // "3".
    EXPECT_EQ(JoinColumns(u"ab\r\ncdef\r\n", u"1\r\n2\r\n3\r\n", 3), u"ab 1\r\ncde2\r\n   3\r\n");
    // Right-aligned with its line break counted in the width.
    EXPECT_EQ(JoinColumns(u"ab\r\nc", u"1\r\n22222\r\n", -5), u"ab  1\r\nc222\r\n");
    // With both texts empty no line is made, not even one of padding.
    EXPECT_EQ(JoinColumns(u"", u"", 4), u"");
}

// The sample tree written back: records fitted to their rows (a row without command writes nothing),
// the empty first piece as an empty line, the marker between pieces.
TEST(TreeWriterTest, SavingAParsedTreeWritesEveryRecordAsALine) {
    sample::SampleDocument document;
    document.Parse(u"01HEAD1\r\n@#10 BC-hello  XY\r\n20ab  \r\n20   \r\n@#1\r\n90 7\r\n");
    // Starts with a character so that the comparison also shows that Save appends and does not
    // empty the target.
    std::u16string target = u">";
    EXPECT_TRUE(document.Save(target));
    // Short records come back filled to their full width: "90 7" gains a blank at its end.
    EXPECT_EQ(target, u">01HEAD1\r\n\r\n@#10 BChelloXY\r\n20ab  \r\n20    \r\n@#1      \r\n90 7 \r\n");
}

TEST(TreeWriterTest, StoreAndRecordReportWhetherTheyWroteAnything) {
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    CTextNode* field = CreateChildNode(NodeRegistry(), top, u"f");
    // The leading blanks must reach the target unchanged, since writing a store does not trim.
    field->SetValue(u"  v");
    std::u16string target;
    // The cursor starts at top, so commands run on this writer look for their nodes among top's
    // children.
    CTextDocumentWriter writer(top, &target);

    CTrelCommandStore present(u"f");
    CTrelCommandStore missing(u"g");
    EXPECT_TRUE(present.Write(writer));
    EXPECT_FALSE(missing.Write(writer));
    // The failed store has added nothing to the text of the first.
    EXPECT_EQ(target, u"  v");

    static const CSplitLines kLine(1, true);
    const FlfField rows[] = {{&missing, 2, u'.', 2, u"g"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    // There is no node named R under top, so no record is written and the row's command is not
    // run.
    EXPECT_FALSE(record.Write(writer));
    CTrelCommandBlock block(u"top");
    block.sub = &missing;
    // A block looks for its name among the cursor's children, so this writer starts at the
    // generator, the parent of top.
    CTextDocumentWriter outer(&generator, &target);
    // True although the store inside finds nothing: a block does not pass on that result.
    EXPECT_TRUE(block.Write(outer));
    EXPECT_EQ(target, u"  v");
    // Writing looks children up without giving a leaf a container.
    const CTextNode* leaf = field;
    EXPECT_EQ(&leaf->GetChildren(), &CNullTextNode::Instance()->GetChildren());
}

TEST(TreeWriterTest, HeaderLineAndColumnsAreWritten) {
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    // Two records of the same name under one parent; they are written in the order in which they
    // were made.
    for (const char16_t* value : {u"ab", u"c"}) {
        CTextNode* record = CreateChildNode(NodeRegistry(), top, u"R");
        CreateChildNode(NodeRegistry(), record, u"v")->SetValue(value);
    }
    static const CSplitLines kLine(1, true);
    CTrelCommandStore v(u"v");
    const FlfField rows[] = {{&v, 3, u' ', 2, u"v"}};
    CTrelCommandFLF withHeader(u"R", &kLine, rows, /*headerLine=*/true);
    std::u16string target;
    CTextDocumentWriter writer(top, &target);
    EXPECT_TRUE(withHeader.Write(writer));
    // The header is the row's name fitted to width 3 like a value, then each record follows on its
    // own line.
    EXPECT_EQ(target, u"v  \r\nab \r\nc  \r\n");

    // Each record a column: every column but the last padded to the column width.
    static const CSplitAtDelimiter kBar(u"|", false);
    // Column mode 1 with width 4: the delimiter does not appear in the output, as padding
    // separates the columns.
    CTrelCommandSplitMultiple columns(u"R", &kBar, 1, 4);
    columns.sub = &v;
    // The writer still points to this string and its cursor has not moved, so emptying the string
    // is enough to use it again.
    target.clear();
    EXPECT_TRUE(columns.Write(writer));
    EXPECT_EQ(target, u"ab  c\r\n");
}

TEST(TreeWriterTest, DocumentWithoutSyntaxRefusesToParseAndSave) {
    CTextDocument document;
    std::u16string target;
    try {
        document.Save(target);
        // Without this line the test would pass if Save returned normally.
        ADD_FAILURE() << "no exception";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.message, u"Save error: No syntax definition.");
        EXPECT_FALSE(e.userError);
    }
    try {
        document.Parse(u"x");
        ADD_FAILURE() << "no exception";
    } catch (const CQuorixException& e) {
        EXPECT_EQ(e.message, u"Parse error: No syntax definition.");
        EXPECT_EQ(e.code, 0);
    }
}

}  // namespace
}  // namespace quorix::text::trel
