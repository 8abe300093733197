#pragma once
// Tests only: the bad-input table that every converter's built program runs, end to end. Each row damages
// the converter's bundled sample (a valid source of its format) or its destination and runs the program
// in a fresh directory under a time limit. Whatever the input, the run ends in time, without a signal,
// with exit status 0, 1 or 255 and a message that names the failure; it exits 0 only with a complete,
// well-formed destination (closed as the undamaged sample's is); and it leaves the source as it was but
// for the one line break appended to a source that lacks a final one. Where the rules of the shared
// road fix a row's outcome, the row asserts that outcome as well; where a row knows the units of its
// source, a successful run must hold each of them once. The rows of each format's own records are in
// format_bad_input_rows_for_tests.h.
//
// A converter's tests instantiate it in a few lines:
//
//   class SharedBadInputTest : public testing::TestWithParam<bad_input::Case> {};
//   TEST_P(SharedBadInputTest, EndsInTimeWithAClearOutcome) { bad_input::Check(GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(Rows, SharedBadInputTest, testing::ValuesIn(bad_input::Cases(kProgram)),
//                            bad_input::CaseName);

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "converters/common/files/split_multiline.h"
#include "converters/common/files/work_file_names.h"
#include "converters/common/testing/program_run_for_tests.h"

namespace bad_input {

namespace fs = std::filesystem;

// A converter's built program, a valid source of its format, and the line that ends a complete run.
struct Program {
    const char* binary;
    const char* sample;
    const char* closing;  // e.g. "Finalizado OK"
    // The record type that opens a unit (e.g. "41"); given, a successful run of a row that keeps every
    // unit must convert each of them.
    const char* unitType = nullptr;
    // The converter's work-file names, "temp_multilinea" included: a path that leads to one is refused.
    std::vector<std::string> workFiles = {};
};

inline std::vector<std::string> WorkFilesOf(const WorkFileNames& files) {
    return {files.headerInput,
            files.headerXml,
            files.body,
            files.groupInput,
            files.groupXml,
            files.unitInput,
            std::string(kMultilineWorkFile)};
}

enum class Exit { Any, Success, Failure };

// How the source reaches the program.
enum class Feed {
    File,   // "src.txt" in the working directory
    Fifo,   // a FIFO with a writer that never closes: a program that opens it waits for ever
    Pipe,   // the read end of a pipe, as "/dev/fd/3" (a shell's "<(...)")
    Stdin,  // "/dev/stdin", redirected from "src.txt"
};

// Where the program's standard streams go.
enum class Console {
    Captured,    // into files, read by the row's checks
    Closed,      // descriptors 0, 1 and 2 closed
    ClosedPipe,  // standard output and error into a pipe whose reader is gone
};

enum class SourceAfter {
    Kept,          // unchanged, or one line break appended when it lacked a final one
    Unchanged,     // byte for byte
    OneBreakAdded  // exactly "\r\n" appended
};

inline constexpr std::chrono::seconds kTimeLimit{60};

struct Case {
    const Program* program = nullptr;
    std::string name;
    std::string source;  // written as "src.txt" unless sourceIsDirectory or noSource
    std::vector<std::string> args = {"src.txt", "out.xml"};
    Exit exit = Exit::Any;
    std::vector<std::string> messages = {};  // each must appear on stdout or stderr
    SourceAfter sourceAfter = SourceAfter::Kept;
    bool sameAsReference = false;  // a successful run gives the undamaged sample's destination
    bool noSource = false;
    bool sourceIsDirectory = false;
    bool readOnlySource = false;
    // A refusal before the destination is touched: a destination that stands beforehand stays as it is.
    bool destinationKept = false;
    // The units of the source, each of which a successful run converts once; -1: not counted.
    int64_t units = -1;
    // A source that must convert to the same destination (e.g. the line cut short, with the columns it
    // lacks written as blanks); empty: none.
    std::string sameAsSource = {};
    Feed feed = Feed::File;
    // Symbolic links made in the working directory before the run: name, target.
    std::vector<std::pair<std::string, std::string>> links = {};
    // The program's address space, in bytes (0: as it is); not under a sanitizer.
    uint64_t addressSpace = 0;
    // The program runs as "nobody", allowed one thread beside its own.
    bool oneMoreThread = false;
    // Not captured: the run must end and leave every file as the run with a captured console does.
    Console console = Console::Captured;
    // The source goes on with this many NUL bytes, a hole in the file (ftruncate): a large source that
    // costs the test neither memory nor disk.
    uint64_t nulBytesAfter = 0;
    // Files the run leaves, each with the most bytes it may hold.
    std::vector<std::pair<std::string, uint64_t>> mostBytesLeft = {};
    // Each run (held to one CPU, and free) must end within this.
    std::chrono::seconds timeLimit = kTimeLimit;
};

// True in a build under AddressSanitizer or ThreadSanitizer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitizer = true;
#else
inline constexpr bool kSanitizer = false;
#endif
#else
inline constexpr bool kSanitizer = false;
#endif

inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A row prints as its name, not as the bytes of its source.
inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The sample's lines without their line ends.
inline std::vector<std::string> SampleLines(const Program& program) {
    const std::string text = ReadBytes(program.sample);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

struct Outcome {
    bool finished = false;  // false: killed at the time limit
    bool signaled = false;
    int signal = 0;
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Ending(const Outcome& o) {
    if (!o.finished) return "killed at the time limit";
    return o.signaled ? "signal " + std::to_string(o.signal) : "exit status " + std::to_string(o.status);
}

inline constexpr uid_t kNobody = 65534;

// The tasks (processes and threads) that run as `uid` now: a process limit counts them all.
inline int64_t TasksOf(uid_t uid) {
    int64_t tasks = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream status(entry.path() / "status");
        std::string line;
        bool ofUid = false;
        while (std::getline(status, line)) {
            if (line.starts_with("Uid:")) ofUid = std::stoul(line.substr(4)) == uid;
            if (ofUid && line.starts_with("Threads:")) tasks += std::stoll(line.substr(8));
        }
    }
    return tasks;
}

// What a run is given besides its arguments.
struct Feeding {
    Feed feed = Feed::File;
    std::string source;  // the bytes a FIFO or a pipe carries
    uint64_t addressSpace = 0;
    bool oneMoreThread = false;
    Console console = Console::Captured;
    std::chrono::seconds timeLimit = kTimeLimit;
};

class Sandbox {
  public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "qx_bad_input_XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directory(Work());
        fs::create_directory(root_ / "io");
    }
    ~Sandbox() {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    fs::path Work() const { return root_ / "work"; }

    // asNobody: when run by the superuser, the program runs as "nobody", for whom permissions hold.
    // Run held to one CPU and then free, from the same files; the two must agree (the rows' paths lie
    // under the sandbox, or are /dev/full).
    Outcome Run(const std::string& binary, const std::vector<std::string>& args, bool asNobody,
                const Feeding& feeding = {}) const {
        const bool dropPrivileges = (asNobody || feeding.oneMoreThread) && geteuid() == 0;
        std::string program = binary;
        if (dropPrivileges) {
            fs::permissions(root_, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
            fs::permissions(Work(), fs::perms::all);
            // "nobody" may not reach the build tree (a checkout under a private folder): it runs a copy.
            program = (root_ / "io" / "program").string();
            fs::copy_file(binary, program, fs::copy_options::overwrite_existing);
            fs::permissions(program, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
        }
        return qx_e2e::InBothModes(
            qx_e2e::CommandLine(binary, args), root_, "io",
            [&](const cpu_set_t* cpus) { return Launch(program, args, dropPrivileges, cpus, feeding); });
    }

    fs::path Fifo() const { return root_ / "io" / "src.fifo"; }

  private:
    Outcome Launch(const std::string& binary, const std::vector<std::string>& args, bool dropPrivileges,
                   const cpu_set_t* cpus, const Feeding& feeding) const {
        const fs::path out = root_ / "io" / "stdout";
        const fs::path err = root_ / "io" / "stderr";
        // The writer never blocks: what the FIFO or the pipe takes at once is all it is given.
        int writer = -1;
        int pipeEnds[2] = {-1, -1};
        if (feeding.feed == Feed::Fifo) {
            writer = open(Fifo().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        } else if (feeding.feed == Feed::Pipe && pipe2(pipeEnds, O_CLOEXEC) == 0) {
            writer = pipeEnds[1];
            fcntl(writer, F_SETFL, O_NONBLOCK);
        }
        if (writer >= 0 && !feeding.source.empty()) {
            [[maybe_unused]] const ssize_t written =
                write(writer, feeding.source.data(), feeding.source.size());
        }
        if (feeding.feed == Feed::Pipe && writer >= 0) {
            close(writer);
            writer = -1;
        }
        const rlim_t tasks = static_cast<rlim_t>(TasksOf(kNobody) + 2);
        // A reader gone before the program starts: its first console write meets a closed pipe.
        int consolePipe[2] = {-1, -1};
        if (feeding.console == Console::ClosedPipe && pipe2(consolePipe, O_CLOEXEC) == 0)
            close(consolePipe[0]);
        const pid_t pid = fork();
        if (pid == 0) {
            if (feeding.feed == Feed::Pipe &&
                (pipeEnds[0] == 3 ? fcntl(3, F_SETFD, 0) : dup2(pipeEnds[0], 3)) < 0)
                _exit(126);
            const int in = feeding.feed == Feed::Stdin ? open((Work() / "src.txt").c_str(), O_RDONLY)
                                                       : open("/dev/null", O_RDONLY);
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || o < 0 || e < 0) _exit(126);
            dup2(in, 0);
            dup2(o, 1);
            dup2(e, 2);
            qx_e2e::HoldTo(cpus);
            if (feeding.addressSpace > 0) {
                const rlimit limit{feeding.addressSpace, feeding.addressSpace};
                if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
            }
            if (feeding.oneMoreThread) {
                const rlimit limit{tasks, tasks};
                if (setrlimit(RLIMIT_NPROC, &limit) != 0) _exit(126);
            }
            if (dropPrivileges && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
            if (chdir(Work().c_str()) != 0) _exit(126);
            if (feeding.console == Console::Closed) {
                close(0);
                close(1);
                close(2);
            } else if (feeding.console == Console::ClosedPipe) {
                // The test's own disposition is not the program's to inherit.
                signal(SIGPIPE, SIG_DFL);
                if (consolePipe[1] < 0 || dup2(consolePipe[1], 1) < 0 || dup2(consolePipe[1], 2) < 0)
                    _exit(126);
            }
            std::string program = binary;
            std::vector<std::string> copies(args);
            std::vector<char*> argv{program.data()};
            for (std::string& a : copies) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        Outcome outcome;
        int raw = 0;
        const auto deadline = std::chrono::steady_clock::now() + feeding.timeLimit;
        for (;;) {
            const pid_t done = waitpid(pid, &raw, WNOHANG);
            if (done == pid) {
                outcome.finished = true;
                break;
            }
            if (done < 0 || std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &raw, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (writer >= 0) close(writer);
        if (pipeEnds[0] >= 0) close(pipeEnds[0]);
        if (consolePipe[1] >= 0) close(consolePipe[1]);
        outcome.signaled = WIFSIGNALED(raw);
        outcome.signal = outcome.signaled ? WTERMSIG(raw) : 0;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = ReadBytes(out);
        outcome.err = ReadBytes(err);
        return outcome;
    }

    fs::path root_;
};

inline bool WellFormed(const fs::path& path) {
    const std::string command = "xmllint --noout '" + path.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The entries of a destination's body list: the lines one level below the last element that the root
// opens (its body list), up to that element's end.
inline int64_t UnitsIn(const std::string& xml) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < xml.size();) {
        size_t end = xml.find('\n', start);
        if (end == std::string::npos) end = xml.size();
        lines.emplace_back(xml.data() + start, end - start);
        start = end + 1;
    }
    size_t list = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("\t<") && !lines[i].starts_with("\t</")) list = i;
    int64_t units = 0;
    for (size_t i = list + 1; i < lines.size() && !lines[i].starts_with("\t</"); ++i)
        if (lines[i].starts_with("\t\t<") && !lines[i].starts_with("\t\t</")) ++units;
    return units;
}

// The destination of a source that converts.
inline std::string ConvertedDestination(const Program& program, const std::string& source) {
    Sandbox box;
    WriteBytes(box.Work() / "src.txt", source);
    const Outcome run = box.Run(program.binary, {"src.txt", "out.xml"}, false);
    EXPECT_EQ(run.status, 0) << "the source does not convert:\n" << run.out << run.err;
    return ReadBytes(box.Work() / "out.xml");
}

// The destination of the undamaged sample, converted once per program.
inline std::string ReferenceDestination(const Program& program) {
    static std::map<std::string, std::string> converted;
    if (const auto known = converted.find(program.binary); known != converted.end()) return known->second;
    return converted[program.binary] = ConvertedDestination(program, Join(SampleLines(program)));
}

// The last line of a text that ends in CR LF: a complete destination's closing root element.
inline std::string LastLine(const std::string& text) {
    if (text.size() < 2) return text;
    const size_t start = text.rfind('\n', text.size() - 3);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

inline const std::string kOldDestination = "an earlier destination\r\n";
inline const std::string kCode1 = "Exceptionstd: Fichero de origen no existe";
inline const std::string kCode2 = "Exceptionstd: No es posible abrir el fichero de salida";
inline const std::string kCode3 = "Exceptionstd: Fichero de origen esta vacio";
inline const std::string kCode4 =
    "Exceptionstd: Fichero de origen no es un fichero de texto, o esta corrupto";

// An address space in which a program converts a sample on its own thread, but has no room for the
// stacks of the workers it would start on this machine.
inline constexpr uint64_t kFewThreadsAddressSpace = uint64_t{24000} << 10;

inline std::string RandomBytes(size_t count) {
    std::mt19937 generator(20090318);
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(generator() & 0xFF));
    return bytes;
}

// The report names what went wrong: one of the converters' report lines, not silence.
inline bool NamesAFailure(const std::string& console) {
    return console.find("Exceptionstd: ") != std::string::npos ||
           console.find("Exception: ") != std::string::npos || console.find("Error: ") != std::string::npos ||
           console.find("COM-Error from ") != std::string::npos;
}

// The source after a run, against what it held before.
inline void ExpectSourceAfter(const fs::path& source, const std::string& before, SourceAfter expected) {
    const std::string after = ReadBytes(source);
    switch (expected) {
        case SourceAfter::Unchanged:
            EXPECT_EQ(after, before) << "the source was changed";
            break;
        case SourceAfter::OneBreakAdded:
            EXPECT_EQ(after, before + "\r\n") << "not exactly one line break appended";
            break;
        case SourceAfter::Kept: {
            const bool lacksBreak = !before.empty() && !before.ends_with('\n');
            EXPECT_TRUE(after == before || (lacksBreak && after == before + "\r\n"))
                << "the source was changed beyond one appended line break";
            break;
        }
    }
}

// The rows, over the program's sample: a header line, body lines and a trailer line of 1000 characters.
inline std::vector<Case> Cases(const Program& program) {
    const std::vector<std::string> good = SampleLines(program);
    const std::string goodText = Join(good);
    const size_t last = good.size() - 1;
    const std::string trailerLine = std::to_string(good.size());
    std::vector<Case> cases;
    int64_t sampleUnits = -1;
    if (program.unitType != nullptr)
        sampleUnits = std::ranges::count_if(
            good, [&](const std::string& line) { return line.starts_with(program.unitType); });
    auto with = [&](std::vector<std::string> lines, std::string_view lineEnd = "\r\n") {
        return Join(lines, lineEnd);
    };
    auto damaged = [&](size_t index, size_t column, std::string_view bytes) {
        std::vector<std::string> lines = good;
        lines[index].replace(column, bytes.size(), bytes);
        return Join(lines);
    };

    cases.push_back({.name = "EmptyFile",
                     .source = "",
                     .exit = Exit::Failure,
                     .messages = {kCode3},
                     .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "MissingFile",
                     .source = "",
                     .args = {"missing.txt", "out.xml"},
                     .exit = Exit::Failure,
                     .messages = {kCode4},
                     .noSource = true});
    cases.push_back({.name = "DirectoryAsSource",
                     .source = "",
                     .exit = Exit::Failure,
                     .messages = {kCode4},
                     .sourceIsDirectory = true});
    cases.push_back({.name = "RandomBinaryBytes", .source = RandomBytes(6000)});
    cases.push_back({.name = "NoHeader",
                     .source = with({good.begin() + 1, good.end()}),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: the first line is not a header record (type 01)"},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
    cases.push_back(
        {.name = "NoTrailer", .source = with({good.begin(), good.end() - 1}), .units = sampleUnits});
    {
        std::vector<std::string> lines = good;
        lines.push_back(good[1]);
        cases.push_back({.name = "RecordAfterTheTrailer",
                         .source = with(lines),
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: src.txt: line " + std::to_string(lines.size()) +
                                      " follows the trailer record (type 90) of line " + trailerLine},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true});
    }
    cases.push_back({.name = "EmptyLinesAfterTheTrailer",
                     .source = goodText + "\r\n\r\n",
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true});
    {
        std::vector<std::string> lines = good;
        for (std::string& line : lines) line.resize(100);
        cases.push_back({.name = "LinesOf100Characters",
                         .source = with(lines),
                         .sourceAfter = SourceAfter::Unchanged,
                         .units = sampleUnits});
    }
    {
        std::vector<std::string> lines = good;
        for (size_t i = 1; i < lines.size(); ++i) lines[i] += std::string(300, 'X');
        cases.push_back(
            {.name = "LinesLongerThan1000AfterTheFirst", .source = with(lines), .units = sampleUnits});
    }
    // The multi-line fix-up cuts the text into its 1000-character records again.
    cases.push_back({.name = "RecordsWithoutLineBreaks",
                     .source = with(good, ""),
                     .exit = Exit::Success,
                     .sameAsReference = true});
    // The end of the file ends the last line: a header alone converts as with its line break.
    cases.push_back({.name = "HeaderAloneWithoutLineBreak",
                     .source = good[0],
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsSource = good[0] + "\r\n"});
    cases.push_back({.name = "LfLineEnds",
                     .source = with(good, "\n"),
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true});
    cases.push_back({.name = "CrLineEnds",
                     .source = with(good, "\r"),
                     .exit = Exit::Failure,
                     .messages = {"holds a carriage return inside the record"}});
    cases.push_back(
        {.name = "NulInARecord", .source = damaged(1, 40, std::string_view("\0", 1)), .units = sampleUnits});
    // The record type is named whole in the message, its control bytes escaped.
    cases.push_back({.name = "NulRecordType",
                     .source = damaged(1, 0, std::string_view("\0\0", 2)),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: line 2 (type \\x00\\x00) belongs to no "},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
    cases.push_back({.name = "ControlCharactersInARecord",
                     .source = damaged(1, 40, "\x01\x1B\x0C"),
                     .units = sampleUnits});
    cases.push_back(
        {.name = "TabAndDeleteInARecord", .source = damaged(1, 40, "\t\x7F"), .units = sampleUnits});
    {
        std::string high;
        for (unsigned b = 0x80; b <= 0xFF; ++b) high.push_back(static_cast<char>(b));
        std::vector<std::string> lines = good;
        for (size_t i = 1; i < last; ++i) lines[i].replace(860, 128, high);
        cases.push_back({.name = "HighBytesInRecords", .source = with(lines), .units = sampleUnits});
    }
    cases.push_back({.name = "Utf8ByteOrderMark", .source = "\xEF\xBB\xBF" + goodText, .units = sampleUnits});
    cases.push_back({.name = "CarriageReturnInARecord",
                     .source = damaged(1, 998, "\r"),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: line 2 holds a carriage return inside the record"},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
    // The scan keeps a line's first 1000 bytes, but reads the rest for a carriage return.
    {
        std::vector<std::string> lines = good;
        lines[1] += std::string(500, 'X') + "\r" + std::string(100, 'X');
        cases.push_back(
            {.name = "CarriageReturnPastTheFirst1000Bytes",
             .source = with(lines),
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: src.txt: line 2 holds a carriage return inside the record"},
             .sourceAfter = SourceAfter::Unchanged,
             .destinationKept = true});
    }
    cases.push_back({.name = "DestinationInMissingDirectory",
                     .source = goodText,
                     .args = {"src.txt", "no_such_dir/out.xml"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "DestinationDeviceFull",
                     .source = goodText,
                     .args = {"src.txt", "/dev/full"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "DestinationIsTheSource",
                     .source = goodText,
                     .args = {"src.txt", "src.txt"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    cases.push_back({.name = "DestinationIsTheSourceByAnotherPath",
                     .source = goodText,
                     .args = {"src.txt", "../work/./src.txt"},
                     .exit = Exit::Failure,
                     .messages = {kCode2},
                     .sourceAfter = SourceAfter::Unchanged});
    {
        const std::string unbroken = goodText.substr(0, goodText.size() - 2);
        cases.push_back({.name = "SourceWithoutFinalLineBreak",
                         .source = unbroken,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::OneBreakAdded,
                         .sameAsReference = true});
        cases.push_back({.name = "ReadOnlySourceWithoutFinalLineBreak",
                         .source = unbroken,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .readOnlySource = true});
    }
    // A path that leads to a work file through links, whether the file exists or not, would have the
    // run write through it or empty it.
    for (const std::string& workFile : program.workFiles) {
        std::string tag = workFile;
        for (char& ch : tag)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        cases.push_back({.name = "DestinationLinksTo_" + tag,
                         .source = goodText,
                         .exit = Exit::Failure,
                         .messages = {kCode2},
                         .sourceAfter = SourceAfter::Unchanged,
                         .links = {{"out.xml", workFile}}});
        cases.push_back({.name = "DestinationChainsTo_" + tag,
                         .source = goodText,
                         .exit = Exit::Failure,
                         .messages = {kCode2},
                         .sourceAfter = SourceAfter::Unchanged,
                         .links = {{"here", "."}, {"hop", "here/" + workFile}, {"out.xml", "hop"}}});
        cases.push_back(
            {.name = "SourceLinksTo_" + tag,
             .source = "",
             .args = {"linked.txt", "out.xml"},
             .exit = Exit::Failure,
             .messages = {"Exceptionstd: linked.txt: the source is one of the converter's work files"},
             .noSource = true,
             .links = {{"linked.txt", workFile}}});
    }
    // A source that is no regular file is refused before it is opened: nothing waits on it.
    const struct {
        const char* name;
        std::string path;
        Feed feed;
    } irregular[] = {{"FifoAsSource", "../io/src.fifo", Feed::Fifo},
                     {"PipeAsSource", "/dev/fd/3", Feed::Pipe}};
    for (const auto& [name, path, feed] : irregular)
        cases.push_back({.name = name,
                         .source = goodText,
                         .args = {path, "out.xml"},
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: " + path + ": the source is not a regular file"},
                         .noSource = true,
                         .destinationKept = true,
                         .feed = feed});
    // The console's own file as the destination would get the progress lines in its XML.
    for (const auto& [name, console] : {std::pair{"DestinationIsStandardOutput", "/dev/stdout"},
                                        std::pair{"DestinationIsStandardError", "/dev/stderr"}})
        cases.push_back({.name = name,
                         .source = goodText,
                         .args = {"src.txt", console},
                         .exit = Exit::Failure,
                         .messages = {kCode2},
                         .sourceAfter = SourceAfter::Unchanged});
    for (const auto& [name, console] :
         {std::pair{"ConsoleClosed", Console::Closed}, std::pair{"ConsoleAClosedPipe", Console::ClosedPipe}})
        cases.push_back({.name = name,
                         .source = goodText,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .console = console});
    cases.push_back({.name = "StandardInputFromAFile",
                     .source = goodText,
                     .args = {"/dev/stdin", "out.xml"},
                     .exit = Exit::Success,
                     .sourceAfter = SourceAfter::Unchanged,
                     .sameAsReference = true,
                     .feed = Feed::Stdin});
    // The multi-line fix-up cuts lines of 1001 characters in two: a message names the source's lines.
    {
        std::vector<std::string> lines = good;
        for (std::string& line : lines) line += "X";
        const std::string n = std::to_string(lines.size());
        cases.push_back({.name = "LinesOf1001Characters",
                         .source = with(lines),
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: src.txt: line " + n +
                                      " (piece 2 of 2) follows the trailer "
                                      "record (type 90) of line " +
                                      n + " (piece 1 of 2)"},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true});
        lines.back().pop_back();
        cases.push_back({.name = "LinesOf1001CharactersBeforeTheTrailer",
                         .source = with(lines),
                         .exit = Exit::Failure,
                         .messages = {"Exceptionstd: src.txt: line 1 (piece 2 of 2) (type X) belongs to no "},
                         .sourceAfter = SourceAfter::Unchanged,
                         .destinationKept = true});
    }
    // Threads the machine will not give: the run goes on with those it gives, down to its own.
    // (Not under a sanitizer, which starts threads of its own and reserves far more address space.)
    if (!kSanitizer) {
        cases.push_back({.name = "OneThreadMoreAllowed",
                         .source = goodText,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .oneMoreThread = true});
        cases.push_back({.name = "AddressSpaceForFewThreads",
                         .source = goodText,
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .sameAsReference = true,
                         .addressSpace = kFewThreadsAddressSpace});
    }
    for (Case& c : cases) c.program = &program;
    return cases;
}

// The row's files in the sandbox's working directory, and its run.
inline Outcome LayAndRun(const Case& c, const Sandbox& box) {
    const fs::path source = box.Work() / "src.txt";
    if (c.sourceIsDirectory) {
        fs::create_directory(source);
    } else if (!c.noSource) {
        WriteBytes(source, c.source);
        if (c.nulBytesAfter > 0) fs::resize_file(source, c.source.size() + c.nulBytesAfter);
        if (c.readOnlySource)
            fs::permissions(source, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    if (c.destinationKept) WriteBytes(box.Work() / c.args[1], kOldDestination);
    if (c.feed == Feed::Fifo && mkfifo(box.Fifo().c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo";
    for (const auto& [name, target] : c.links) fs::create_symlink(target, box.Work() / name);
    return box.Run(c.program->binary, c.args, c.readOnlySource,
                   {c.feed, c.source, c.addressSpace, c.oneMoreThread, c.console, c.timeLimit});
}

inline std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "";
    return files;
}

// The console never decides the conversion: without one the run ends as it ends with a captured console,
// and leaves the same files with the same bytes.
inline void CheckWithoutConsole(const Case& c) {
    Case captured = c;
    captured.console = Console::Captured;
    Sandbox referenceBox;
    const Outcome reference = LayAndRun(captured, referenceBox);
    Sandbox box;
    const Outcome run = LayAndRun(c, box);
    ASSERT_TRUE(run.finished) << "still running after " << c.timeLimit.count() << " s";
    ASSERT_FALSE(run.signaled) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, reference.status);
    if (c.exit == Exit::Success) {
        EXPECT_EQ(run.status, 0);
    }
    if (c.exit == Exit::Failure) {
        EXPECT_EQ(run.status, 1);
    }
    const std::map<std::string, std::string> expected = FilesIn(referenceBox.Work());
    const std::map<std::string, std::string> left = FilesIn(box.Work());
    for (const auto& [name, bytes] : expected) {
        const auto found = left.find(name);
        EXPECT_TRUE(found != left.end() && found->second == bytes)
            << name << (found == left.end() ? ": not left" : ": other bytes");
    }
    for (const auto& entry : left)
        EXPECT_TRUE(expected.contains(entry.first)) << entry.first << ": left besides";
}

inline void Check(const Case& c) {
    const Program& program = *c.program;
    if (c.console != Console::Captured) return CheckWithoutConsole(c);
    Sandbox box;
    const fs::path source = box.Work() / "src.txt";
    const Outcome run = LayAndRun(c, box);
    const std::string console = run.out + run.err;
    SCOPED_TRACE("stdout:\n" + run.out + "stderr:\n" + run.err);

    ASSERT_TRUE(run.finished) << "still running after " << c.timeLimit.count() << " s";
    ASSERT_FALSE(run.signaled) << "ended by signal " << run.signal;
    EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == 255) << "exit status " << run.status;
    if (c.exit == Exit::Success) {
        EXPECT_EQ(run.status, 0);
    }
    if (c.exit == Exit::Failure) {
        EXPECT_EQ(run.status, 1);
    }
    for (const std::string& message : c.messages)
        EXPECT_NE(console.find(message), std::string::npos) << message;

    const bool toFile = c.args[1] != "/dev/full";
    const fs::path destination = box.Work() / c.args[1];
    if (run.status == 0) {
        EXPECT_NE(run.out.find(program.closing), std::string::npos);
        ASSERT_TRUE(toFile && fs::is_regular_file(destination)) << "success without a destination";
        const std::string xml = ReadBytes(destination);
        EXPECT_TRUE(WellFormed(destination)) << xml;
        const std::string reference = ReferenceDestination(program);
        EXPECT_EQ(LastLine(xml), LastLine(reference)) << "incomplete destination";
        if (c.sameAsReference) {
            EXPECT_EQ(xml, reference);
        }
        if (c.units >= 0) {
            EXPECT_EQ(UnitsIn(xml), c.units) << "units lost or repeated";
        }
        if (!c.sameAsSource.empty()) {
            EXPECT_EQ(xml, ConvertedDestination(program, c.sameAsSource));
        }
    } else {
        EXPECT_EQ(run.out.find(std::string("\n") + program.closing + "\n"), std::string::npos)
            << "a failed run reports success";
        EXPECT_TRUE(NamesAFailure(console)) << "a failure without a message";
    }

    if (c.destinationKept) {
        EXPECT_EQ(ReadBytes(destination), kOldDestination) << "the destination was touched";
    }

    for (const auto& [name, most] : c.mostBytesLeft) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(box.Work() / name, ec);
        EXPECT_FALSE(ec) << name << " not left";
        if (!ec) {
            EXPECT_LE(size, most) << name;
        }
    }

    if (c.nulBytesAfter > 0) {
        EXPECT_EQ(fs::file_size(source), c.source.size() + c.nulBytesAfter) << "the source was changed";
        std::string start(c.source.size(), '\0');
        std::ifstream(source, std::ios::binary)
            .read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, c.source) << "the source was changed";
    } else if (!c.noSource && !c.sourceIsDirectory) {
        ExpectSourceAfter(source, c.source, c.sourceAfter);
    }
}

}  // namespace bad_input
