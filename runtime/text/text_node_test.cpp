#include "runtime/text/text_node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/text/generator.h"
#include "runtime/text/node_registry.h"
#include "runtime/values/name_hash.h"

namespace quorix::text {
namespace {

// A heap tree made through the registry, released by the fixture when a test leaves it behind.
class TextNodeTest : public ::testing::Test {
  protected:
    void SetUp() override { before_ = RegisteredNodeCount(); }
    void TearDown() override {
        ReleaseNode(root_, NodeRegistry());
        EXPECT_EQ(RegisteredNodeCount(), before_);
    }
    CTextNode* Root() {
        if (root_->IsNull()) root_ = CreateRootNode(NodeRegistry());
        return root_;
    }
    CTextNode* Child(CTextNode* parent, const char16_t* name) {
        return CreateChildNode(NodeRegistry(), parent, name);
    }

    CTextNode* root_ = CNullTextNode::Instance();
    size_t before_ = 0;
};

TEST_F(TextNodeTest, ChildrenAreCreatedOnlyByNonConstAccess) {
    CTextNode* leaf = Child(Root(), u"leaf");
    const CTextNode* constLeaf = leaf;
    EXPECT_TRUE(constLeaf->GetChildren().ChildAt(0)->IsNull());
    EXPECT_EQ(&constLeaf->GetChildren(), &CNullTextNode::Instance()->GetChildren())
        << "const access hands out the shared empty container";
    CTextNodeContainer& created = leaf->GetChildren();
    EXPECT_NE(&created, &CNullTextNode::Instance()->GetChildren());
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(&constLeaf->GetChildren(), &created);
}

TEST_F(TextNodeTest, ChildAtBeyondTheEndIsTheNullNode) {
    CTextNode* a = Child(Root(), u"a");
    const CTextNodeContainer& children = Root()->GetChildren();
    EXPECT_EQ(children.ChildAt(0), a);
    EXPECT_TRUE(children.ChildAt(1)->IsNull());
    EXPECT_TRUE(children.ChildAt(static_cast<size_t>(-1))->IsNull());
}

TEST_F(TextNodeTest, NameLookupsFollowAttachOrderAndSeeLateChildren) {
    CTextNode* first = Child(Root(), u"X");
    Child(Root(), u"Y");
    CTextNode* second = Child(Root(), u"X");
    CTextNodeContainer& children = Root()->GetChildren();
    EXPECT_EQ(children.FirstNamed(u"X"), first);
    EXPECT_EQ(children.FirstNamed(u"x"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(children.FirstNamed(u"X "), nullptr) << "names are not trimmed";
    EXPECT_EQ(children.FirstNamed(u"Z"), nullptr);
    // Appended after the index exists.
    CTextNode* third = Child(Root(), u"X");
    CTextNode* z = Child(Root(), u"Z");
    EXPECT_EQ(children.FirstNamed(u"Z"), z);
    CTextNodeContainer found;
    children.FindAllNamed(u"X", found);
    EXPECT_EQ(std::vector<CTextNode*>(found.begin(), found.end()),
              (std::vector<CTextNode*>{first, second, third}));
    // Nothing found: the output keeps what it had.
    children.FindAllNamed(u"none", found);
    EXPECT_EQ(found.Count(), 3);
}

TEST_F(TextNodeTest, InsertAtPlacesTheChildAndIndexesIt) {
    CTextNode* a = Child(Root(), u"A");
    CTextNodeContainer& children = Root()->GetChildren();
    EXPECT_EQ(children.FirstNamed(u"A"), a);
    CTextNode* b = CreateChildNode(NodeRegistry(), CNullTextNode::Instance(), u"B");
    children.InsertAt(b, 0);
    EXPECT_EQ(children.ChildAt(0), b);
    EXPECT_EQ(children.ChildAt(1), a);
    EXPECT_EQ(b->GetParent(), Root());
    EXPECT_EQ(children.FirstNamed(u"B"), b);
}

TEST_F(TextNodeTest, RenamingAfterIndexingDoesNotMoveTheNode) {
    // A heap tree and a document's tree keep their index keys differently; both stay put.
    CGenerator generator;
    for (CTextNode* parent : {Root(), generator.OpenNode(u"Root", 4)}) {
        CTextNode* a = Child(parent, u"A");
        CTextNode* other = Child(parent, u"C");
        CTextNodeContainer& children = parent->GetChildren();
        EXPECT_EQ(children.FirstNamed(u"A"), a);
        a->SetName(u"B");
        other->SetName(u"A");
        EXPECT_EQ(a->GetName(), u"B");
        EXPECT_EQ(children.FirstNamed(u"A"), a);
        EXPECT_EQ(children.FirstNamed(u"B"), nullptr);
        EXPECT_EQ(children.FirstNamed(u"C"), other);
    }
}

TEST_F(TextNodeTest, RecordsOfOneLayoutEachFindTheirOwnFields) {
    // Records made one by one, with the same field names in the same order or nearly: each finds its
    // own fields, however many records of another layout were looked up before it.
    struct Case {
        std::vector<const char16_t*> names;
        const char16_t* lookedUp;
        int32_t expectedAt;  // -1: none
    };
    const std::vector<Case> cases = {
        {{u"a", u"b", u"a"}, u"a", 0},                            // the layout
        {{u"a", u"b", u"a"}, u"b", 1},                            // the same layout, another record
        {{u"a", u"c", u"a"}, u"c", 1},                            // one name differs
        {{u"a", u"c", u"a"}, u"b", -1}, {{u"a", u"b"}, u"b", 1},  // shorter
        {{u"b", u"a", u"a"}, u"a", 1},  {{u"a", u"b", u"a"}, u"c", -1},
    };
    std::vector<CTextNode*> records;
    for (const Case& c : cases) {
        CTextNode* record = Child(Root(), u"R");
        for (const char16_t* name : c.names) Child(record, name);
        records.push_back(record);
    }
    // Looked up in two rounds: the second round reads the indexes the first built.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const CTextNodeContainer& fields = records[i]->GetChildren();
            CTextNode* expected =
                cases[i].expectedAt < 0 ? nullptr : fields.ChildAt(static_cast<size_t>(cases[i].expectedAt));
            EXPECT_EQ(fields.FirstNamed(cases[i].lookedUp), expected)
                << "record " << i << ", round " << round;
            // With the name's hash given, as a schema row gives it.
            EXPECT_EQ(fields.FirstNamed(cases[i].lookedUp, NameHash(cases[i].lookedUp)), expected)
                << "record " << i;
        }
    }
    // A name in a text of its own is found as the literal is.
    const std::u16string b = u"b";
    EXPECT_EQ(records[1]->GetChildren().FirstNamed(b, NameHash(b)), records[1]->GetChildren().ChildAt(1));
    EXPECT_EQ(records[1]->GetChildren().FirstNamed(u"a", NameHash(u"a")),
              records[1]->GetChildren().ChildAt(0));
    // A record that changes after it was looked up keeps the names it was looked up by.
    CTextNodeContainer& first = records[1]->GetChildren();
    CTextNode* a = first.ChildAt(0);
    a->SetName(u"z");
    CTextNode* late = Child(records[1], u"z");
    EXPECT_EQ(first.FirstNamed(u"a"), a);
    EXPECT_EQ(first.FirstNamed(u"z"), late);
    CTextNodeContainer found;
    first.FindAllNamed(u"a", found);
    EXPECT_EQ(std::vector<CTextNode*>(found.begin(), found.end()),
              (std::vector<CTextNode*>{a, first.ChildAt(2)}));
    // The other record of that layout is untouched by the change.
    EXPECT_EQ(records[0]->GetChildren().FirstNamed(u"z"), nullptr);
    EXPECT_EQ(records[0]->GetChildren().FirstNamed(u"a"), records[0]->GetChildren().ChildAt(0));
}

TEST_F(TextNodeTest, ASharedNameIsCopiedOnlyOutsideAnArena) {
    const std::u16string lasting = u"field";
    CTextNode* heap = CreateChildNodeSharingName(NodeRegistry(), Root(), lasting);
    EXPECT_EQ(heap->GetName(), u"field");
    EXPECT_NE(heap->GetName().data(), lasting.data()) << "a heap node frees its name with itself";
    CGenerator generator;
    CTextNode* inArena = CreateChildNodeSharingName(NodeRegistry(), generator.OpenNode(u"Root", 4), lasting);
    EXPECT_EQ(inArena->GetName().data(), lasting.data());
    inArena->SetName(u"other");  // a later name is the node's own again
    EXPECT_EQ(inArena->GetName(), u"other");
    EXPECT_EQ(lasting, u"field");
}

TEST_F(TextNodeTest, RootAndNullNodesKeepTheirOwnRules) {
    CTextNode* root = Root();
    root->SetKind(1);
    EXPECT_EQ(root->GetKind(), 4);
    CTextNode* mid = Child(root, u"mid");
    CTextNode* leaf = Child(mid, u"leaf");
    leaf->SetKind(1);
    EXPECT_EQ(leaf->GetKind(), 1);
    EXPECT_EQ(leaf->GetRoot(), root);
    EXPECT_TRUE(root->GetParent()->IsNull());
    EXPECT_TRUE(root->Contains(leaf));
    EXPECT_FALSE(leaf->Contains(mid));
    EXPECT_FALSE(Child(root, u"other")->Contains(leaf));

    CNullTextNode* null = CNullTextNode::Instance();
    null->SetName(u"x");
    null->SetValue(u"y");
    null->SetKind(4);
    EXPECT_TRUE(null->GetName().empty());
    EXPECT_TRUE(null->GetValue().empty());
    EXPECT_EQ(null->GetKind(), 0);
    EXPECT_FALSE(null->GetChildren().Add(leaf));
    EXPECT_TRUE(null->GetChildren().empty());
    EXPECT_EQ(null->GetParent(), null);
    EXPECT_EQ(null->GetRoot(), null);
    EXPECT_FALSE(null->Contains(null));
}

TEST_F(TextNodeTest, ReleasingARootReleasesItsWholeSubtreeOnce) {
    const size_t start = RegisteredNodeCount();
    CTextNode* root = CreateRootNode(NodeRegistry());
    CTextNode* mid = Child(root, u"mid");
    Child(mid, u"a")->SetValue(u"a value longer than any small buffer");
    Child(mid, u"b");
    EXPECT_EQ(RegisteredNodeCount(), start + 4);
    CTextNode* slot = root;
    ReleaseNode(slot, NodeRegistry());
    EXPECT_TRUE(slot->IsNull());
    EXPECT_EQ(RegisteredNodeCount(), start);
    ReleaseNode(slot, NodeRegistry());  // the null node: nothing happens
    CTextNode* unregistered = root;     // gone: its address is no longer registered
    ReleaseNode(unregistered, NodeRegistry());
    EXPECT_EQ(unregistered, root);
    EXPECT_EQ(RegisteredNodeCount(), start);
}

TEST_F(TextNodeTest, NodesOfADocumentLiveInItsArena) {
    const size_t start = RegisteredNodeCount();
    {
        CGenerator generator;
        CTextNode* top = generator.OpenNode(u"Root", 4);
        CTextNode* field = CreateChildNode(NodeRegistry(), top, u"f");
        field->SetValue(std::u16string(100000, u'x'));  // larger than any block
        EXPECT_EQ(field->Arena(), generator.Arena());
        EXPECT_EQ(field->GetValue().size(), 100000u);
        EXPECT_EQ(RegisteredNodeCount(), start + 2);
    }
    EXPECT_EQ(RegisteredNodeCount(), start);
}

TEST(TextNodeRegistryTest, KeepsMembershipThroughManyInsertsAndErases) {
    // Addresses are only compared, never followed; a node's address is aligned as a node is.
    constexpr size_t kStep = alignof(CTextNode);
    std::vector<char> storage(300000 * kStep + kStep);
    char* base = storage.data() + (kStep - reinterpret_cast<uintptr_t>(storage.data()) % kStep) % kStep;
    auto address = [&](size_t i) { return reinterpret_cast<CTextNode*>(base + i * kStep); };
    TextNodeRegistry registry;
    for (size_t i = 0; i < 10000; ++i) registry.Insert(address(i));
    registry.Insert(address(5));
    EXPECT_EQ(registry.Count(), 10000u);
    for (size_t i = 0; i < 10000; i += 3) EXPECT_TRUE(registry.Erase(address(i)));
    EXPECT_FALSE(registry.Erase(address(0)));
    for (size_t i = 0; i < 10000; ++i) EXPECT_EQ(registry.Contains(address(i)), i % 3 != 0) << i;
    EXPECT_EQ(registry.Count(), 10000u - 3334u);
    EXPECT_EQ(registry.Snapshot().size(), registry.Count());
    EXPECT_FALSE(registry.Contains(nullptr));

    // Emptied pages make room for others: the members stay exact while the set moves through memory.
    for (size_t i = 0; i < 10000; ++i) registry.Erase(address(i));
    EXPECT_EQ(registry.Count(), 0u);
    for (size_t round = 1; round < 30; ++round) {
        const size_t first = round * 10000;
        for (size_t i = first; i < first + 10000; i += 2) registry.Insert(address(i));
        EXPECT_EQ(registry.Count(), 5000u);
        EXPECT_TRUE(registry.Contains(address(first)));
        EXPECT_FALSE(registry.Contains(address(first + 1)));
        EXPECT_FALSE(registry.Contains(address(first - 10000)));
        for (size_t i = first; i < first + 10000; i += 2) ASSERT_TRUE(registry.Erase(address(i)));
    }
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_TRUE(registry.Snapshot().empty());
}

}  // namespace
}  // namespace quorix::text
