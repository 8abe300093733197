#include "converters/common/testing/checks/address_space_for_tests.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "converters/common/road/pipeline/thread_allowance.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace address_space {

namespace {

namespace fs = std::filesystem;

using child_run::Outcome;

constexpr uint64_t kKiB = 1024;

// The built program's whole address space: from less than the loader needs for the program's libraries,
// in small steps through where the loader, the allocator, the tables and the sample's one group come to
// fit, up to room for a worker's stack on every CPU of a large machine.
constexpr uint64_t kProgramLimitsKiB[] = {
    2048,  4096,  6144,  6656,  6912,  7168,  7424,  7680,  7936,  8192,  8448,
    8704,  8960,  9216,  9472,  9728,  9984,  10240, 10496, 10752, 11264, 11776,
    12288, 13312, 14336, 16384, 20480, 24576, 32768, 49152, 65536, 98304, 131072,
};

// The console entry runs in a child of the test process and inherits its address space: what it may
// take beyond that, from nothing on.
constexpr uint64_t kEntryMarginsKiB[] = {
    0, 64, 128, 256, 512, 768, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 16384, 32768, 65536, 131072,
};

enum class Ending { Converted, OutOfMemory, LoaderRefused, Other };

// The memory messages: the standard one, the text engine's for a text's buffer, and the COM error of a
// document that could not be made (no source, no description).
const char* const kMemoryMessages[] = {"Exceptionstd: std::bad_alloc\n", "Error: Not enough memory.\n",
                                       "COM-Error from :\n\n"};

// The loader's: a library it could not map, or no memory for its own tables.
bool LoaderRefused(const Outcome& o) {
    return o.status == 127 && o.out.empty() &&
           (o.err.find("error while loading shared libraries") != std::string::npos ||
            o.err == "out of memory\n");
}

// The process's address space as the kernel counts it against RLIMIT_AS.
uint64_t AddressSpaceNow() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * kKiB;
    }
    ADD_FAILURE() << "no VmSize in /proc/self/status";
    return 0;
}

bool HasLine(const std::string& text, const std::string& line) {
    std::istringstream lines(text);
    for (std::string each; std::getline(lines, each);)
        if (each == line) return true;
    return false;
}

struct Expected {
    std::string closing;
    std::string destination;  // the sample's, converted without a limit
    bool loaderMayRefuse = false;
};

Ending Judge(const Outcome& o, const Expected& expected) {
    if (!o.finished || o.signaled) return Ending::Other;
    const bool closed = HasLine(o.out, expected.closing);
    if (o.status == 0) {
        const auto destination = o.files.find("out.xml");
        const bool whole = destination != o.files.end() && destination->second == expected.destination;
        return closed && whole ? Ending::Converted : Ending::Other;
    }
    if (o.status == 1) {
        bool named = false;
        for (const char* message : kMemoryMessages) named = named || o.err.find(message) != std::string::npos;
        return named && !closed ? Ending::OutOfMemory : Ending::Other;
    }
    if (expected.loaderMayRefuse && LoaderRefused(o)) return Ending::LoaderRefused;
    return Ending::Other;
}

// A run of the source in a fresh folder, started.
class Started {
  public:
    Started(child_run::Run run, const std::string& source, std::chrono::seconds timeLimit) {
        run.folder = scratch_.path() / "work";
        run.io = scratch_.path() / "io";
        fs::create_directories(run.folder);
        qx_testing::WriteBytes(run.folder / "src.txt", source);
        run.args = {"src.txt", "out.xml"};
        run.timeLimit = timeLimit;
        run.takeFiles = true;
        child_.emplace(run);
    }
    Outcome Finish() { return child_->Finish(); }

  private:
    const qx_testing::ScratchFolder scratch_;
    std::optional<child_run::Child> child_;
};

// One run of the source in a fresh folder.
Outcome RunOnce(const child_run::Run& run, const std::string& source,
                std::chrono::seconds timeLimit = std::chrono::seconds(60)) {
    return Started(run, source, timeLimit).Finish();
}

std::string Described(const Outcome& o) {
    return child_run::Ending(o) + "\n--- standard output:\n" + o.out + "--- standard error:\n" + o.err;
}

// One table of limits, and what they are for a run.
struct Series {
    std::string name;
    child_run::Run run;
    std::span<const uint64_t> valuesKiB;
    uint64_t (*limit)(uint64_t bytes);  // the run's address space at one of the values
    bool loaderMayRefuse = false;
    // The runs of the smallest values fail whatever the test process holds: the program's own address
    // space is all it has (the console entry's child inherits the test process's free memory).
    bool smallestFail = false;
};

// Every limit of the series, held to one CPU and free.
void CheckSeries(const Series& series, const std::string& sample, Expected expected) {
    expected.loaderMayRefuse = series.loaderMayRefuse;
    for (const bool oneCpu : {true, false}) {
        const std::string mode = series.name + (oneCpu ? ", one CPU" : ", free");
        bool anyOutOfMemory = false;
        Ending last = Ending::Other;
        for (const uint64_t kib : series.valuesKiB) {
            child_run::Run run = series.run;
            if (oneCpu) run.cpus = child_run::OneCpu();
            run.addressSpace = series.limit(kib * kKiB);
            const Outcome o = RunOnce(run, sample);
            last = Judge(o, expected);
            anyOutOfMemory = anyOutOfMemory || last == Ending::OutOfMemory;
            EXPECT_NE(last, Ending::Other) << mode << ", " << kib << " KiB: " << Described(o);
        }
        // The table reaches from runs that do not fit to runs that do.
        if (series.smallestFail) {
            EXPECT_TRUE(anyOutOfMemory) << mode << ": no limit of the table was too small";
        }
        EXPECT_EQ(last, Ending::Converted) << mode << ": the largest limit of the table did not convert";
    }
}

