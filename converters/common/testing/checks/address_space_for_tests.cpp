#include "converters/common/testing/checks/address_space_for_tests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    const WorkFileNames* files = nullptr;
    std::string source;
    std::string destination;  // the source's, converted without a limit
    // What a failure after the header's mapping leaves of the header: its input and its document.
    std::string headerInput;
    std::string headerXml;
    bool loaderMayRefuse = false;
};

// The saved documents of a group's chunks one after the other, each whole: the group's document as the
// join stage keeps it until the group's last chunk.
bool WholeSavedDocuments(std::string_view kept) {
    constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    if (!kept.starts_with(kDeclaration)) return false;
    while (!kept.empty()) {
        const size_t next = kept.find(kDeclaration, kDeclaration.size());
        const std::string_view document = kept.substr(0, next);
        const size_t lastLine = document.rfind('\n', document.size() - 2);
        if (!document.ends_with(">\r\n") || lastLine == std::string_view::npos ||
            document.substr(lastLine + 1, 2) != "</")
            return false;
        kept.remove_prefix(document.size());
    }
    return true;
}

// What a run that ends with the memory message leaves is what it had written as memory ran out, nothing
// written after it: its source as it was; the destination, if made, as far as the clean run's; the
// header's input and document, if made, as far as a failure after the header's mapping leaves them (both
// emptied once the header is joined); the tagged source and the group's input empty, as only another
// failure, or a group converted alone, writes them; the group's document empty or holding the saved
// documents of the chunks of a group kept so far, each whole; no other file. What is wrong; empty: nothing.
std::string WrongInWhatIsLeft(const Outcome& o, const Expected& expected) {
    const WorkFileNames& files = *expected.files;
    const auto prefixOf = [](const std::string& whole) {
        return [&whole](const std::string& left) { return whole.starts_with(left); };
    };
    const auto empty = [](const std::string& left) { return left.empty(); };
    const std::map<std::string, std::function<bool(const std::string&)>> rules = {
        {"src.txt", [&](const std::string& left) { return left == expected.source; }},
        {"out.xml", prefixOf(expected.destination)},
        {files.headerInput, prefixOf(expected.headerInput)},
        {files.headerXml, prefixOf(expected.headerXml)},
        {files.body, empty},
        {files.groupInput, empty},
        {files.groupXml, [](const std::string& left) { return left.empty() || WholeSavedDocuments(left); }},
    };
    std::string wrong;
    for (const auto& [name, bytes] : o.files) {
        const auto rule = rules.find(name);
        if (rule == rules.end()) {
            wrong += name + ": left, a file of no such kind\n";
        } else if (!rule->second(bytes)) {
            wrong += name + ": not as the run had written it (" + std::to_string(bytes.size()) + " bytes)\n";
        }
    }
    if (!o.files.contains("src.txt")) wrong += "src.txt: gone\n";
    return wrong;
}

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
        return named && !closed && WrongInWhatIsLeft(o, expected).empty() ? Ending::OutOfMemory
                                                                          : Ending::Other;
    }
    if (expected.loaderMayRefuse && LoaderRefused(o)) return Ending::LoaderRefused;
    return Ending::Other;
}

// A run of the source in a fresh folder, started.
class Started {
  public:
    Started(child_run::Run run, const std::string& source, std::chrono::seconds timeLimit,
            const std::string& destination = "out.xml") {
        run.folder = scratch_.path() / "work";
        run.io = scratch_.path() / "io";
        fs::create_directories(run.folder);
        qx_testing::WriteBytes(run.folder / "src.txt", source);
        run.args = {"src.txt", destination};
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

std::string Described(const Outcome& o, const Expected& expected) {
    std::string described =
        child_run::Ending(o) + "\n--- standard output:\n" + o.out + "--- standard error:\n" + o.err;
    if (o.status == 1) described += "--- files left:\n" + WrongInWhatIsLeft(o, expected);
    return described;
}

// What the source converts to without a limit, and what a failure after the header's mapping leaves (a
// destination whose folder does not exist, code 2).
Expected Reference(const ConverterDescription& converter, const std::string& program,
                   const std::string& source) {
    Expected expected;
    expected.closing = {converter.console.closing.begin(), converter.console.closing.end()};
    expected.files = &converter.files;
    expected.source = source;
    const Outcome converted = RunOnce({.program = program}, source);
    EXPECT_EQ(converted.status, 0) << child_run::Ending(converted) << converted.err;
    if (converted.files.contains("out.xml")) expected.destination = converted.files.at("out.xml");
    const Outcome header =
        Started({.program = program}, source, std::chrono::seconds(60), "none/out.xml").Finish();
    EXPECT_EQ(header.status, 1) << child_run::Ending(header) << header.err;
    for (const auto& [file, into] : {std::pair{&converter.files.headerInput, &expected.headerInput},
                                     std::pair{&converter.files.headerXml, &expected.headerXml}}) {
        const auto left = header.files.find(*file);
        EXPECT_NE(left, header.files.end()) << *file << ": not left by a failure after the header's mapping";
        if (left != header.files.end()) *into = left->second;
    }
    return expected;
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
            EXPECT_NE(last, Ending::Other) << mode << ", " << kib << " KiB: " << Described(o, expected);
        }
        // The table reaches from runs that do not fit to runs that do.
        if (series.smallestFail) {
            EXPECT_TRUE(anyOutOfMemory) << mode << ": no limit of the table was too small";
        }
        EXPECT_EQ(last, Ending::Converted) << mode << ": the largest limit of the table did not convert";
    }
}

