#include "converters/common/testing/checks/address_space_for_tests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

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

// One run of the sample in a fresh folder.
Outcome RunOnce(child_run::Run run, const std::string& sample) {
    const qx_testing::ScratchFolder scratch;
    run.folder = scratch.path() / "work";
    run.io = scratch.path() / "io";
    fs::create_directories(run.folder);
    qx_testing::WriteBytes(run.folder / "src.txt", sample);
    run.args = {"src.txt", "out.xml"};
    run.timeLimit = std::chrono::seconds(60);
    run.takeFiles = true;
    return child_run::RunChild(run);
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

}  // namespace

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
