/*
 * Checks that walks and lookups by name agree with the children a node really has, and that a
 * node's text converts as expected. Some tests build a small tree under a CGenerator; those on the
 * fixture use the tree parsed from a sample text. Walk drives FirstChildNamed and NextChildNamed
 * the way a mapping step does, and its result is compared with fixed positions or with what Named
 * finds. Lists also change between and during walks, because the name index has to keep up with
 * them.
 */
#include "runtime/text/node_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/node_registry.h"
#include "runtime/text/sample_syntax_for_tests.h"
#include "runtime/text/trel_commands.h"
#include "runtime/values/exception.h"
#include "runtime/values/name_hash.h"
#include "runtime/values/schema_tables.h"

namespace quorix::text {
namespace {

// Lookups read just localName and the hash, which is computed from the name as the row is made, so
// the other members can stay null, empty or 0.
MemberInfo Row(const char16_t* localName) {
    return MemberInfo{nullptr, u"", localName, 0, 0};
}

// The indexes the walk over the children of one name visits.
std::vector<int32_t> Walk(CTextNode* node, const MemberInfo& row) {
    std::vector<int32_t> visited;
    ChildIteration it;
    FirstChildNamed(node, row, it);
    while (it.index < node->GetChildren().Count()) {
        visited.push_back(it.index);
        NextChildNamed(it);
    }
    // A finished walk rests exactly on the child count, never past it, which is what lets callers
    // use the count as their end test.
    EXPECT_EQ(it.index, node->GetChildren().Count());
    return visited;
}

TEST(NodeAccessTest, WalksVisitOnlyChildrenOfTheName) {
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    for (const char16_t* name : {u"A", u"B", u"A", u"A"}) CreateChildNode(NodeRegistry(), top, name);
    const MemberInfo a = Row(u"A");
    const MemberInfo c = Row(u"C");
    EXPECT_EQ(Walk(top, a), (std::vector<int32_t>{0, 2, 3}));
    ChildIteration it;
    FirstChildNamed(top, c, it);
    EXPECT_EQ(it.parent, top);
    EXPECT_EQ(it.member, &c);
    // None of the four children is a C, so the index goes straight to the count, while parent and
    // member are set all the same.
    EXPECT_EQ(it.index, 4);
    EXPECT_FALSE(NextChildNamed(it));

    // A used iteration can be started again, since FirstChildNamed sets all its fields. It begins
    // at 0, steps to 2 and 3, and the third step runs off the end.
    FirstChildNamed(top, a, it);
    EXPECT_TRUE(NextChildNamed(it));
    EXPECT_EQ(it.index, 2);
    EXPECT_TRUE(NextChildNamed(it));
    EXPECT_FALSE(NextChildNamed(it));
}

// The positions of the children bearing the name, read one by one.
std::vector<int32_t> Named(CTextNode* node, std::u16string_view name) {
    std::vector<int32_t> positions;
    // Names are compared directly here, without hash or index, so the result does not depend on
    // the lookup being tested.
    const CTextNodeContainer& children = node->GetChildren();
    for (int32_t i = 0; i < children.Count(); ++i)
        if (children.ChildAt(static_cast<size_t>(i))->GetName() == name) positions.push_back(i);
    return positions;
}

// A long list is walked through its name index: the walk visits what reading every child finds, in
// order, for lists of records and of fields, as the list grows at its end (also during a walk) and
// when a node is inserted before others.
TEST(NodeAccessTest, WalksOfLongListsVisitWhatReadingEveryChildFinds) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "fields" : "records");
        CGenerator generator;
        CTextNode* top = generator.OpenNode(u"top", 4);
        const auto add = [&](const char16_t* name) {
            CTextNode* child = CreateChildNode(NodeRegistry(), top, name);
            // With a child of its own the node stands for a record; without one it is a field.
            if (!leaves) CreateChildNode(NodeRegistry(), child, u"v");
            return child;
        };
        // A falls on 0, 3 up to 18, B on 1, 4 up to 19, and AB on 2, 5 up to 17. AB shares a
        // letter with each of the others, so a match on part of a name would show.
        for (int i = 0; i < 20; ++i) add(i % 3 == 0 ? u"A" : i % 3 == 1 ? u"B" : u"AB");
        const MemberInfo a = Row(u"A"), b = Row(u"B"), ab = Row(u"AB"), c = Row(u"C");
        for (const MemberInfo* row : {&a, &b, &ab, &c})
            EXPECT_EQ(Walk(top, *row), Named(top, row->localName));

