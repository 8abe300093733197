// Counts heap allocations of the whole test program, to show that parsing allocates per document and
// per block of nodes, not per node.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <new>
#include <string>
#include <vector>

#include "runtime/text/generator.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/sample_syntax_for_tests.h"
#include "runtime/text/trel_commands.h"
#include "runtime/values/name_hash.h"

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

TEST(ParseCostTest, RecordsOfEveryKindAreLookedUpWithoutAllocating) {
    // A FIN unit holds a dozen record kinds, visited in turn unit after unit: every record refers to its
    // kind's layout, so that no lookup builds anything, in the first unit or any later one.
    constexpr int kKinds = 12;
    constexpr int kUnits = 20;
    static const trel::CSplitLines kLine(1, true);
    std::deque<trel::CTrelCommandStore> stores;
    trel::FlfField rows[kKinds][3];
    std::deque<trel::CTrelCommandFLF> kinds;
    std::u16string fieldNames[kKinds];
    for (int k = 0; k < kKinds; ++k) {
        fieldNames[k] = u"a" + std::u16string(1, static_cast<char16_t>(u'A' + k));
        const std::u16string names[] = {u"tr", fieldNames[k], u"b" + fieldNames[k]};
        for (int f = 0; f < 3; ++f) {
            stores.emplace_back(names[f].c_str(), true);
            rows[k][f] = {&stores.back(), 2, u' ', 2, stores.back().name.c_str()};
        }
        kinds.emplace_back(u"R", &kLine, 3, rows[k]);
    }
    const std::u16string line = u"11223344\r\n";
    CGenerator generator;
    CTextNode* top = generator.OpenNode(u"top", 4);
    for (int unit = 0; unit < kUnits; ++unit)
        for (const trel::CTrelCommandFLF& kind : kinds)
            kind.Read(trel::TextRange{trel::Window(line), line, &generator});
    ASSERT_EQ(top->GetChildren().Count(), kKinds * kUnits);
    const size_t before = allocations.load();
    for (int i = 0; i < top->GetChildren().Count(); ++i) {
        const CTextNodeContainer& fields = top->GetChildren().ChildAt(static_cast<size_t>(i))->GetChildren();
        const std::u16string& field = fieldNames[i % kKinds];
        EXPECT_EQ(fields.FirstNamed(field, NameHash(field)), fields.ChildAt(1));
        EXPECT_EQ(fields.FirstNamed(u"missing"), nullptr);
    }
    EXPECT_EQ(allocations.load() - before, 0u);
}

}  // namespace
}  // namespace quorix::text
