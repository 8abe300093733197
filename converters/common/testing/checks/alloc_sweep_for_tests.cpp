#include "converters/common/testing/checks/alloc_sweep_for_tests.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>

#include "converters/common/testing/alloc_injection_run.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/text_difference.h"
#include "platform/testing/files/test_files.h"

namespace alloc_sweep {

namespace {

namespace fs = std::filesystem;

// The groups' source holds three groups, the last of one unit or more.
constexpr int64_t kGroupsUnits = 201;

std::string SourceOf(const Program& program, Source source) {
    const std::string sample = qx_testing::ReadBytes(program.sample);
    if (source == Source::Sample) return sample;
    int64_t units = 0;
    for (size_t at = 0; at != std::string::npos && at < sample.size();) {
        if (sample.compare(at, 2, program.unitType) == 0) ++units;
        at = sample.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    EXPECT_GT(units, 0) << "no unit in the sample";
    units = std::max<int64_t>(units, 1);
    return source_change::RepeatedBody(sample, static_cast<int>((kGroupsUnits + units - 1) / units));
}

bool Every() {
    const char* every = std::getenv("QX_ALLOC_SWEEP");
    return every != nullptr && std::string(every) == "every";
}

bool Listed() {
    const char* list = std::getenv("QX_ALLOC_SWEEP_LIST");
    return list != nullptr && std::string(list) == "1";
}

// The allocations each run refuses, of the clean run's `count`: every one, or a spread that reaches
// where a run's failure paths differ most. The first ones are the start-up (the console, the
// description, the scheduler's threads), the last ones the end (the joins, the closing line, the work
// files' removal), each of them there once; between them the groups repeat the same few paths, which
// calls spread evenly and calls picked at random, seeded by the case, stand for. Some two hundred runs a
// case, each a few hundredths of a second. Under a sanitizer, whose runs take ten times as long, six:
// the first, the last and four evenly between.
std::vector<uint64_t> Chosen(uint64_t count, const std::string& seed) {
    std::set<uint64_t> chosen;
    if (Every()) {
        for (uint64_t n = 1; n <= count; ++n) chosen.insert(n);
    } else if (bad_input::kSanitizer) {
        constexpr uint64_t kSanitizerRuns = 6;
        for (uint64_t i = 0; i < kSanitizerRuns && count > 0; ++i)
            chosen.insert(1 + i * (count - 1) / (kSanitizerRuns - 1));
    } else {
        constexpr uint64_t kEdge = 60;
        constexpr uint64_t kSpread = 60;
        constexpr uint64_t kRandom = 40;
        for (uint64_t n = 1; n <= std::min(count, kEdge); ++n) chosen.insert(n);
        for (uint64_t n = count > kEdge ? count - kEdge + 1 : 1; n <= count; ++n) chosen.insert(n);
        if (count > 2 * kEdge) {
            const uint64_t first = kEdge + 1;
            const uint64_t last = count - kEdge;
            for (uint64_t i = 0; i < kSpread; ++i) chosen.insert(first + i * (last - first) / (kSpread - 1));
            std::seed_seq seq(seed.begin(), seed.end());
            std::mt19937_64 random(seq);
            std::uniform_int_distribution<uint64_t> between(first, last);
            for (uint64_t i = 0; i < kRandom; ++i) chosen.insert(between(random));
        }
    }
    return {chosen.begin(), chosen.end()};
}

// What one run ended with.
struct Ran {
    child_run::Outcome outcome;
    alloc_injection::Report report;
    std::optional<std::string> destination;
};

// The program's runs on one source in a folder of its own, laid again before each.
class Runs {
  public:
    Runs(const Program& program, std::string source, Mode mode)
        : program_(program), source_(std::move(source)), mode_(mode) {}

    fs::path work() const { return scratch_.path() / "work"; }
    fs::path io() const { return scratch_.path() / "io"; }

    Ran Run(alloc_injection::Settings settings, std::chrono::seconds limit) const {
        fs::remove_all(work());
        fs::create_directories(work());
        fs::create_directories(io());
        qx_testing::WriteBytes(work() / "src.txt", source_);
        settings.report = io() / "report";
        fs::remove(settings.report);
        child_run::Run run{.program = program_.binary,
                           .args = {"src.txt", "out.xml"},
                           .folder = work(),
                           .io = io(),
                           .timeLimit = limit,
                           .environment = alloc_injection::Environment(QX_ALLOC_INJECTION_LIBRARY, settings)};
        if (mode_ == Mode::OneCpu) run.cpus = child_run::OneCpu();
        Ran ran{child_run::RunChild(run), alloc_injection::ReadReport(settings.report), std::nullopt};
        if (fs::is_regular_file(work() / "out.xml"))
            ran.destination = qx_testing::ReadBytes(work() / "out.xml");
        return ran;
    }

  private:
    const Program& program_;
    std::string source_;
    Mode mode_;
    qx_testing::ScratchFolder scratch_{"qx_alloc_sweep"};
};

// The memory messages: the standard one, the text engine's for a text's buffer, and the COM error of a
// document that could not be made (no source, no description).
const char* const kMemoryMessages[] = {"Exceptionstd: std::bad_alloc\n", "Error: Not enough memory.\n",
                                       "COM-Error from :\n\n"};

std::string Shown(const std::string& text) {
    constexpr size_t kMost = 300;
    const std::string shown = qx_testing::Printable(text.substr(0, kMost));
    return "\"" + shown + (text.size() > kMost ? "...\"" : "\"");
}

// The refused call's stack past the library and the allocator, a few frames.
std::string StackOf(const alloc_injection::Report& report) {
    if (!report.failed) return "";
    std::string stack;
    int shown = 0;
    for (const std::string& frame : report.failed->backtrace) {
        if (frame.find("alloc_injection") != std::string::npos ||
            frame.find("libtbbmalloc") != std::string::npos)
            continue;
        if (++shown > 10) break;
        stack += "\n      " + frame;
    }
    return stack;
}

// What is wrong with a run that refused an allocation, against the clean run; nothing for a run that
// keeps the promise.
std::optional<std::string> Problem(const Ran& clean, const Ran& ran, const std::string& closing) {
    const child_run::Outcome& o = ran.outcome;
    if (!o.finished) return "killed at the time limit";
    if (o.signaled) return "ended by signal " + std::to_string(o.signal) + ", stderr " + Shown(o.err);
    std::string found;
    const auto add = [&](const std::string& what) { found += (found.empty() ? "" : "; ") + what; };
    if (o.status == 0) {
        if (ran.destination != clean.destination) add("exit 0, a destination not the clean run's");
        if (o.out != clean.outcome.out)
            add("exit 0, stdout " + qx_testing::FirstDifference(clean.outcome.out, o.out));
        if (o.err != clean.outcome.err) add("exit 0, stderr " + Shown(o.err));
    } else if (o.status != 1) {
        add("exit " + std::to_string(o.status) + ", stderr " + Shown(o.err));
    } else {
        if (!ran.report.failed) add("exit 1, stderr " + Shown(o.err) + ", but no allocation was refused");
        const bool memory = std::ranges::any_of(kMemoryMessages, [&](const char* m) { return o.err == m; });
        if (!memory) add("exit 1, stderr " + Shown(o.err) + ": not the memory message alone");
        if (!clean.outcome.out.starts_with(o.out))
            add("exit 1, stdout " + qx_testing::FirstDifference(clean.outcome.out, o.out) +
                ": not the clean run's as far as it went");
        else if (o.out.find("\n" + closing + "\n") != std::string::npos)
            add("the closing line after a failure");
    }
    return found.empty() ? std::nullopt : std::optional(found);
}

const char* NameOf(Source source) {
    return source == Source::Sample ? "Sample" : "Groups";
}

const char* NameOf(Mode mode) {
    return mode == Mode::OneCpu ? "OneCpu" : "Free";
}

const char* NameOf(Refusal refusal) {
    return refusal == Refusal::Once ? "Once" : "Lasting";
}

}  // namespace

std::vector<Case> Cases(const Program& program) {
    std::vector<Case> cases;
    for (const Source source : {Source::Sample, Source::Groups})
        for (const Mode mode : {Mode::OneCpu, Mode::Free})
            for (const Refusal refusal : {Refusal::Once, Refusal::Lasting})
                cases.push_back({&program, source, mode, refusal});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(NameOf(info.param.source)) + "_" + NameOf(info.param.mode) + "_" +
           NameOf(info.param.refusal);
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c.source) << ", " << NameOf(c.mode) << ", " << NameOf(c.refusal);
}

void Check(const Case& c) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's runtime takes the program's allocations before a preloaded library";
#endif
    // The sanitizers' Debug build takes a second a run on the groups' source: there the sample's sweep
    // takes the failure paths under it, the groups' only with QX_ALLOC_SWEEP=every.
    if (bad_input::kSanitizer && c.source == Source::Groups && !Every())
        GTEST_SKIP() << "the groups' source is not swept under a sanitizer";
    const Program& program = *c.program;
    const Runs runs(program, SourceOf(program, c.source), c.mode);

