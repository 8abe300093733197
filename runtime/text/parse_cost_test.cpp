// Counts heap allocations of the whole test program, to show that parsing allocates per document and
// per block of nodes, not per node.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "runtime/text/node_registry.h"
#include "runtime/text/sample_syntax_for_tests.h"

namespace {
std::atomic<size_t> allocations{0};
}  // namespace

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace quorix::text {
namespace {

TEST(ParseCostTest, NodesCostFarLessThanOneAllocationEach) {
    std::u16string text = u"01HEAD1\r\n";
    for (int i = 0; i < 5000; ++i) text += u"@#10 BC-a long note text\r\n20abcd\r\n20wxyz\r\n";
    text += u"90 7\r\n";
    sample::SampleDocument document;
    const size_t nodesBefore = RegisteredNodeCount();
    const size_t before = allocations.load();
    document.Parse(text);
    const size_t spent = allocations.load() - before;
    const size_t nodes = RegisteredNodeCount() - nodesBefore;
    EXPECT_GT(nodes, 50000u);
    // Blocks of the arena and growth of the registry only: logarithmic in the text.
    EXPECT_LT(spent, 100u) << spent << " allocations for " << nodes << " nodes";
}

TEST(ParseCostTest, NameIndexIsBuiltOncePerContainer) {
    sample::SampleDocument document;
    CTextNode* rootNode = document.Parse(u"01HEAD1\r\n90 7\r\n");
    const CTextNodeContainer& children = rootNode->GetChildren().ChildAt(0)->GetChildren();
    ASSERT_NE(children.FirstNamed(u"HEAD"), nullptr);
    const size_t before = allocations.load();
    for (int i = 0; i < 1000; ++i) {
        EXPECT_NE(children.FirstNamed(u"Split once"), nullptr);
        EXPECT_EQ(children.FirstNamed(u"missing"), nullptr);
    }
    EXPECT_EQ(allocations.load() - before, 0u);
}

TEST(ParseCostTest, EachRecordTypeOfAUnitKeepsItsLayoutAcrossUnits) {
    // A FIN unit holds a dozen record types, visited in turn unit after unit: once the first unit has
    // been looked up, the records of later ones take their type's layout without building one.
    constexpr int kTypes = 12;
    constexpr int kUnits = 20;
    static const std::u16string names[kTypes][3] = {
        {u"tr", u"a0", u"b0"}, {u"tr", u"a1", u"b1"}, {u"tr", u"a2", u"b2"},   {u"tr", u"a3", u"b3"},
        {u"tr", u"a4", u"b4"}, {u"tr", u"a5", u"b5"}, {u"tr", u"a6", u"b6"},   {u"tr", u"a7", u"b7"},
        {u"tr", u"a8", u"b8"}, {u"tr", u"a9", u"b9"}, {u"tr", u"a10", u"b10"}, {u"tr", u"a11", u"b11"}};
    TextNodeRegistry& registry = NodeRegistry();
    CTextNode* root = CreateRootNode(registry);
    std::vector<CTextNode*> records;
    for (int unit = 0; unit < kUnits; ++unit) {
        for (const auto& type : names) {
            CTextNode* record = CreateChildNode(registry, root, u"R");
            for (const std::u16string& name : type) CreateChildNodeSharingName(registry, record, name);
            records.push_back(record);
        }
    }
    size_t afterFirstUnit = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i == kTypes) afterFirstUnit = allocations.load();
        const std::u16string& field = names[i % kTypes][1];
        EXPECT_EQ(records[i]->GetChildren().FirstNamedFor(&field, field),
                  records[i]->GetChildren().ChildAt(1));
    }
    EXPECT_EQ(allocations.load() - afterFirstUnit, 0u);
    CTextNode* slot = root;
    ReleaseNode(slot, registry);
}

}  // namespace
}  // namespace quorix::text
