// The allocation-injection library on a probe program whose allocations the tests know: it counts the
// program's own allocations and nothing of the loader's, refuses the n-th once or from then on, as the
// real call refuses for want of memory, and says so in its report. Each run is made over the C library's
// allocator and over oneTBB's proxy, which the converters link and which replaces operator new as well.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/testing/alloc_injection_run.h"
#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

using alloc_injection::Report;
using alloc_injection::Settings;

struct Probed {
    child_run::Outcome outcome;
    Report report;
};

// The allocators a run may go to after the library: the C library's, and oneTBB's proxy (not under
// AddressSanitizer, whose runtime keeps its own).
std::vector<std::string> Allocators() {
#if defined(__SANITIZE_ADDRESS__)
    return {""};
#else
    return {"", QX_TBBMALLOC_PROXY};
#endif
}

class AllocInjectionTest : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer's runtime takes the program's allocations before a preloaded library";
#endif
    }

    Probed Probe(const std::vector<std::string>& steps, Settings settings = {}) {
        settings.report = scratch_.path() / "io" / "report";
        fs::remove(settings.report);
        const child_run::Run run{
            .program = QX_PRELOAD_PROBE,
            .args = steps,
            .folder = scratch_.path(),
            .io = scratch_.path() / "io",
            .timeLimit = std::chrono::seconds(60),
            .environment = alloc_injection::Environment(QX_PRELOAD_LIBRARY, settings, GetParam())};
        Probed probed{child_run::RunChild(run), {}};
        EXPECT_EQ(probed.outcome.status, 0) << child_run::Ending(probed.outcome) << probed.outcome.err;
        probed.report = alloc_injection::ReadReport(settings.report);
        EXPECT_TRUE(probed.report.ended);
        return probed;
    }

    qx_testing::ScratchFolder scratch_{"qx_alloc"};
};

const std::vector<std::string> kFamilies = {"malloc",
                                            "calloc",
                                            "posix_memalign",
                                            "aligned_alloc",
                                            "memalign",
                                            "valloc",
                                            "pvalloc",
                                            "new",
                                            "new[]",
                                            "new_nothrow",
                                            "new[]_nothrow",
                                            "new_aligned",
                                            "new[]_aligned",
                                            "new_aligned_nothrow",
                                            "new[]_aligned_nothrow"};

// The probe's static object allocates once before main: the first counted call, whatever the steps.
TEST_P(AllocInjectionTest, CountsTheProgramsOwnAllocationsFromItsStaticObjectsOn) {
    // The loader's, the C++ runtime's reserve and oneTBB's start-up are not the program's.
    const Probed none = Probe({});
    EXPECT_EQ(none.report.calls, 1u);
    EXPECT_EQ(none.report.families, (std::map<std::string, uint64_t>{{"malloc", 1}}));
    EXPECT_FALSE(none.report.failed.has_value());
    // Each family once: an operator new is one call, whatever the next definition calls in its turn.
    const Probed each = Probe(kFamilies);
    EXPECT_EQ(each.report.calls, 1 + kFamilies.size());
    std::map<std::string, uint64_t> expected{{"malloc", 1}};
    for (const std::string& family : kFamilies) ++expected[family];
    EXPECT_EQ(each.report.families, expected);
    // realloc is its block's malloc and its growth; strdup and fopen allocate inside the C library.
    const Probed library = Probe({"realloc", "strdup", "fopen"});
    EXPECT_EQ(library.outcome.out, "realloc: ok\nstrdup: ok\nfopen: ok\n");
    EXPECT_EQ(library.report.families, (std::map<std::string, uint64_t>{{"malloc", 4}, {"realloc", 1}}));
}