    // The clean run: how many allocations it makes, its destination and console.
    const Ran clean = runs.Run({}, std::chrono::seconds(120));
    ASSERT_TRUE(clean.outcome.finished && !clean.outcome.signaled) << child_run::Ending(clean.outcome);
    ASSERT_EQ(clean.outcome.status, 0) << clean.outcome.out << clean.outcome.err;
    ASSERT_TRUE(clean.outcome.out.ends_with("\n" + std::string(program.closing) + "\n")) << clean.outcome.out;
    ASSERT_TRUE(clean.report.ended) << "the library wrote no report: was it preloaded?";
    ASSERT_GT(clean.report.calls, 0u);
    ASSERT_TRUE(clean.destination.has_value());
    // A run that waits for ever is told from a slow one by far: the clean run took a few hundredths of a
    // second.
    const auto limit = std::max(std::chrono::seconds(20),
                                std::chrono::duration_cast<std::chrono::seconds>(clean.outcome.time * 50));

    const std::string name =
        std::string(program.binary) + " " + NameOf(c.source) + " " + NameOf(c.mode) + " " + NameOf(c.refusal);
    std::vector<std::string> problems;
    const std::vector<uint64_t> chosen = Chosen(clean.report.calls, name);
    for (const uint64_t n : chosen) {
        const Ran run =
            runs.Run({.call = n, .lasting = c.refusal == Refusal::Lasting, .backtrace = true}, limit);
        const std::string call = "allocation " + std::to_string(n) + "/" +
                                 std::to_string(clean.report.calls) +
                                 (run.report.failed ? " (" + run.report.failed->family + " of " +
                                                          std::to_string(run.report.failed->bytes) + " bytes)"
                                                    : " (none refused)");
        const std::optional<std::string> problem = Problem(clean, run, program.closing);
        if (Listed()) {
            std::cout << "  [" << NameOf(c.source) << " " << NameOf(c.mode) << " " << NameOf(c.refusal)
                      << "] " << call << ": " << child_run::Ending(run.outcome) << ", stderr "
                      << Shown(run.outcome.err)
                      << (problem ? " -- PROBLEM: " + *problem + StackOf(run.report) : "") << "\n";
        }
        if (problem) problems.push_back(call + ": " + *problem + StackOf(run.report));
    }
    if (!problems.empty()) {
        constexpr size_t kShown = 20;
        std::string list;
        for (size_t i = 0; i < problems.size() && i < kShown; ++i) list += "\n  " + problems[i];
        if (problems.size() > kShown)
            list += "\n  ... and " + std::to_string(problems.size() - kShown) + " more";
        ADD_FAILURE() << problems.size() << " of " << chosen.size()
                      << " runs that refused an allocation broke the promise (" << clean.report.calls
                      << " allocations in the clean run):" << list;
    }
}

}  // namespace alloc_sweep