        // The list has been walked by now, so these two, at 20 and 21, must still be found, C by a
        // row that matched nothing before.
        add(u"B");
        add(u"C");
        for (const MemberInfo* row : {&b, &c}) EXPECT_EQ(Walk(top, *row), Named(top, row->localName));

        ChildIteration it;
        FirstChildNamed(top, b, it);
        std::vector<int32_t> visited;
        // The count is read anew at each step: the B added on the second visit raises it from 22
        // to 23, and the walk must end with that node at 22.
        for (; it.index < top->GetChildren().Count(); NextChildNamed(it)) {
            visited.push_back(it.index);
            if (visited.size() == 2) add(u"B");
        }
        EXPECT_EQ(visited, Named(top, u"B"));

        // The node knows its parent but is in no list until InsertAt puts it there.
        CTextNode* inserted = CreateDetachedChildNode(NodeRegistry(), *top->Arena(), top, u"A");
        // Every child from position 1 on moves up by one, so the first B is now at 2 and positions
        // remembered from earlier walks no longer hold.
        top->GetChildren().InsertAt(inserted, 1);
        for (const MemberInfo* row : {&a, &b}) EXPECT_EQ(Walk(top, *row), Named(top, row->localName));
        EXPECT_EQ(Walk(top, a)[1], 1);
    }
}

class ParsedSampleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        document_.Parse(u"01HEAD1\r\n@#10 BC-hello  XY\r\n20ab  \r\n20   \r\n@#1\r\n90 7\r\n");
    }
    CTextNode* Top() { return &document_.generator; }

    sample::SampleDocument document_;
};

// The walk a mapping step makes from the document's top node down to the records.
TEST_F(ParsedSampleTest, MappingWalkReachesEveryRecordAndField) {
    const MemberInfo root = Row(u"Root"), once = Row(u"Split once"), repeated = Row(u"Repeated split"),
                     item = Row(u"ITEM"), sub = Row(u"SUB"), id = Row(u"id"), val = Row(u"val");
    CTextNode* rootNode = FindChild(Top(), root);
    ASSERT_NE(rootNode, nullptr);
    // The same name stands on two nested levels, so the row is applied twice.
    CTextNode* body = FindChild(FindChild(rootNode, once), once);
    ASSERT_NE(body, nullptr);
    std::vector<std::u16string> seen;
    ChildIteration groups;
    // Each walk keeps its position in its own iteration, so the inner walk over the SUB records
    // does not disturb this one.
    for (FirstChildNamed(body, repeated, groups); groups.index < body->GetChildren().Count();
         NextChildNamed(groups)) {
        CTextNode* group = FindChild(body->GetChildren().ChildAt(groups.index), once);
        ASSERT_NE(group, nullptr);
        if (CTextNode* record = FindChild(group, item))
            seen.push_back(u"ITEM:" + ReadNodeString(FindChild(record, id)).value);
        ChildIteration subs;
        for (FirstChildNamed(group, sub, subs); subs.index < group->GetChildren().Count();
             NextChildNamed(subs)) {
            seen.push_back(u"SUB:" +
                           ReadNodeString(FindChild(group->GetChildren().ChildAt(subs.index), val)).value);
        }
    }
    // The id of the last ITEM is empty, yet its node exists: nothing follows the 1 on that line.
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"ITEM: BC", u"SUB:ab", u"SUB:   ", u"ITEM:"}));
}

TEST_F(ParsedSampleTest, NullNodeAndNoNodeDiffer) {
    CTextNode* rootNode = FindChild(Top(), Row(u"Root"));
    ASSERT_NE(rootNode, nullptr);
    // By name: no node at all.
    EXPECT_EQ(FindChild(rootNode, Row(u"root")), nullptr);
    // A trailing blank counts as much as the case of a letter does above.
    EXPECT_EQ(FindChild(rootNode, Row(u"Split once ")), nullptr);
    // By position: the null node, which reads as empty and has no children.
    CTextNode* beyond = rootNode->GetChildren().ChildAt(5);
    ASSERT_NE(beyond, nullptr);
    EXPECT_TRUE(beyond->IsNull());
    NullableString value = ReadNodeString(beyond);
    EXPECT_FALSE(value.isNull);
    EXPECT_TRUE(value.value.empty());
    // The null node counts 0 children, so the walk is over before its first visit.
    EXPECT_EQ(Walk(beyond, Row(u"Split once")), std::vector<int32_t>{});
    EXPECT_EQ(FindChild(beyond, Row(u"")), nullptr);
}