TEST_P(AllocInjectionTest, RefusesTheNthCallAsTheRealOneRefusesForWantOfMemory) {
    const struct {
        std::string step;
        uint64_t call;  // the step's call: 1 is the static object's
        std::string got;
    } rows[] = {
        {"malloc", 2, "ENOMEM"},
        {"calloc", 2, "ENOMEM"},
        {"realloc", 3, "ENOMEM, block kept"},
        {"posix_memalign", 2, "ENOMEM"},
        {"aligned_alloc", 2, "ENOMEM"},
        {"memalign", 2, "ENOMEM"},
        {"valloc", 2, "ENOMEM"},
        {"pvalloc", 2, "ENOMEM"},
        {"new", 2, "bad_alloc"},
        {"new[]", 2, "bad_alloc"},
        {"new_nothrow", 2, "null"},
        {"new[]_nothrow", 2, "null"},
        {"new_aligned", 2, "bad_alloc"},
        {"new[]_aligned", 2, "bad_alloc"},
        {"new_aligned_nothrow", 2, "null"},
        {"new[]_aligned_nothrow", 2, "null"},
        {"strdup", 2, "ENOMEM"},
        {"fopen", 2, "ENOMEM"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        const Probed p = Probe({row.step, "malloc"}, {.call = row.call});
        EXPECT_EQ(p.outcome.out, row.step + ": " + row.got + "\nmalloc: ok\n");
        ASSERT_TRUE(p.report.failed.has_value());
        EXPECT_EQ(p.report.failed->number, row.call);
        EXPECT_EQ(p.report.refused, 1u);
    }
    // The refused call as the report names it; past the last call none is refused.
    const Probed grown = Probe({"realloc"}, {.call = 3});
    EXPECT_EQ(grown.report.failed->family, "realloc");
    EXPECT_EQ(grown.report.failed->bytes, 1u << 20);
    const Probed past = Probe({"malloc"}, {.call = 3});
    EXPECT_EQ(past.outcome.out, "malloc: ok\n");
    EXPECT_FALSE(past.report.failed.has_value());
    EXPECT_EQ(past.report.refused, 0u);
}

TEST_P(AllocInjectionTest, ALastingRefusalRefusesEveryLaterCall) {
    const std::vector<std::string> steps = {"malloc", "new", "calloc", "new_nothrow"};
    EXPECT_EQ(Probe(steps, {.call = 3}).outcome.out,
              "malloc: ok\nnew: bad_alloc\ncalloc: ok\nnew_nothrow: ok\n");
    // The throw's own exception is refused too, and comes from the runtime's reserve.
    const Probed lasting = Probe(steps, {.call = 3, .lasting = true});
    EXPECT_EQ(lasting.outcome.out, "malloc: ok\nnew: bad_alloc\ncalloc: ENOMEM\nnew_nothrow: null\n");
    EXPECT_EQ(lasting.report.failed->number, 3u);
    EXPECT_EQ(lasting.report.refused, lasting.report.calls - 2);
}

TEST_P(AllocInjectionTest, CountsEveryCallOfThreadsSideBySideOnce) {
    const Probed p = Probe({"threads 8 2000"}, {.call = 7777});
    EXPECT_EQ(p.outcome.out, "threads 8 2000: 1 refused\n");
    EXPECT_GE(p.report.calls, 16001u);
    EXPECT_EQ(p.report.failed->number, 7777u);
    EXPECT_EQ(p.report.failed->family, "malloc");
}

TEST_P(AllocInjectionTest, TheReportHoldsTheRefusedCallsStack) {
    const Probed p = Probe({"malloc", "strdup"}, {.call = 3, .backtrace = true});
    EXPECT_EQ(p.outcome.out, "malloc: ok\nstrdup: ENOMEM\n");
    ASSERT_TRUE(p.report.failed.has_value());
    EXPECT_EQ(p.report.failed->family, "malloc");
    const std::vector<std::string>& stack = p.report.failed->backtrace;
    ASSERT_GE(stack.size(), 3u);
    EXPECT_NE(stack[0].find("alloc_injection"), std::string::npos) << stack[0];
    const auto names = [&](const std::string& what) {
        for (const std::string& frame : stack)
            if (frame.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(names("strdup")) << testing::PrintToString(stack);
    EXPECT_TRUE(names(fs::path(QX_PRELOAD_PROBE).filename().string())) << testing::PrintToString(stack);
}

INSTANTIATE_TEST_SUITE_P(Allocators, AllocInjectionTest, testing::ValuesIn(Allocators()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("TheCLibrarys")
                                                       : std::string("OneTbbProxy");
                         });

}  // namespace
