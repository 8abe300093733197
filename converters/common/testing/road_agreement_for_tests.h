#pragma once
// Tests and fuzz targets only: one source converted by the console entry in two runs of the road, each
// in a fresh working directory with the console streams and oneTBB's parallelism of its own, and
// everything the runs give compared: the exit status, the standard output and error, and every file left
// in the working directory by name and bytes (the destination and the source after the run included).
// The one-thread run with every group one chunk is the reference; a run of any other parallelism or
// chunk size must give exactly what it gives.
//
// A run takes a child process of its own (RunForked; CompareForked runs the two side by side), or the
// calling process (RunInProcess: for a fuzzer's coverage; the process must not fork afterwards).

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <oneapi/tbb/global_control.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "converters/common/entry/console_entry.h"
#include "converters/common/road/conversion_road.h"
#include "converters/common/road/converter_description.h"

namespace road_agreement {

namespace fs = std::filesystem;

// The names a run is given on its command line, in its working directory.
inline constexpr const char* kSourceName = "src.txt";
inline constexpr const char* kDestinationName = "out.xml";

struct RoadRun {
    int parallelism = 0;  // oneTBB's largest parallelism for the run; 0: its default
    RoadShape shape;
    // The most bytes a file of a forked run may grow to (RLIMIT_FSIZE: a write past it fails, as on a
    // full disk); 0: no limit.
    uint64_t fileBytes = 0;
};

// The reference: one thread, every group one chunk.
inline RoadRun OneThreadRun() {
    return {1, RoadShape{.chunkBytes = int64_t{1} << 62}};
}

inline std::string Describe(const RoadRun& run) {
    return (run.parallelism == 0 ? std::string("default parallelism")
                                 : "parallelism " + std::to_string(run.parallelism)) +
           ", chunkBytes " + std::to_string(run.shape.chunkBytes) + ", heldGroupBytes " +
           std::to_string(run.shape.heldGroupBytes);
}

// What a run gives.
struct Outcome {
    int status = -1;  // the exit status as the shell sees it: 128 + n after signal n
    std::string out;
    std::string err;
    std::map<std::string, std::string> files;  // the working directory after the run (FilesIn)
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder ends in "/", a file that is neither a folder nor a regular file (a FIFO, whose open would wait)
// in "|", and neither has bytes.
inline std::map<std::string, std::string> FilesIn(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory())
            files[name + "/"] = "";
        else if (!entry.is_regular_file())
            files[name + "|"] = "";
        else
            files[name] = ReadBytes(entry.path());
    }
    return files;
}

// A fresh folder, removed with the object unless kept.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "qx_road_agreement_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    // Moves the folder to `to` (replacing what is there) and keeps it.
    void KeepAs(const fs::path& to) {
        std::error_code ignored;
        fs::remove_all(to, ignored);
        fs::create_directories(to.parent_path());
        fs::rename(path_, to, ignored);
        if (ignored) fs::copy(path_, to, fs::copy_options::recursive, ignored);
        path_.clear();
    }

  private:
    fs::path path_;
};

namespace detail {

// The run's folder: work/ with the source, where the run works, and its captured streams beside it.
inline void Lay(const fs::path& dir, std::string_view source) {
    fs::create_directories(dir / "work");
    WriteBytes(dir / "work" / kSourceName, source);
}

inline int Enter(const ConverterDescription& converter, const RoadRun& run) {
    std::optional<oneapi::tbb::global_control> limit;
    if (run.parallelism > 0)
        limit.emplace(oneapi::tbb::global_control::max_allowed_parallelism,
                      static_cast<size_t>(run.parallelism));
    std::string program = "prog";
    std::string source = kSourceName;
    std::string destination = kDestinationName;
    char* argv[] = {program.data(), source.data(), destination.data(), nullptr};
    return RunConsoleEntry(3, argv, converter, run.shape);
}

inline Outcome Collect(const fs::path& dir, int status) {
    Outcome outcome;
    outcome.status = status;
    outcome.out = ReadBytes(dir / "stdout");
    outcome.err = ReadBytes(dir / "stderr");
    outcome.files = FilesIn(dir / "work");
    return outcome;
}

// Sanitizer reports go to the standard error the process had, not into a run's capture.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));  // NOLINT

inline bool IsNullDevice(int fd) {
    struct stat seen {};
    struct stat null {};
    return fstat(fd, &seen) == 0 && stat("/dev/null", &null) == 0 && seen.st_rdev == null.st_rdev &&
           S_ISCHR(seen.st_mode);
}

inline void KeepSanitizerReportsOutOfCaptures() {
    static const bool done = [] {
        // Where the standard error goes nowhere, the fuzzer has already sent the reports elsewhere.
        if (__sanitizer_set_report_fd != nullptr && !IsNullDevice(2)) {
            const int kept = fcntl(2, F_DUPFD_CLOEXEC, 3);
            if (kept >= 0) __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(kept)));
        }
        return true;
    }();
    (void)done;
}

}  // namespace detail

// A run started in a child process: its working directory `dir`/work, its standard input empty, its
// output and error captured; a run still going after `timeoutSeconds` is ended by SIGALRM (status 142).
struct ForkedRun {
    pid_t pid = -1;
    fs::path dir;
};

