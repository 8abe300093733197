/*
 * Runs a converter's console entry on one source, in a forked child or in the calling process, and
 * reduces each run to an outcome that can be compared as text. Both ways start by laying the
 * source into a work folder under the run's own directory, and both take the console captures
 * beside that folder, so they never count as files the converter left. A forked run is first
 * described and then handed to the child runner, while the in-process run swaps the process's
 * standard streams and current directory and puts them back before it reads the captures.
 * Comparing takes the reference's outcome first, since the report's wording depends on which side
 * is which.
 */
#include "converters/common/testing/road_agreement_for_tests.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <oneapi/tbb/global_control.h>

#include <cstdio>
#include <optional>

#include "converters/common/entry/console_entry.h"
#include "converters/common/testing/text_difference.h"

namespace road_agreement {

using qx_testing::FirstDifference;

RoadRun OneThreadRun() {
    // No group comes near 2^62 bytes, so none is split; the int64_t operand is needed because an
    // int cannot be shifted that far.
    return {1, RoadShape{.chunkBytes = int64_t{1} << 62}};
}

// Used to label test traces: parallelism 0 with 4096-byte chunks starts "default parallelism,
// chunkBytes 4096".
std::string Describe(const RoadRun& run) {
    return (run.parallelism == 0 ? std::string("default parallelism")
                                 : "parallelism " + std::to_string(run.parallelism)) +
           ", chunkBytes " + std::to_string(run.shape.chunkBytes) + ", heldGroupBytes " +
           std::to_string(run.shape.heldGroupBytes);
}

namespace {

// The run's folder: work/ with the source, where the run works, and its captured streams beside it.
void Lay(const fs::path& dir, std::string_view source) {
    fs::create_directories(dir / "work");
    qx_testing::WriteBytes(dir / "work" / kSourceName, source);
}

// Sanitizer reports go to the standard error the process had, not into a run's capture.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));  // NOLINT

// Compares the device numbers, so a null device opened under another path counts too; the
// character-device test is there because st_rdev identifies a device only for device files. A
// descriptor that cannot be examined gives false.
bool IsNullDevice(int fd) {
    struct stat seen {};
    struct stat null {};
    return fstat(fd, &seen) == 0 && stat("/dev/null", &null) == 0 && seen.st_rdev == null.st_rdev &&
           S_ISCHR(seen.st_mode);
}

// Must run before descriptor 2 is redirected, as it duplicates whatever that is at the time. The
// static makes later calls do nothing, and the weak symbol is null in a build without a sanitizer
// runtime.
void KeepSanitizerReportsOutOfCaptures() {
    static const bool done = [] {
        // Where the standard error goes nowhere, the fuzzer has already sent the reports elsewhere.
        if (__sanitizer_set_report_fd != nullptr && !IsNullDevice(2)) {
            // Asking for 3 or above keeps the copy clear of the standard descriptors that a run
            // replaces; it stays open because reports may come at any later time.
            const int kept = fcntl(2, F_DUPFD_CLOEXEC, 3);
            if (kept >= 0) __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(kept)));
        }
        return true;
    }();
    (void)done;
}

}  // namespace

child_run::Run ForkedRun(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                         const fs::path& dir, unsigned timeoutSeconds) {
    Lay(dir, source);
    child_run::Run r;
    r.entry = child_run::ConsoleEntry(converter, run.parallelism, run.shape);
    r.args = {kSourceName, kDestinationName};
    r.folder = dir / "work";
    r.io = dir;
    r.fileBytes = run.fileBytes;
    r.timeLimit = std::chrono::seconds(timeoutSeconds);
    r.takeFiles = true;
    return r;
}

Outcome RunForked(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                  const fs::path& dir, unsigned timeoutSeconds) {
    return child_run::RunChild(ForkedRun(converter, source, run, dir, timeoutSeconds));
}

Outcome RunInProcess(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                     const fs::path& dir) {
    KeepSanitizerReportsOutOfCaptures();
    Lay(dir, source);
    const fs::path before = fs::current_path();
    // Text still buffered from before the run would otherwise be written into its capture.
    std::fflush(nullptr);
    const int saved[3] = {dup(0), dup(1), dup(2)};
    const int in = open("/dev/null", O_RDONLY);
    const int o = open((dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Stays 126 when the streams cannot be set up and the converter never runs; 124 marks an
    // exception that escaped the entry.
    int status = 126;
    if (in >= 0 && o >= 0 && e >= 0 && dup2(in, 0) >= 0 && dup2(o, 1) >= 0 && dup2(e, 2) >= 0) {
        fs::current_path(dir / "work");
        try {
            // Lives only inside the try block, so the limit ends with the run, also when it
            // throws.
            std::optional<oneapi::tbb::global_control> limit;
            if (run.parallelism > 0)
                limit.emplace(oneapi::tbb::global_control::max_allowed_parallelism,
                              static_cast<size_t>(run.parallelism));
            std::string program = "prog";
            std::string source = kSourceName;
            std::string destination = kDestinationName;
            char* argv[] = {program.data(), source.data(), destination.data(), nullptr};
            // Keeps the low eight bits, as a process's exit status does, so that it compares with
            // a forked run's: -1 becomes 255.
            status = RunConsoleEntry(3, argv, converter, run.shape) & 0xff;
        } catch (...) {
            status = 124;
        }
        // Reached after an exception too; a relative dir resolves again only from here on.
        fs::current_path(before);
    }
    // Has to come before the descriptors are restored, or the run's last buffered output would
    // miss its capture.
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd = 0; fd < 3; ++fd) {
        if (saved[fd] >= 0) {
            dup2(saved[fd], fd);
            close(saved[fd]);
        }
    }
    for (const int fd : {in, o, e})
        if (fd >= 0) close(fd);
    Outcome outcome;
    outcome.finished = true;
    outcome.status = status;
    outcome.out = qx_testing::ReadBytes(dir / "stdout");
    outcome.err = qx_testing::ReadBytes(dir / "stderr");
    outcome.files = qx_testing::FilesIn(dir / "work");
    return outcome;
}

std::string Differences(const Outcome& reference, const Outcome& other) {
    std::string text;
    if (reference.status != other.status)
        text += "exit status: " + std::to_string(reference.status) + " in the reference, " +
                std::to_string(other.status) + " in this run\n";
    if (reference.out != other.out) text += "standard output:\n" + FirstDifference(reference.out, other.out);
    if (reference.err != other.err) text += "standard error:\n" + FirstDifference(reference.err, other.err);
    for (const auto& [name, bytes] : reference.files) {
        const auto found = other.files.find(name);
        if (found == other.files.end())
            text += "file " + name + ": left by the reference only\n";
        else if (found->second != bytes)
            text += "file " + name + ":\n" + FirstDifference(bytes, found->second);
    }
    // The loop above covers the shared names and those missing here, which leaves only the extra
    // ones.
    for (const auto& entry : other.files)
        if (!reference.files.contains(entry.first))
            text += "file " + entry.first + ": left by this run only\n";
    return text;
}

Comparison CompareForked(const ConverterDescription& converter, std::string_view source, const RoadRun& other,
                         const fs::path& scratch, unsigned timeoutSeconds) {
    Comparison c;
    child_run::Child reference(
        ForkedRun(converter, source, OneThreadRun(), scratch / "reference", timeoutSeconds));
    child_run::Child run(ForkedRun(converter, source, other, scratch / "other", timeoutSeconds));
    c.reference = reference.Finish();
    c.other = run.Finish();
    c.differences = Differences(c.reference, c.other);
    return c;
}

}  // namespace road_agreement