TEST_F(ParsedSampleTest, FindChildGivesTheFirstOfTwo) {
    // The expected nodes are reached by position, so that FindChild is not checked against itself.
    CTextNode* body = Top()->GetChildren().ChildAt(0)->GetChildren().ChildAt(0)->GetChildren().ChildAt(1);
    CTextNode* group = body->GetChildren().ChildAt(1)->GetChildren().ChildAt(0);
    CTextNode* sub = FindChild(group, Row(u"SUB"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub, group->GetChildren().ChildAt(1));
    EXPECT_EQ(ReadNodeString(FindChild(sub, Row(u"val"))).value, u"ab");
}

// A row carries the hash of its name, made with the row: a row made again in place under another name
// finds the children of that name, in a record's fields and in any other list.
TEST(NodeAccessTest, ARowFindsByTheNameItWasMadeWith) {
    // The initializer gives no hash; the row derives it from the local name, even at compile time.
    static_assert(MemberInfo{nullptr, u"", u"tr", 0, 0}.nameHash == NameHash(u"tr"));
    static const trel::CSplitLines kLine(1, true);
    trel::CTrelCommandStore a(u"a", true);
    trel::CTrelCommandStore b(u"b", true);
    const trel::FlfField rows[] = {{&a, 1, u' ', 2, u"a"}, {&b, 1, u' ', 2, u"b"}};
    trel::CTrelCommandFLF record(u"R", &kLine, rows);
    const std::u16string text = u"12\r\n";
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    record.Read(trel::TextRange{trel::Window(text), text, &generator, true});
    CTextNode* plain = CreateChildNode(NodeRegistry(), top, u"plain");
    for (const char16_t* name : {u"a", u"b"}) CreateChildNode(NodeRegistry(), plain, name);
    // One node was filled by the record command, the other child by child; both hold a at 0 and b
    // at 1.
    for (CTextNode* node : {top->GetChildren().ChildAt(0), plain}) {
        MemberInfo row = Row(u"a");
        EXPECT_EQ(FindChild(node, row), node->GetChildren().ChildAt(0));
        // Assigning a whole row replaces name and hash together. The row keeps its address, so
        // anything remembered by address would wrongly give child 0 again.
        row = Row(u"b");
        EXPECT_EQ(FindChild(node, row), node->GetChildren().ChildAt(1));
        row = Row(u"c");
        EXPECT_EQ(FindChild(node, row), nullptr);
    }
}

TEST(NodeAccessTest, ReadersConvertTheValueUntrimmed) {
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    auto field = [&](const char16_t* value) {
        CTextNode* node = CreateChildNode(NodeRegistry(), top, u"f");
        node->SetValue(value);
        return node;
    };
    EXPECT_EQ(ReadNodeString(field(u"")), NullableString(u""));
    EXPECT_FALSE(ReadNodeString(field(u"")).isNull);
    EXPECT_EQ(ReadNodeString(field(u"  a ")).value, u"  a ");
    // Blank text converts to 0 instead of failing, for numbers of either kind.
    EXPECT_EQ(ReadNodeDouble(field(u"     ")), 0.0);
    EXPECT_EQ(ReadNodeDouble(field(u" 12.5 ")), 12.5);
    EXPECT_EQ(ReadNodeInt(field(u"-42")), -42);
    // The value does not fit 32 bits, and the blanks around it are accepted.
    EXPECT_EQ(ReadNodeInt64(field(u" 9000000000 ")), 9000000000);
    EXPECT_EQ(ReadNodeInt64(field(u"   ")), 0);
    EXPECT_THROW(ReadNodeInt(field(u"12a")), StringParseException);
    // Digits alone, but above 2147483647: the failure differs from that of text that is no number.
    EXPECT_THROW(ReadNodeInt(field(u"3000000000")), OutOfRangeException);
    EXPECT_THROW(ReadNodeDouble(field(u"12,5")), StringParseException);
    EXPECT_EQ(ReadNodeDateTime(field(u"2009-03-18")), ParseDateTime(u"2009-03-18"));
    DateTimeValue filled;
    // Comparing addresses shows that the caller's own object comes back, not a copy.
    EXPECT_EQ(&ReadNodeDateTime(field(u"2009"), filled), &filled);
    EXPECT_EQ(filled, ParseDateTime(u"2009"));
}

}  // namespace
}  // namespace quorix::text