inline ForkedRun StartForked(const ConverterDescription& converter, std::string_view source,
                             const RoadRun& run, const fs::path& dir, unsigned timeoutSeconds = 300) {
    detail::Lay(dir, source);
    const std::string work = (dir / "work").string();
    const std::string out = (dir / "stdout").string();
    const std::string err = (dir / "stderr").string();
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        int code = 125;
        try {
            alarm(timeoutSeconds);
            const int in = open("/dev/null", O_RDONLY);
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 ||
                chdir(work.c_str()) != 0)
                _exit(126);
            if (run.fileBytes > 0) {
                const rlimit limit{run.fileBytes, run.fileBytes};
                if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
            }
            code = detail::Enter(converter, run);
        } catch (...) {
            code = 124;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(code);
    }
    return {pid, dir};
}

// Waits for the run to end and takes what it gave.
inline Outcome Finish(const ForkedRun& run) {
    int raw = 0;
    while (waitpid(run.pid, &raw, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    return detail::Collect(run.dir, WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw));
}

inline Outcome RunForked(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
                         const fs::path& dir, unsigned timeoutSeconds = 300) {
    return Finish(StartForked(converter, source, run, dir, timeoutSeconds));
}

// The run in this process, its console streams captured as in RunForked; the working directory and the
// standard streams are given back afterwards.
inline Outcome RunInProcess(const ConverterDescription& converter, std::string_view source,
                            const RoadRun& run, const fs::path& dir) {
    detail::KeepSanitizerReportsOutOfCaptures();
    detail::Lay(dir, source);
    const fs::path before = fs::current_path();
    std::fflush(nullptr);
    const int saved[3] = {dup(0), dup(1), dup(2)};
    const int in = open("/dev/null", O_RDONLY);
    const int o = open((dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int status = 126;
    if (in >= 0 && o >= 0 && e >= 0 && dup2(in, 0) >= 0 && dup2(o, 1) >= 0 && dup2(e, 2) >= 0) {
        fs::current_path(dir / "work");
        try {
            status = detail::Enter(converter, run) & 0xff;
        } catch (...) {
            status = 124;
        }
        fs::current_path(before);
    }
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
    return detail::Collect(dir, status);
}

namespace detail {

inline std::string Printable(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (u < 0x20 || u >= 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            text += "\\x";
            text += kHex[u >> 4];
            text += kHex[u & 15];
        } else {
            text += c;
        }
    }
    return text;
}

// Where two texts first differ: the byte, its line, and a few bytes of each from a little before.
inline std::string FirstDifference(std::string_view reference, std::string_view other) {
    size_t at = 0;
    while (at < reference.size() && at < other.size() && reference[at] == other[at]) ++at;
    size_t line = 1;
    for (size_t i = 0; i < at; ++i) line += reference[i] == '\n' ? 1 : 0;
    const size_t from = at > 60 ? at - 60 : 0;
    return "  sizes " + std::to_string(reference.size()) + " and " + std::to_string(other.size()) +
           "; first difference at byte " + std::to_string(at) + " (line " + std::to_string(line) + ")\n" +
           "    reference: ..." + Printable(reference.substr(from, at - from + 100)) + "\n" +
           "    this run:  ..." + Printable(other.substr(from, at - from + 100)) + "\n";
}

}  // namespace detail

// What differs between the reference's outcome and another run's, one paragraph per difference; empty
// when they agree.
inline std::string Differences(const Outcome& reference, const Outcome& other) {
    std::string text;
    if (reference.status != other.status)
        text += "exit status: " + std::to_string(reference.status) + " in the reference, " +
                std::to_string(other.status) + " in this run\n";
    if (reference.out != other.out)
        text += "standard output:\n" + detail::FirstDifference(reference.out, other.out);
    if (reference.err != other.err)
        text += "standard error:\n" + detail::FirstDifference(reference.err, other.err);
    for (const auto& [name, bytes] : reference.files) {
        const auto found = other.files.find(name);
        if (found == other.files.end())
            text += "file " + name + ": left by the reference only\n";
        else if (found->second != bytes)
            text += "file " + name + ":\n" + detail::FirstDifference(bytes, found->second);
    }
    for (const auto& entry : other.files)
        if (!reference.files.contains(entry.first))
            text += "file " + entry.first + ": left by this run only\n";
    return text;
}

// The reference run and `other` of one source, forked side by side, each in a folder of its own under
// `scratch` ("reference" and "other"); what differs, empty when they agree.
struct Comparison {
    Outcome reference;
    Outcome other;
    std::string differences;
};

inline Comparison CompareForked(const ConverterDescription& converter, std::string_view source,
                                const RoadRun& other, const fs::path& scratch,
                                unsigned timeoutSeconds = 300) {
    Comparison c;
    const ForkedRun reference =
        StartForked(converter, source, OneThreadRun(), scratch / "reference", timeoutSeconds);
    const ForkedRun run = StartForked(converter, source, other, scratch / "other", timeoutSeconds);
    c.reference = Finish(reference);
    c.other = Finish(run);
    c.differences = Differences(c.reference, c.other);
    return c;
}

}  // namespace road_agreement