// The groups' sweep: steps of this many from the smallest limit at which the program starts (twice as
// many under a data-segment limit, so that the second sweep costs half as much), up to this far past the
// first step at which the runs held to one CPU convert (where a free run came to convert when its workers
// were taken whatever the limit: about 30 MiB past it, with three); then steps of the coarser size up to
// the top, past where the room holds every worker a free run may take for the source.
constexpr uint64_t StepKiB(Limit limit) {
    return limit == Limit::AddressSpace ? 512 : 1024;
}
constexpr uint64_t kFineReachKiB = uint64_t{36} << 10;
constexpr uint64_t kCoarseStepKiB = uint64_t{4} << 10;
constexpr uint64_t kGroupsTopKiB = uint64_t{128} << 10;
constexpr int kRunsAStepOnOneCpu = 2;
constexpr int kRunsAStepFree = 3;
// A run of the groups' source takes well under a second at any limit; one that waits for ever is
// killed here.
constexpr std::chrono::seconds kGroupsBound{20};

// A run of `program` under `limit` at `kib`.
child_run::Run Limited(const std::string& program, Limit limit, uint64_t kib) {
    child_run::Run run{.program = program};
    (limit == Limit::AddressSpace ? run.addressSpace : run.dataSegment) = kib * kKiB;
    return run;
}

// The smallest limit, in steps, at which the loader maps the program's libraries and the program runs.
uint64_t StartingLimitKiB(const std::string& program, Limit limit, const std::string& source,
                          const Expected& expected) {
    uint64_t refused = 0;  // a limit the loader refuses, in steps
    const uint64_t step = StepKiB(limit);
    uint64_t starts = (uint64_t{256} << 10) / step;
    while (starts - refused > 1) {
        const uint64_t middle = (refused + starts) / 2;
        const Outcome o = RunOnce(Limited(program, limit, middle * step), source, kGroupsBound);
        if (LoaderRefused(o)) {
            refused = middle;
            continue;
        }
        starts = middle;
        EXPECT_NE(Judge(o, expected), Ending::Other) << middle * step << " KiB: " << Described(o, expected);
    }
    return starts * step;
}

}  // namespace

std::string SmallUnits(const std::string& generator) {
    const qx_testing::ScratchFolder scratch;
    const fs::path source = scratch.path() / "small.txt";
    const Outcome made = child_run::RunChild({.program = generator,
                                              .args = {"--small", "210", source.string()},
                                              .folder = scratch.path(),
                                              .io = scratch.path() / "io"});
    EXPECT_EQ(made.status, 0) << child_run::Ending(made) << made.err;
    return fs::exists(source) ? qx_testing::ReadBytes(source) : std::string();
}

void CheckGroups(const ConverterDescription& converter, const std::string& program, const std::string& source,
                 Limit limit) {
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
    const Expected expected = Reference(converter, program, source);
    if (testing::Test::HasFailure()) return;
    const uint64_t startKiB = StartingLimitKiB(program, limit, source, expected);
    std::optional<uint64_t> floorKiB;  // the first step at which every run held to one CPU converted
    for (uint64_t kib = startKiB; kib <= kGroupsTopKiB;
         kib += floorKiB && kib >= *floorKiB + kFineReachKiB ? kCoarseStepKiB : StepKiB(limit)) {
        // The step's runs side by side, as on a busy machine, where the scheduler's threads come late.
        std::vector<std::unique_ptr<Started>> runs;
        for (int run = 0; run < kRunsAStepOnOneCpu + kRunsAStepFree; ++run) {
            child_run::Run limited = Limited(program, limit, kib);
            if (run < kRunsAStepOnOneCpu) limited.cpus = child_run::OneCpu();
            runs.push_back(std::make_unique<Started>(limited, source, kGroupsBound));
        }
        // Where every run held to one CPU converts, so does every free run, with the same bytes. (The
        // run held to one CPU need not convert at every limit above its first: the allocator's caches
        // may leave a band above it where it does not, as sharp as the edge below it.)
        bool oneCpuConverted = true;
        for (size_t run = 0; run < runs.size(); ++run) {
            const bool oneCpu = run < kRunsAStepOnOneCpu;
            const Outcome o = runs[run]->Finish();
            const Ending ending = Judge(o, expected);
            const std::string where =
                std::string(limit == Limit::AddressSpace ? "address space" : "data segment") +
                (oneCpu ? ", one CPU, " : ", free, ") + std::to_string(kib) + " KiB: ";
            EXPECT_NE(ending, Ending::Other) << where << Described(o, expected);
            if (oneCpu) {
                oneCpuConverted = oneCpuConverted && ending == Ending::Converted;
            } else if (oneCpuConverted) {
                EXPECT_EQ(ending, Ending::Converted)
                    << where << "every run held to one CPU converts here. " << Described(o, expected);
            }
        }
        if (oneCpuConverted && !floorKiB) floorKiB = kib;
        if (testing::Test::HasFailure()) return;
        ASSERT_TRUE(floorKiB || kib < startKiB + (uint64_t{96} << 10))
            << "the groups' source converts in no step of 96 MiB above where the program starts";
    }
    EXPECT_TRUE(floorKiB) << "the runs held to one CPU converted at no step";
}

void Check(const ConverterDescription& converter, const std::string& program, const std::string& samplePath) {
    // A sanitizer reserves far more address space for itself than any limit of the table leaves.
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
    const std::string sample = qx_testing::ReadBytes(samplePath);
    const Expected expected = Reference(converter, program, sample);
    if (testing::Test::HasFailure()) return;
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
