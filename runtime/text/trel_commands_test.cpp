#include "runtime/text/trel_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/text/generator.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/sample_syntax_for_tests.h"
#include "runtime/values/name_hash.h"

namespace quorix::text::trel {
namespace {

using sample::Dump;
using sample::SampleDocument;

constexpr char kSampleTree[] =
    "Root[4]\n"
    "  Split once[4]\n"
    "    HEAD[4]\n"
    "      tr[1]='01'\n"
    "      name[1]='HEAD1'\n"
    "    Split once[4]\n"
    "      Repeated split[4]\n"
    "        Split once[4]\n"
    "      Repeated split[4]\n"
    "        Split once[4]\n"
    "          ITEM[4]\n"
    "            tr[1]='10'\n"
    "            id[1]=' BC'\n"
    "            note[1]='hello'\n"
    "            tail[1]='XY'\n"
    "          SUB[4]\n"
    "            tr[1]='20'\n"
    "            val[1]='ab'\n"
    "          SUB[4]\n"
    "            tr[1]='20'\n"
    "            val[1]='   '\n"
    "      Repeated split[4]\n"
    "        Split once[4]\n"
    "          ITEM[4]\n"
    "            tr[1]='1'\n"
    "            id[1]=''\n"
    "            note[1]=''\n"
    "            tail[1]=''\n"
    "      TAIL[4]\n"
    "        tr[1]='90'\n"
    "        count[1]=' 7'\n";

// Every command kind at once: split once (first line, all but the last line), repeated split at a
// marker with an empty first piece, records with a skipped column, a negative width, a field of
// blanks, leading blanks and a short line.
TEST(SyntaxReadTest, SampleLayoutGivesTheTreeNodeByNode) {
    SampleDocument document;
    CTextNode* rootNode =
        document.Parse(u"01HEAD1\r\n@#10 BC-hello  XY\r\n20ab  \r\n20   \r\n@#1\r\n90 7\r\n");
    ASSERT_FALSE(rootNode->IsNull());
    EXPECT_EQ(Dump(rootNode), kSampleTree);
    EXPECT_EQ(document.generator.GetChildren().Count(), 1);
    EXPECT_EQ(document.generator.currentNode, rootNode) << "after a parse the root node stays current";
}

TEST(SyntaxReadTest, EveryLineBreakKindGivesTheSameTree) {
    for (std::u16string breakText : {u"\r\n", u"\n", u"\r"}) {
        std::u16string text;
        for (const char16_t* line :
             {u"01HEAD1", u"@#10 BC-hello  XY", u"20ab  ", u"20   ", u"@#1", u"90 7"}) {
            text += line;
            text += breakText;
        }
        SampleDocument document;
        EXPECT_EQ(Dump(document.Parse(text)), kSampleTree) << "break of " << breakText.size() << " units";
    }
}

TEST(SyntaxReadTest, TwoLineTextHasNoRepeatedSplitAndEmptyTextStillOpensRoot) {
    SampleDocument twoLines;
    EXPECT_EQ(Dump(twoLines.Parse(u"01HEAD1\r\n90 7\r\n")),
              "Root[4]\n  Split once[4]\n    HEAD[4]\n      tr[1]='01'\n      name[1]='HEAD1'\n"
              "    Split once[4]\n      TAIL[4]\n        tr[1]='90'\n        count[1]=' 7'\n");

    SampleDocument empty;
    CTextNode* rootNode = empty.Parse(u"");
    // A split once opens its node over an empty window; the records below it create nothing.
    EXPECT_EQ(Dump(rootNode), "Root[4]\n  Split once[4]\n    Split once[4]\n");
}

TEST(SyntaxReadTest, ConstructingTheDocumentAgainGivesTheSameTree) {
    const std::u16string text = u"01HEAD1\r\n@#10 BC-hello  XY\r\n20ab  \r\n20   \r\n@#1\r\n90 7\r\n";
    std::string first;
    {
        SampleDocument document;
        first = Dump(document.Parse(text));
    }
    SampleDocument again;
    EXPECT_EQ(Dump(again.Parse(text)), first);
}

// Runs one command over a text below a fresh group node and gives the tree of that node.
std::string ReadUnder(const CTrelCommand& command, std::u16string_view text) {
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    command.Read(TextRange{Window(text), text, &generator});
    EXPECT_EQ(generator.currentNode, top) << "a command leaves the current node where it found it";
    return Dump(top);
}

TEST(StoreTest, TrimsByItsSettings) {
    struct Case {
        int32_t flags;
        const char16_t* characters;
        const char16_t* text;
        const char* value;
    };
    const Case cases[] = {
        {2, u" ", u"  AB  ", "  AB"},  // right end only: leading blanks stay
        {2, u" ", u"     ", "     "},  // a field of blanks keeps them all
        {2, u" ", u"", ""},
        {2, u" ", u"A\t ", "A\t"},      // only the trim characters go
        {1, u" ", u"  AB  ", "AB  "},   // left end only
        {3, u" 0", u"00 12 00", "12"},  // both ends, two trim characters
        {3, u" 0", u"0 0", "0 0"},      // nothing else in it: unchanged
        {0, u" ", u" A ", " A "},
        {3, u" ", u"  A B ", "A B"},  // both ends, one trim character
        {3, u" ", u"   ", "   "},
        {1, u" ", u"   ", "   "},
        {1, u"0", u"007", "7"},
    };
    for (const Case& c : cases) {
        CTrelCommandStore store(u"f");
        store.trimFlags = c.flags;
        store.trimCharacters = c.characters;
        EXPECT_EQ(ReadUnder(store, c.text), std::string("top[4]\n  f[1]='") + c.value + "'\n")
            << "flags " << c.flags << " value " << c.value;
    }
}

TEST(StoreTest, ConstructorDefaultsAreRightEndBlanks) {
    CTrelCommandStore store(u"tr");
    EXPECT_EQ(store.name, u"tr");
    EXPECT_EQ(store.sub, nullptr);
    EXPECT_EQ(store.trimFlags, 2);
    EXPECT_EQ(store.trimCharacters, u" ");
}

TEST(FlfTest, CutsFieldsByWidthAndGivesEmptyFieldsOnShortLines) {
    static const CSplitLines kLine(1, true);
    CTrelCommandStore a(u"a");
    CTrelCommandStore b(u"b");
    const FlfField rows[] = {{&a, 2, u' ', 2, u"a"}, {&b, 3, u' ', 2, u"b"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    EXPECT_EQ(ReadUnder(record, u"0123456789\r\n"), "top[4]\n  R[4]\n    a[1]='01'\n    b[1]='234'\n");
    EXPECT_EQ(ReadUnder(record, u"0"), "top[4]\n  R[4]\n    a[1]='0'\n    b[1]=''\n");
    // An empty line between records is a record of empty fields.
    EXPECT_EQ(ReadUnder(record, u"01234\r\n\r\n56"),
              "top[4]\n  R[4]\n    a[1]='01'\n    b[1]='234'\n  R[4]\n    a[1]=''\n    b[1]=''\n"
              "  R[4]\n    a[1]='56'\n    b[1]=''\n");
    EXPECT_EQ(ReadUnder(record, u""), "top[4]\n");
}

TEST(FlfTest, NegativeWidthLeavesTheLastCharactersForTheNextRow) {
    static const CSplitLines kLine(1, true);
    CTrelCommandStore a(u"a");
    CTrelCommandStore b(u"b");
    const FlfField rows[] = {{&a, -2, u' ', 2, u"a"}, {&b, 5, u' ', 2, u"b"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    EXPECT_EQ(ReadUnder(record, u"ABCDE"), "top[4]\n  R[4]\n    a[1]='ABC'\n    b[1]='DE'\n");
    EXPECT_EQ(ReadUnder(record, u"A"), "top[4]\n  R[4]\n    a[1]=''\n    b[1]='A'\n");
}

TEST(FlfTest, HeaderLineAndSkippedBlankFields) {
    static const CSplitLines kLine(1, true);
    CTrelCommandStore a(u"a");
    CTrelCommandStore b(u"b");
    const FlfField rows[] = {{&a, 2, u' ', 2, u"a"}, {&b, 2, u' ', 2, u"b"}};
    CTrelCommandFLF record(u"R", &kLine, rows, /*headerLine=*/true, /*skipBlankFields=*/true);
    EXPECT_EQ(ReadUnder(record, u"a b \r\n  x\r\n \tyz"),
              "top[4]\n  R[4]\n    b[1]='x'\n  R[4]\n    b[1]='yz'\n");
}

// The records of a layout whose rows each store a field under a lasting name share one name index
// from the parse on; every lookup must give what an index of the record's own would, also after the
// record changes, and a layout whose fields are not all such rows must not take one.
TEST(FlfTest, RecordsFindTheirOwnFieldsWhateverTheLayoutRows) {
    static const CSplitLines kLine(1, true);
    CTrelCommandStore a(u"a", true);
    CTrelCommandStore b(u"b", true);
    CTrelCommandStore again(u"a", true);  // a second field of the same name: lookups give the first
    CTrelCommandStore copied(u"c");       // a name of its own in every node
    const FlfField lasting[] = {{&b, 1, u' ', 2, u"b"},
                                {nullptr, 1, u' ', 2, u"-"},
                                {&a, 1, u' ', 2, u"a"},
                                {&again, 1, u' ', 2, u"a"}};
    const FlfField mixed[] = {{&a, 1, u' ', 2, u"a"}, {&copied, 1, u' ', 2, u"c"}, {&b, 1, u' ', 2, u"b"}};
    struct Case {
        const FlfField* rows;
        int32_t count;
        const char16_t* names[3];
    };
    const Case cases[] = {{lasting, 4, {u"a", u"b", nullptr}}, {mixed, 3, {u"a", u"c", u"b"}}};
    for (const Case& c : cases) {
        CTrelCommandFLF record(u"R", &kLine, c.count, c.rows);
        const std::u16string text = u"1-23\r\n4-56\r\n7";  // the last line short: empty fields
        const char16_t* firstA = c.rows == lasting ? u"2" : u"1";
        const char16_t* secondB = c.rows == lasting ? u"4" : u"5";
        CGenerator generator;
        CTextNode* top = generator.OpenNode(u"top", 4);
        record.Read(TextRange{Window(text), text, &generator});
        ASSERT_EQ(top->GetChildren().size(), 3u);
        for (CTextNode* r : top->GetChildren()) {
            const CTextNodeContainer& fields = r->GetChildren();
            for (const char16_t* name : c.names) {
                if (name == nullptr) continue;
                CTextNode* expected = nullptr;
                for (CTextNode* f : fields) {
                    if (f->GetName() == name) {
                        expected = f;
                        break;
                    }
                }
                ASSERT_NE(expected, nullptr);
                EXPECT_EQ(fields.FirstNamed(name), expected);
                EXPECT_EQ(fields.FirstNamed(name, NameHash(name)), expected);
            }
            EXPECT_EQ(fields.FirstNamed(u"x"), nullptr);
        }
        // A record that gets another child afterwards finds it and its own fields still.
        CTextNode* first = top->GetChildren().ChildAt(0);
        CTextNode* added = CreateChildNode(NodeRegistry(), first, u"x");
        EXPECT_EQ(first->GetChildren().FirstNamed(u"x"), added);
        EXPECT_EQ(first->GetChildren().FirstNamed(u"a")->GetValue(), firstA);
        EXPECT_EQ(top->GetChildren().ChildAt(1)->GetChildren().FirstNamed(u"x"), nullptr);
        EXPECT_EQ(top->GetChildren().ChildAt(1)->GetChildren().FirstNamed(u"b")->GetValue(), secondB);
    }
}

// On a kept text, the fields of a record whose rows all store under lasting names are made by the
// record in one step each: they must be what the stores make, with their trims, parents and
// registrations, whatever the rows' widths and the stores' settings.
TEST(FlfTest, FieldsMadeInOneStepAreWhatTheStoresMake) {
    static const CSplitLines kLine(1, true);
    CTrelCommandStore a(u"a", true);
    CTrelCommandStore b(u"b", true);
    b.trimFlags = CTrelCommandStore::kTrimLeft | CTrelCommandStore::kTrimRight;
    b.trimCharacters = u" 0";
    CTrelCommandStore c(u"c", true);
    c.trimCharacters = u"0";
    CTrelCommandStore d(u"d", true);
    CTrelCommandStore e(u"e", true);
    e.trimFlags = CTrelCommandStore::kTrimLeft | CTrelCommandStore::kTrimRight;
    const FlfField rows[] = {{&a, 4, u' ', 2, u"a"}, {nullptr, 1, u' ', 2, u"-"}, {&b, 3, u' ', 2, u"b"},
                             {&c, 3, u' ', 2, u"c"}, {&d, 2, u' ', 2, u"d"},      {&e, 3, u' ', 2, u"e"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    // The first line's fields end in blanks and in other units, under stores of every trim; the
    // second ends in blanks from its second field on.
    const std::u16string text = u"  A -00 120 7  X\r\nBB  -         \r\nC";
    std::string trees[2];
    for (const bool lasting : {false, true}) {
        const size_t before = RegisteredNodeCount();
        {
            CGenerator generator;
            CTextNode* top = generator.OpenNode(u"top", 4);
            record.Read(TextRange{Window(text), text, &generator, lasting});
            trees[lasting] = Dump(top);
            for (CTextNode* r : top->GetChildren())
                for (CTextNode* field : r->GetChildren()) EXPECT_EQ(field->GetParent(), r);
            EXPECT_EQ(RegisteredNodeCount(), before + 1 + 3 * 6) << "lasting " << lasting;
        }
        EXPECT_EQ(RegisteredNodeCount(), before) << "lasting " << lasting;
    }
    EXPECT_EQ(trees[true],
              "top[4]\n"
              "  R[4]\n    a[1]='  A'\n    b[1]='00 '\n    c[1]='12'\n    d[1]=' 7'\n    e[1]='X'\n"
              "  R[4]\n    a[1]='BB'\n    b[1]='   '\n    c[1]='   '\n    d[1]='  '\n    e[1]=' '\n"
              "  R[4]\n    a[1]='C'\n    b[1]=''\n    c[1]=''\n    d[1]=''\n    e[1]=''\n");
    EXPECT_EQ(trees[false], trees[true]);
}

void CollectNamed(CTextNode* node, std::u16string_view name, std::vector<CTextNode*>& found) {
    for (CTextNode* child : node->GetChildren()) {
        if (child->GetName() == name) found.push_back(child);
        CollectNamed(child, name, found);
    }
}

// The wrong lookups of one reader over the first `changed` records of the first document and every
// record of the second: each record's fields are "tr", "val" and "tr" again.
int WrongLookups(CTextNode* const tops[2], size_t changed, size_t records) {
    int wrong = 0;
    const std::u16string names[] = {u"tr", u"val", u"missing"};
    for (int d = 0; d < 2; ++d) {
        const size_t end = d == 0 ? changed : records;
        for (size_t i = 0; i < end; ++i) {
            const CTextNodeContainer& fields = tops[d]->GetChildren().ChildAt(i)->GetChildren();
            if (fields.FirstNamed(names[0], NameHash(names[0])) != fields.ChildAt(0)) ++wrong;
            if (fields.FirstNamed(names[1]) != fields.ChildAt(1)) ++wrong;
            if (fields.FirstNamed(names[2], NameHash(names[2])) != nullptr) ++wrong;
            if (fields.NextNamedAfter(0, names[0]) != 2) ++wrong;
        }
    }
    return wrong;
}

// The records of `top` from `from` on each given its field of `extra`, added at the end or inserted in
// front: the record's first "val" stays the one it had. Gives the wrong lookups after each change.
int WrongAfterAdding(CTextNode* top, size_t from, const std::vector<std::unique_ptr<CTextNode>>& extra) {
    int wrong = 0;
    for (size_t i = from; i < extra.size(); ++i) {
        CTextNode* r = top->GetChildren().ChildAt(i);
        CTextNodeContainer& fields = r->GetChildren();
        CTextNode* old = fields.ChildAt(1);
        CTextNode* added = extra[i].get();
        if (i % 2 == 0)
            fields.Add(added);
        else
            fields.InsertAt(added, 0);
        if (fields.FirstNamed(u"val") != old || fields.Count() != 4) ++wrong;
        if (fields.FirstNamed(u"tr", NameHash(u"tr"))->GetValue() != u"20") ++wrong;
        CTextNodeContainer found;
        fields.FindAllNamed(u"val", found);
        if (found.size() != 2 || found.ChildAt(0) != old || found.ChildAt(1) != added) ++wrong;
    }
    return wrong;
}

// The records of one kind refer to one layout, which lookups only read: the records of two documents,
// read one after the other, are looked up on several threads at once, each thread over every record,
// while one more thread adds a field to records of its own, which then find it and their own fields.
// A lookup that wrote into the layout would be a race that a ThreadSanitizer build reports.
TEST(FlfTest, RecordsOfOneLayoutAreLookedUpOnThreadsAtOnce) {
    static const CSplitLines kLine(1, true);
    CTrelCommandStore tr(u"tr", true);
    CTrelCommandStore val(u"val", true);
    CTrelCommandStore again(u"tr", true);
    const FlfField rows[] = {
        {&tr, 2, u' ', 2, u"tr"}, {&val, 4, u' ', 2, u"val"}, {&again, 1, u' ', 2, u"tr"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    constexpr size_t kRecords = 2000;
    std::u16string text;
    for (size_t i = 0; i < kRecords; ++i) text += u"20abcdX\r\n";
    // Fields to add, made here: they are the test's, not the trees' (declared first, they outlive them).
    std::vector<std::unique_ptr<CTextNode>> extra;
    for (size_t i = 0; i < kRecords; ++i) {
        extra.push_back(std::make_unique<CTextNode>());
        extra.back()->SetName(u"val");
    }
    CGenerator generators[2];
    CTextNode* tops[2];
    for (int d = 0; d < 2; ++d) {
        tops[d] = generators[d].OpenNode(u"top", 4);
        record.Read(TextRange{Window(text), text, &generators[d], d == 0});
        ASSERT_EQ(tops[d]->GetChildren().size(), kRecords);
    }
    // The records of the first document from this one on change while the others are looked up.
    constexpr size_t kChanged = kRecords / 2;
    constexpr int kReaders = 4;
    int wrong[kReaders] = {};
    const auto lookUp = [&](int reader) { wrong[reader] = WrongLookups(tops, kChanged, kRecords); };
    int changedWrong = 0;
    const auto change = [&] { changedWrong = WrongAfterAdding(tops[0], kChanged, extra); };
    std::vector<std::thread> threads;
    threads.emplace_back(change);
    for (int reader = 1; reader < kReaders; ++reader) threads.emplace_back(lookUp, reader);
    lookUp(0);
    for (std::thread& t : threads) t.join();
    for (int reader = 0; reader < kReaders; ++reader) EXPECT_EQ(wrong[reader], 0) << "reader " << reader;
    EXPECT_EQ(changedWrong, 0);
}

TEST(SplitTest, SplitOnceWithAnEmptyPartStillOpensItsNode) {
    static const CSplitAtDelimiter kBar(u"|", false);
    CTrelCommandStore left(u"left");
    CTrelCommandStore right(u"right");
    CTrelCommandSplitSingle split(u"S", &kBar);
    split.second = &left;
    split.sub = &right;
    EXPECT_EQ(ReadUnder(split, u"|x"), "top[4]\n  S[4]\n    left[1]=''\n    right[1]='x'\n");
    EXPECT_EQ(ReadUnder(split, u""), "top[4]\n  S[4]\n    left[1]=''\n    right[1]=''\n");
    CTrelCommandSplitSingle bare(u"S", &kBar);
    EXPECT_EQ(ReadUnder(bare, u"a|b"), "top[4]\n  S[4]\n");
}

TEST(SplitTest, RepeatedSplitMakesOneNodePerPieceIncludingTheEmptyFirstOne) {
    static const CSplitAtDelimiter kMark(u"@53#", false);
    CTrelCommandStore piece(u"p");
    CTrelCommandSplitMultiple split(u"Repeated split", &kMark);
    split.sub = &piece;
    EXPECT_EQ(ReadUnder(split, u"@53#X\r\n@53#Y"),
              "top[4]\n  Repeated split[4]\n    p[1]=''\n  Repeated split[4]\n    p[1]='X\r\n'\n"
              "  Repeated split[4]\n    p[1]='Y'\n");
    EXPECT_EQ(ReadUnder(split, u""), "top[4]\n");
    CTrelCommandSplitMultiple noSub(u"Repeated split", &kMark);
    EXPECT_EQ(ReadUnder(noSub, u"a@53#b"), "top[4]\n");
}

// Splitters that take nothing off a non-empty window: the loop ends after the first piece.
TEST(SplitTest, RepeatedSplitThatConsumesNothingEnds) {
    static const CSplitAtDelimiter kFromEnd(u"#", true);
    static const CSplitLines kNoLines(0, false);
    static const CSplitLines kAllButTwo(-2, false);
    CTrelCommandStore piece(u"p");
    for (const CTextSplitter* splitter :
         std::initializer_list<const CTextSplitter*>{&kFromEnd, &kNoLines, &kAllButTwo}) {
        CTrelCommandSplitMultiple split(u"M", splitter);
        split.sub = &piece;
        EXPECT_EQ(ReadUnder(split, u"ab\r\ncd"), "top[4]\n  M[4]\n    p[1]=''\n");
    }
    static const CSplitLines kNoRecordLines(0, true);
    CTrelCommandStore a(u"a");
    const FlfField rows[] = {{&a, 2, u' ', 2, u"a"}};
    CTrelCommandFLF record(u"R", &kNoRecordLines, rows);
    EXPECT_EQ(ReadUnder(record, u"ab"), "top[4]\n  R[4]\n    a[1]=''\n");
}

TEST(SplitTest, ColumnModeSplitsEveryLine) {
    static const CSplitAtDelimiter kBar(u"|", false);
    CTrelCommandStore left(u"left");
    CTrelCommandStore right(u"right");
    CTrelCommandSplitSingle split(u"S", &kBar, 1, 0);
    split.second = &left;
    split.sub = &right;
    EXPECT_EQ(ReadUnder(split, u"a|1\r\nb|2\r\n"),
              "top[4]\n  S[4]\n    left[1]='a\r\nb\r\n'\n    right[1]='1\r\n2\r\n'\n");
    // One line only: the plain split.
    EXPECT_EQ(ReadUnder(split, u"a|1"), "top[4]\n  S[4]\n    left[1]='a'\n    right[1]='1'\n");

    CTrelCommandStore column(u"c");
    CTrelCommandSplitMultiple columns(u"M", &kBar, 1, 0);
    columns.sub = &column;
    EXPECT_EQ(ReadUnder(columns, u"a|b|c\r\nd|e|f\r\n"),
              "top[4]\n  M[4]\n    c[1]='a\r\nd\r\n'\n  M[4]\n    c[1]='b\r\ne\r\n'\n"
              "  M[4]\n    c[1]='c\r\nf\r\n'\n");

    static const CSplitAtDelimiter kFromEnd(u"#", true);
    CTrelCommandSplitMultiple stuck(u"M", &kFromEnd, 1, 0);
    stuck.sub = &column;
    EXPECT_EQ(ReadUnder(stuck, u"ab\r\ncd\r\n"), "top[4]\n  M[4]\n    c[1]='\r\n\r\n'\n");
}

TEST(SplitTest, SplitColumnsCutsEachLineIntoPartAndRest) {
    static const CSplitLines kOneLine(1, false);
    static const CSplitAtDelimiter kBar(u"|", false);
    ColumnTexts columns = SplitColumns(Window(std::u16string_view(u"ab|c\r\n|\r\nx")), kBar);
    EXPECT_EQ(columns.parts, u"ab\r\n\r\nx\r\n");
    EXPECT_EQ(columns.rests, u"c\r\n\r\n\r\n");
    ColumnTexts byLine = SplitColumns(Window(std::u16string_view(u"ab\r\n")), kOneLine);
    EXPECT_EQ(byLine.parts, u"ab\r\n");
    EXPECT_EQ(byLine.rests, u"\r\n");
}

TEST(ProjectTest, ExpandsTabsOnlyFromWidthOne) {
    EXPECT_EQ(ExpandTabs(Window(std::u16string_view(u"a\tb")), 4), u"a   b");
    EXPECT_EQ(ExpandTabs(Window(std::u16string_view(u"\t\tx\r\nab\tc")), 4), u"        x\r\nab  c");
    CTrelCommandStore all(u"all");
    CTrelCommandProject expanding(u"P", 2);
    expanding.sub = &all;
    EXPECT_EQ(ReadUnder(expanding, u"a\tb"), "top[4]\n  P[4]\n    all[1]='a b'\n");
    CTrelCommandProject plain(u"P", 0);
    plain.sub = &all;
    EXPECT_EQ(ReadUnder(plain, u"a\tb"), "top[4]\n  P[4]\n    all[1]='a\tb'\n");
}

TEST(SyntaxReadTest, LargeTextIsReleasedWithItsDocument) {
    std::u16string text = u"01HEAD1\r\n";
    for (int i = 0; i < 2000; ++i) text += u"@#10 BC-hello  XY\r\n20ab  \r\n";
    text += u"90 7\r\n";
    const size_t before = RegisteredNodeCount();
    {
        SampleDocument document;
        CTextNode* rootNode = document.Parse(text);
        const CTextNode* body = rootNode->GetChildren().ChildAt(0)->GetChildren().ChildAt(1);
        EXPECT_EQ(body->GetChildren().Count(), 2002);  // the empty first piece, 2000 items, the trailer
        // Root, both splits, the header with 2 fields; 2001 pieces of 2 nodes; 8 nodes per item; the trailer.
        EXPECT_EQ(RegisteredNodeCount(), before + 6 + 2001 * 2 + 2000 * 8 + 3);
    }
    EXPECT_EQ(RegisteredNodeCount(), before);
}

// A text of `count` pieces after its first mark, each of two records, and the tree they read to.
struct PiecesRead {
    std::u16string text;
    std::string expected;
};

PiecesRead ManyPieces(int count) {
    PiecesRead read{u"", "top[4]\n  M[4]\n"};  // the empty piece before the first mark
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i);
        number.insert(0, 6 - number.size(), '0');
        const std::string second = i % 3 == 0 ? "d" : "de";
        const std::string piece = "#" + number + "abc\r\n" + number + second + "  \r\n";
        read.text.append(piece.begin(), piece.end());
        read.expected += "  M[4]\n    R[4]\n      id[1]='" + number +
                         "'\n      t[1]='abc'\n    R[4]\n      id[1]='" + number + "'\n      t[1]='" +
                         second + "'\n";
    }
    return read;
}

// One piece larger than the others together: the parts between it and the rest get no piece.
void ExpectTheSkewedTree(const CTrelCommandSplitMultiple& split) {
    std::string large = "#";
    for (int i = 0; i < 30000; ++i) large += "000001ab\r\n";
    std::string tree = "top[4]\n  M[4]\n  M[4]\n";
    for (int i = 0; i < 30000; ++i) tree += "    R[4]\n      id[1]='000001'\n      t[1]='ab'\n";
    for (int i = 0; i < 20; ++i) {
        large += "#000002cd\r\n";
        tree += "  M[4]\n    R[4]\n      id[1]='000002'\n      t[1]='cd'\n";
    }
    const std::u16string skewed(large.begin(), large.end());
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    split.Read(TextRange{Window(skewed), skewed, &generator, true});
    EXPECT_EQ(Dump(top), tree);
}

// A window of many pieces: the tree, the nodes' parents, their lookups by name and the registry's count
// are those of reading the pieces one after the other, also for values copied rather than viewed, and
// everything goes with the tree.
TEST(SplitTest, LargeRepeatedSplitGivesTheTreeOfOnePieceAfterTheOther) {
    static const CSplitAtDelimiter kMark(u"#", false);
    static const CSplitLines kLine(1, true);
    CTrelCommandStore id(u"id", true);
    CTrelCommandStore rest(u"t", true);
    const FlfField rows[] = {{&id, 6, u' ', 2, u"id"}, {&rest, 3, u' ', 2, u"t"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    CTrelCommandSplitMultiple split(u"M", &kMark);
    split.sub = &record;

    constexpr int kPieces = 20000;  // about 440 000 units
    const PiecesRead pieces = ManyPieces(kPieces);
    const std::u16string& text = pieces.text;
    const std::string& expected = pieces.expected;
    const size_t before = RegisteredNodeCount();
    ExpectTheSkewedTree(split);
    EXPECT_EQ(RegisteredNodeCount(), before);
    for (const bool lasting : {true, false}) {
        {
            CGenerator generator;
            CTextNode* top = generator.OpenNode(u"top", 4);
            split.Read(TextRange{Window(text), text, &generator, lasting});
            EXPECT_EQ(generator.currentNode, top);
            EXPECT_EQ(Dump(top), expected) << "lasting " << lasting;
            ASSERT_EQ(top->GetChildren().Count(), kPieces + 1);
            // The top, the empty piece, and per piece its node, two records and four fields.
            EXPECT_EQ(RegisteredNodeCount(), before + 2 + size_t{kPieces} * 7);
            for (int i : {0, kPieces / 3, kPieces / 2, kPieces - 1}) {
                CTextNode* piece = top->GetChildren().ChildAt(static_cast<size_t>(i) + 1);
                EXPECT_EQ(piece->GetParent(), top);
                CTextNode* second = piece->GetChildren().ChildAt(1);
                EXPECT_EQ(second->GetParent(), piece);
                ASSERT_NE(second->GetChildren().FirstNamed(u"t", NameHash(u"t")), nullptr);
                EXPECT_EQ(second->GetChildren().FirstNamed(u"t", NameHash(u"t"))->GetValue(),
                          i % 3 == 0 ? u"d" : u"de");
                EXPECT_EQ(second->GetChildren().FirstNamed(u"id"), second->GetChildren().ChildAt(0));
            }
        }
        EXPECT_EQ(RegisteredNodeCount(), before);
    }
}

// A piece that fails: the parse fails on the first failing piece in the text's order, and the tree is
// released whole.
TEST(SplitTest, LargeRepeatedSplitFailsOnItsFirstFailingPiece) {
    struct FailingStore : CTrelCommandStore {
        using CTrelCommandStore::CTrelCommandStore;
        bool Read(const TextRange& range) const override {
            const std::u16string_view value = range.window.View();
            if (!value.empty() && value[0] == u'!')
                throw std::runtime_error(std::string(value.begin() + 1, value.end()));
            return CTrelCommandStore::Read(range);
        }
    };
    static const CSplitAtDelimiter kMark(u"#", false);
    static const CSplitLines kLine(1, true);
    FailingStore field(u"f", true);
    const FlfField rows[] = {{&field, 4, u' ', 2, u"f"}};
    CTrelCommandFLF record(u"R", &kLine, rows);
    CTrelCommandSplitMultiple split(u"M", &kMark);
    split.sub = &record;

    constexpr int kPieces = 40000;
    // Failing pieces at these fractions of the text; the first one in the text names the failure.
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{60, 90}, "060"}, {{10, 90}, "010"}, {{95}, "095"}, {{99, 30}, "030"}};
    const size_t before = RegisteredNodeCount();
    for (const auto& [percents, message] : cases) {
        std::u16string text;
        for (int i = 0; i < kPieces; ++i) {
            std::string line = "abcd";
            for (int percent : percents) {
                std::string number = std::to_string(percent);
                if (i == kPieces / 100 * percent) line = "!" + number.insert(0, 3 - number.size(), '0');
            }
            const std::string piece = "#" + line + "\r\n";
            text.append(piece.begin(), piece.end());
        }
        {
            CGenerator generator;
            generator.OpenNode(u"top", 4);
            try {
                split.Read(TextRange{Window(text), text, &generator, true});
                ADD_FAILURE() << "no failure for " << message;
            } catch (const std::runtime_error& failure) {
                EXPECT_EQ(failure.what(), message);
            }
        }
        EXPECT_EQ(RegisteredNodeCount(), before) << message;
    }
}

}  // namespace
}  // namespace quorix::text::trel