// The groups' sweep: steps of this many from the smallest limit at which the program starts.
constexpr uint64_t kGroupsStepKiB = 512;
constexpr int kRunsAStepOnOneCpu = 2;
constexpr int kRunsAStepFree = 3;
// A run of the groups' source takes well under a second at any limit; one that waits for ever is
// killed here.
constexpr std::chrono::seconds kGroupsBound{20};

// The smallest limit, in steps, at which the loader maps the program's libraries and the program runs.
uint64_t StartingLimitKiB(const std::string& program, const std::string& source, const Expected& expected) {
    uint64_t refused = 0;  // a limit the loader refuses, in steps
    uint64_t starts = (uint64_t{256} << 10) / kGroupsStepKiB;
    while (starts - refused > 1) {
        const uint64_t middle = (refused + starts) / 2;
        const Outcome o = RunOnce({.program = program, .addressSpace = middle * kGroupsStepKiB * kKiB},
                                  source, kGroupsBound);
        if (LoaderRefused(o)) {
            refused = middle;
            continue;
        }
        starts = middle;
        EXPECT_NE(Judge(o, expected), Ending::Other) << middle * kGroupsStepKiB << " KiB: " << Described(o);
    }
    return starts * kGroupsStepKiB;
}

// What a free run's workers take beyond what its own thread converts in: a stack and the room beside it
// for each worker it may start (at most three), and a few megabytes more for their pipelines' chunks.
uint64_t WorkersRoomKiB() {
    using oneapi::tbb::global_control;
    const uint64_t cpus = std::max<uint64_t>(std::thread::hardware_concurrency(), 1);
    const uint64_t workers = std::min<uint64_t>(cpus, 4) - 1;
    const uint64_t stack = global_control::active_value(global_control::thread_stack_size);
    return (workers * (stack + kWorkerHeadroom) + (uint64_t{8} << 20)) / kKiB;
}

}  // namespace

void CheckGroups(const ConverterDescription& converter, const std::string& program,
                 const std::string& source) {
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
    const Outcome reference = RunOnce({.program = program}, source, kGroupsBound);
    ASSERT_EQ(reference.status, 0) << Described(reference);
    const Expected expected{.closing = {converter.console.closing.begin(), converter.console.closing.end()},
                            .destination = reference.files.at("out.xml")};
    const uint64_t startKiB = StartingLimitKiB(program, source, expected);
    // Up to a step of which every run converts, once past where the free run's workers fit.
    std::optional<uint64_t> reachKiB;
    for (uint64_t kib = startKiB;; kib += kGroupsStepKiB) {
        // The step's runs side by side, as on a busy machine, where the scheduler's threads come late.
        std::vector<std::unique_ptr<Started>> runs;
        for (int run = 0; run < kRunsAStepOnOneCpu + kRunsAStepFree; ++run) {
            child_run::Run limited{.program = program, .addressSpace = kib * kKiB};
            if (run < kRunsAStepOnOneCpu) limited.cpus = child_run::OneCpu();
            runs.push_back(std::make_unique<Started>(limited, source, kGroupsBound));
        }
        bool converted = true;  // every run of the step
        for (size_t run = 0; run < runs.size(); ++run) {
            const Outcome o = runs[run]->Finish();
            const Ending ending = Judge(o, expected);
            converted = converted && ending == Ending::Converted;
            EXPECT_NE(ending, Ending::Other)
                << (run < kRunsAStepOnOneCpu ? "one CPU, " : "free, ") << kib << " KiB: " << Described(o);
        }
        if (testing::Test::HasFailure()) return;
        // The first limit that converts leaves the free run no room for a worker.
        if (converted && !reachKiB) reachKiB = kib + WorkersRoomKiB();
        if (converted && kib >= *reachKiB) break;
        ASSERT_LT(kib, startKiB + (uint64_t{128} << 10))
            << "the groups' source converts in no step of 128 MiB above where the program starts";
    }
}

void Check(const ConverterDescription& converter, const std::string& program, const std::string& samplePath) {
    // A sanitizer reserves far more address space for itself than any limit of the table leaves.
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
    const std::string sample = qx_testing::ReadBytes(samplePath);
    const Outcome reference = RunOnce({.program = program}, sample);
    ASSERT_EQ(reference.status, 0) << Described(reference);
    const Expected expected{.closing = {converter.console.closing.begin(), converter.console.closing.end()},
                            .destination = reference.files.at("out.xml")};
    CheckSeries({.name = "the built program",
                 .run = {.program = program},
                 .valuesKiB = kProgramLimitsKiB,
                 .limit = [](uint64_t bytes) { return bytes; },
                 .loaderMayRefuse = true,
                 .smallestFail = true},
                sample, expected);
    CheckSeries({.name = "the console entry",
                 .run = {.entry = child_run::ConsoleEntry(converter)},
                 .valuesKiB = kEntryMarginsKiB,
                 .limit = [](uint64_t bytes) { return AddressSpaceNow() + bytes; }},
                sample, expected);
}

}  // namespace address_space
