#include "converters/common/testing/checks/fault_sweep_for_tests.h"

#include "converters/common/files/folder_lock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "converters/common/files/split_multiline.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/driver_texts.h"
#include "converters/common/testing/fault_injection_run.h"
#include "converters/common/testing/text_difference.h"
#include "platform/testing/files/test_files.h"

namespace fault_sweep {

namespace {

namespace fs = std::filesystem;

using fault_injection::TracedCall;

// One pass of a sweep: the families counted, and how their chosen call fails.
struct Pass {
    std::vector<std::string> families;  // empty: all
    std::string kind;                   // an errno's name, or "short"
    bool lasting = false;
    bool continued = false;  // the program must go on as if nothing happened
};

const std::vector<std::string> kReads = {"read", "pread"};
const std::vector<std::string> kWrites = {"write", "pwrite"};
const std::vector<std::string> kReadsAndWrites = {"read", "pread", "write", "pwrite"};

std::vector<Pass> PassesOf(Sweep sweep) {
    switch (sweep) {
        case Sweep::Errors:
            return {{{}, "EIO"}, {kWrites, "ENOSPC"}, {kWrites, "EFBIG"}};
        case Sweep::Interruptions:
            return {{kReadsAndWrites, "short", false, true}, {kReadsAndWrites, "EINTR", false, true}};
        case Sweep::LastingReads:
            return {{kReads, "EIO", true}};
    }
    return {};
}

// The groups' source holds three groups, the last of one unit or more.
constexpr int64_t kGroupsUnits = 201;
// The failing source's refused record is in the second group, in this unit or the first after it that
// holds a record of its type: the failing-unit search maps two units of the group before it.
constexpr int64_t kFailingUnit = 103;
constexpr int64_t kGroupUnits = 100;

// Calls `take` with the offset of each line of `text` and says where it stopped (npos: at the end).
template <typename Take>
size_t EachLine(const std::string& text, Take take) {
    for (size_t at = 0; at < text.size();) {
        if (!take(at)) return at;
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    return std::string::npos;
}

std::string GroupsOf(const Program& program, const std::string& sample) {
    int64_t units = 0;
    EachLine(sample, [&](size_t at) {
        if (sample.compare(at, 2, program.unitType) == 0) ++units;
        return true;
    });
    EXPECT_GT(units, 0) << "no unit in the sample";
    units = std::max<int64_t>(units, 1);
    return source_change::RepeatedBody(sample, static_cast<int>((kGroupsUnits + units - 1) / units));
}

// The groups' source with letters over a record's numeric columns, as the bad-input table's refused
// unit has them.
std::string FailingOf(const Program& program, std::string groups) {
    int64_t unit = 0;
    const size_t at = EachLine(groups, [&](size_t line) {
        if (groups.compare(line, 2, program.unitType) == 0) ++unit;
        return unit < kFailingUnit || groups.compare(line, 2, program.failingType) != 0;
    });
    const size_t end = at == std::string::npos ? at : groups.find('\n', at);
    EXPECT_TRUE(at != std::string::npos && unit <= 2 * kGroupUnits && end != std::string::npos &&
                at + program.failingColumn + 10 < end)
        << "no record " << program.failingType << " in the second group";
    if (at != std::string::npos && end != std::string::npos && at + program.failingColumn + 10 < end)
        groups.replace(at + program.failingColumn, 10, "ZZZZZZZZZZ");
    return groups;
}

std::string SourceOf(const Program& program, Source source) {
    const std::string sample = qx_testing::ReadBytes(program.sample);
    switch (source) {
        case Source::Sample:
            return sample;
        case Source::Groups:
            return GroupsOf(program, sample);
        case Source::OneLine:
            return source_change::WithoutLineBreaks(sample);
        case Source::Failing:
            return FailingOf(program, GroupsOf(program, sample));
    }
    return sample;
}

bool IsLook(const std::string& family) {
    return family == "stat" || family == "lstat" || family == "fstatat" || family == "statx";
}

bool Every() {
    const char* every = std::getenv("QX_FAULT_SWEEP");
    return every != nullptr && std::string(every) == "every";
}

bool Listed() {
    const char* list = std::getenv("QX_FAULT_SWEEP_LIST");
    return list != nullptr && std::string(list) == "1";
}

// The rounds of a loop that stand for it.
std::set<size_t> Standing(size_t rounds) {
    std::set<size_t> stand;
    if (rounds <= 5) {
        for (size_t i = 0; i < rounds; ++i) stand.insert(i);
    } else {
        stand = {0, 1, rounds / 2, rounds - 2, rounds - 1};
    }
    return stand;
}

// The swept calls among `others` (the calls that are no looks, by index) that stand for their loops'
// rounds, numbered as the pass counts them.
std::vector<uint64_t> StandingForTheLoops(const std::vector<TracedCall>& calls,
                                          const std::vector<size_t>& others,
                                          const std::function<bool(const TracedCall&)>& swept) {
    std::vector<uint64_t> chosen;
    const auto alike = [&](size_t a, size_t b) {
        const TracedCall& x = calls[others[a]];
        const TracedCall& y = calls[others[b]];
        return x.family == y.family && x.path == y.path;
    };
    const auto repeats = [&](size_t at, size_t round, size_t times) {
        for (size_t k = 0; k < round; ++k)
            if (!alike(at + k, at + times * round + k)) return false;
        return true;
    };
    constexpr size_t kLongestRound = 8;
    for (size_t at = 0; at < others.size();) {
        // The shortest round of calls that the next round repeats; a call of its own is a round of one.
        size_t round = 1;
        for (size_t p = 1; p <= kLongestRound && at + 2 * p <= others.size(); ++p) {
            if (repeats(at, p, 1)) {
                round = p;
                break;
            }
        }
        size_t rounds = 1;
        while (at + (rounds + 1) * round <= others.size() && repeats(at, round, rounds)) ++rounds;
        for (const size_t r : Standing(rounds)) {
            for (size_t k = 0; k < round; ++k) {
                const size_t i = others[at + r * round + k];
                if (swept(calls[i])) chosen.push_back(i + 1);
            }
        }
        at += rounds * round;
    }
    return chosen;
}

// The calls each run of a pass fails, numbered as the pass counts them; `swept` says which calls of the
// clean run are failed. Every call, but in a loop's long run of rounds that make the same calls on the
// same files (the 64 KiB reads of the source as it is scanned or its body read, the block writes of the
// destination, the body's copy that reads a piece of the source and writes it tagged), which the program
// makes at successive offsets: there the calls of the first two rounds, the middle one and the last two
// stand for the others (a failure as the loop starts, after it made some progress, and at the end of
// the file, where a read meets it). Without it the groups' source alone would take a converter to some
// nine hundred runs. The looks by name (the stat family), some hundred and fifty a run, are made by a
// few checks again and again (the destination's and the source's identity against each work file's
// name, which looks at the folder too; the source's and the destination's names before the closing
// line): a look at one file, wherever it is, fails as the run starts, once between and at its last. They
// are made on the run's own thread, the same on one CPU and free: only the runs held to one CPU fail
// them (`looks`). Under a sanitizer, whose runs take ten times as long, six of those at most: each
// pass's first call, its last, and calls spread evenly between, so that failure paths still run under
// it in a few seconds a source.
std::vector<uint64_t> Chosen(const std::vector<TracedCall>& calls,
                             const std::function<bool(const TracedCall&)>& swept, bool looks) {
    std::vector<uint64_t> chosen;
    if (Every()) {
        for (uint64_t n = 1; n <= calls.size(); ++n) chosen.push_back(n);
        return chosen;
    }
    std::map<std::pair<std::string, fs::path>, std::vector<uint64_t>> byFile;
    std::vector<size_t> others;  // the calls that are no looks, by index
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!IsLook(calls[i].family))
            others.push_back(i);
        else if (swept(calls[i]))
            byFile[{calls[i].family, calls[i].path}].push_back(i + 1);
    }
    chosen = StandingForTheLoops(calls, others, swept);
    for (const auto& [look, numbers] : byFile) {
        if (!looks) continue;
        for (const size_t i : std::set<size_t>{0, numbers.size() / 2, numbers.size() - 1})
            chosen.push_back(numbers[i]);
    }
    std::ranges::sort(chosen);
    if (bad_input::kSanitizer) {
        constexpr size_t kSanitizerRuns = 6;
        if (chosen.size() > kSanitizerRuns) {
            std::vector<uint64_t> sampled;
            for (size_t i = 0; i < kSanitizerRuns; ++i)
                sampled.push_back(chosen[i * (chosen.size() - 1) / (kSanitizerRuns - 1)]);
            chosen = sampled;
        }
    }
    return chosen;
}

// The counted calls of a pass, among every call the clean run made.
std::vector<TracedCall> CallsOf(const std::vector<TracedCall>& every, const Pass& pass) {
    std::vector<TracedCall> calls;
    for (const TracedCall& call : every)
        if (pass.families.empty() || std::ranges::find(pass.families, call.family) != pass.families.end())
            calls.push_back(call);
    return calls;
}

// What one run ended with.
struct Ran {
    child_run::Outcome outcome;
    fault_injection::Report report;
    std::optional<std::string> destination;
    std::string source;                        // after the run
    std::map<std::string, std::string> files;  // the folder's files but the source, by name
};

// The program's runs on one source in a folder of its own, laid again before each.
class Runs {
  public:
    Runs(const Program& program, std::string source, Mode mode)
        : program_(program), source_(std::move(source)), mode_(mode) {}

    fs::path work() const { return scratch_.path() / "work"; }
    fs::path io() const { return scratch_.path() / "io"; }

    Ran Run(fault_injection::Settings settings, std::chrono::seconds limit) const {
        fs::remove_all(work());
        fs::create_directories(work());
        fs::create_directories(io());
        qx_testing::WriteBytes(work() / "src.txt", source_);
        // An earlier run's destination, which the run empties (ftruncate) before it writes.
        qx_testing::WriteBytes(work() / "out.xml", bad_input::kOldDestination);
        settings.report = io() / "report";
        fs::remove(settings.report);
        if (!settings.trace.empty()) fs::remove(settings.trace);
        child_run::Run run{.program = program_.binary,
                           .args = {"src.txt", "out.xml"},
                           .folder = work(),
                           .io = io(),
                           .timeLimit = limit,
                           .environment = fault_injection::Environment(QX_FAULT_INJECTION_LIBRARY, settings)};
        if (mode_ == Mode::OneCpu) run.cpus = child_run::OneCpu();
        Ran ran{child_run::RunChild(run), fault_injection::ReadReport(settings.report), std::nullopt, "", {}};
        if (fs::is_regular_file(work() / "out.xml"))
            ran.destination = qx_testing::ReadBytes(work() / "out.xml");
        ran.source = qx_testing::ReadBytes(work() / "src.txt");
        for (const fs::directory_entry& entry : fs::directory_iterator(work())) {
            const std::string name = entry.path().filename().string();
            if (name != "src.txt")
                ran.files[name] =
                    entry.is_regular_file() ? qx_testing::ReadBytes(entry.path()) : "(not a file)";
        }
        return ran;
    }

    const std::string& source() const { return source_; }

  private:
    const Program& program_;
    std::string source_;
    Mode mode_;
    qx_testing::ScratchFolder scratch_{"qx_fault_sweep"};
};

// A file's name as the run's messages name it: relative to the folder it ran in.
std::string NameOf(const fs::path& path, const fs::path& work) {
    const std::string relative = path.lexically_relative(work).lexically_normal().string();
    return relative.empty() || relative == "." ? "the folder" : relative;
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '-';
}

// The name stands whole in the text: "temp_padron" is not named by "temp_padron.xml".
bool Names(const std::string& text, const std::string& name) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool before = at == 0 || !IsNamePart(text[at - 1]);
        const size_t after = at + name.size();
        // A sentence's full stop after the name is not part of it.
        const bool ends = after == text.size() || !IsNamePart(text[after]) ||
                          (text[after] == '.' && (after + 1 == text.size() || !IsNamePart(text[after + 1])));
        if (before && ends) return true;
    }
    return false;
}

// A failed call on the source may be told by the driver's code for a source it cannot open or read (4),
// not by code 3's "the source is empty": that is a failed read taken for an empty file.
bool NamesTheFile(const std::string& err, const std::string& file) {
    const auto holds = [&](const char* line) {
        return err.find(qx_testing::WithoutLineBreak(line)) != std::string::npos;
    };
    if (file == "src.txt" && holds(qx_testing::kCode4)) return true;
    if (file == "out.xml" && holds(qx_testing::kCode2)) return true;
    return Names(err, file);
}

constexpr std::string_view kNoLockLine =
    "the folder's work files could not be locked: a conversion run in this folder at the same time would "
    "interfere\n";
constexpr std::string_view kNotRemoved = ": the work file could not be removed: ";
constexpr std::string_view kLockNotRemoved = ": the lock file could not be removed: ";
constexpr std::string_view kCode5 =
    "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n";
constexpr std::string_view kSourceChanged = ": the source changed during the conversion";

std::string Shown(const std::string& text) {
    constexpr size_t kMost = 300;
    const std::string shown = qx_testing::Printable(text.substr(0, kMost));
    return "\"" + shown + (text.size() > kMost ? "...\"" : "\"");
}

// The kinds of file a run makes calls on.
enum class Kind { Source, Destination, WorkFile, FolderLock, Folder };

Kind KindOf(const std::string& file) {
    if (file == "src.txt") return Kind::Source;
    if (file == "out.xml") return Kind::Destination;
    if (file == kFolderLockFile) return Kind::FolderLock;
    if (file == "the folder") return Kind::Folder;
    return Kind::WorkFile;
}

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Source:
            return "the source";
        case Kind::Destination:
            return "the destination";
        case Kind::WorkFile:
            return "a work file";
        case Kind::FolderLock:
            return "the folder's lock";
        case Kind::Folder:
            return "the folder";
    }
    return "";
}

// The failed call, as the run's report gives it.
struct FailedOn {
    std::string file;
    std::string family;
};

// The standard error without the line that says the lock file could not be removed as the run ended.
std::string WithoutLockLeft(const std::string& err) {
    const size_t at = err.find(std::string(kFolderLockFile) + std::string(kLockNotRemoved));
    if (at == std::string::npos || (at > 0 && err[at - 1] != '\n')) return err;
    const size_t end = err.find('\n', at);
    return end == std::string::npos ? err : err.substr(0, at) + err.substr(end + 1);
}

// What differs between a run's console and files and the clean run's, but for what the failed call
// may leave: a work file it could not remove (said on the standard error at the end of a successful
// run, passed over after a failure, which is the one reported), or the folder's lock file, which a run
// that could not lock it leaves, saying so, and one that could not remove it leaves, saying so too.
std::optional<std::string> Unlike(const Ran& clean, const Ran& ran, const FailedOn& failed) {
    std::string found;
    const auto add = [&](const std::string& what) { found += (found.empty() ? "" : "; ") + what; };
    const child_run::Outcome& o = ran.outcome;
    const bool succeeded = clean.outcome.status == 0;
    const Kind kind = KindOf(failed.file);
    const bool removal = failed.family == "unlink" && kind == Kind::WorkFile;
    const bool leaves = (removal || kind == Kind::FolderLock) && ran.files.contains(failed.file) &&
                        !clean.files.contains(failed.file);
    if (o.status != clean.outcome.status) add("exit " + std::to_string(o.status));
    if (o.out != clean.outcome.out) add("stdout " + qx_testing::FirstDifference(clean.outcome.out, o.out));
    // A work file's name taken off before it is made anew may fail and leave nothing: the file is then
    // emptied. One that a successful run leaves at its end is said; after a failure it is passed over.
    const std::string& err = clean.outcome.err;
    const std::string said = err + failed.file + std::string(kNotRemoved);
    const bool told = succeeded && removal && o.err.starts_with(said) && o.err.size() > said.size() + 1 &&
                      o.err.find('\n', said.size()) == o.err.size() - 1;
    const bool unlocked = kind == Kind::FolderLock && o.err == std::string(kNoLockLine) + err;
    const bool lockLeft = kind == Kind::FolderLock && failed.family == "unlink" && o.err != err &&
                          WithoutLockLeft(o.err) == err;
    if (kind == Kind::FolderLock && failed.family == "unlink" && leaves && !lockLeft)
        add(failed.file + " left without a word");
    if (succeeded && removal && leaves && !told)
        add(failed.file + " left without a word");
    else if (o.err != err && !told && !unlocked && !lockLeft)
        add("stderr " + Shown(o.err));
    std::map<std::string, std::string> files = ran.files;
    if (leaves) files.erase(failed.file);
    for (const auto& [name, bytes] : clean.files) {
        const auto it = files.find(name);
        if (it == files.end())
            add(name + " missing");
        else if (it->second != bytes)
            add(name + " " + std::to_string(it->second.size()) + " bytes of " + std::to_string(bytes.size()) +
                ", not the clean run's");
    }
    for (const auto& [name, bytes] : files)
        if (!clean.files.contains(name)) add(name + " left");
    return found.empty() ? std::nullopt : std::optional(found);
}

// What is wrong with a run that failed the call, against the clean run; nothing for a run that keeps
// the promise.
std::optional<std::string> Problem(const Ran& clean, const Ran& ran, const Pass& pass,
                                   const std::string& closing, const FailedOn& failed,
                                   const std::string& original) {
    const child_run::Outcome& o = ran.outcome;
    if (!o.finished) return "killed at the time limit";
    if (o.signaled) return "ended by signal " + std::to_string(o.signal);
    std::string found;
    const auto add = [&](const std::string& what) { found += (found.empty() ? "" : "; ") + what; };
    const bool lacksBreak = !original.empty() && !original.ends_with('\n');
    if (ran.source != original && ran.source != clean.source &&
        !(lacksBreak && ran.source == original + "\r\n"))
        add("the source changed: " + qx_testing::FirstDifference(original, ran.source));
    const size_t cleanBytes = clean.destination ? clean.destination->size() : 0;
    const std::string destination = ran.destination
                                        ? "destination " + std::to_string(ran.destination->size()) +
                                              " bytes of " + std::to_string(cleanBytes)
                                        : "no destination";
    const std::string ending =
        "exit " + std::to_string(o.status) + ", " + destination + ", stderr " + Shown(o.err);
    const std::optional<std::string> unlike = Unlike(clean, ran, failed);
    if (o.status == 0 && clean.outcome.status != 0) {
        add(ending + ": exit 0 over a refused record");
    } else if (o.status == 0 || pass.continued) {
        if (unlike) add(ending + ": not the clean run's: " + *unlike);
    } else if (!unlike) {
        // The failing source's run, which met the refused record as the clean run did.
    } else if (!ran.report.written) {
        add(ending + ": the process did not reach its end (no report)");
    } else if (!ran.report.failed || ran.report.failed->how == "untouched") {
        add(ending + ": no call failed");
    } else {
        if (o.status != 1) add(ending + ": not exit status 1");
        if (o.out.find("\n" + closing + "\n") != std::string::npos) add("the closing line after a failure");
        if (!NamesTheFile(o.err, failed.file)) add(ending + ": the message does not name " + failed.file);
        if (o.err.find(kSourceChanged) != std::string::npos)
            add(ending + ": a failed call taken for a change");
    }
    return found.empty() ? std::nullopt : std::optional(found);
}

const char* NameOf(Source source) {
    switch (source) {
        case Source::Sample:
            return "Sample";
        case Source::Groups:
            return "Groups";
        case Source::OneLine:
            return "OneLine";
        case Source::Failing:
            return "Failing";
    }
    return "";
}

const char* NameOf(Mode mode) {
    return mode == Mode::OneCpu ? "OneCpu" : "Free";
}

const char* NameOf(Sweep sweep) {
    switch (sweep) {
        case Sweep::Errors:
            return "Errors";
        case Sweep::Interruptions:
            return "Interruptions";
        case Sweep::LastingReads:
            return "LastingReads";
    }
    return "";
}

// The clean run ends as its source is meant to, under the library.
void CheckClean(const Case& c, const Ran& clean) {
    const Program& program = *c.program;
    ASSERT_TRUE(clean.outcome.finished && !clean.outcome.signaled) << child_run::Ending(clean.outcome);
    if (c.source == Source::Failing) {
        ASSERT_EQ(clean.outcome.status, 1) << clean.outcome.out << clean.outcome.err;
        ASSERT_TRUE(clean.outcome.out.find("Error detectado en") != std::string::npos) << clean.outcome.out;
        ASSERT_TRUE(clean.outcome.err.ends_with(kCode5)) << clean.outcome.err;
    } else {
        ASSERT_EQ(clean.outcome.status, 0) << clean.outcome.out << clean.outcome.err;
        ASSERT_TRUE(clean.outcome.out.ends_with("\n" + std::string(program.closing) + "\n"))
            << clean.outcome.out;
    }
    ASSERT_TRUE(clean.report.written) << "the library wrote no report: was it preloaded?";
    ASSERT_TRUE(clean.destination.has_value());
}

// Every run calls on the four kinds of file: a library that counts none of them sweeps nothing.
void ExpectEveryKindCalled(const std::vector<TracedCall>& every, const fs::path& work) {
    std::set<Kind> called;
    for (const TracedCall& call : every) called.insert(KindOf(NameOf(call.path, work)));
    for (const Kind kind : {Kind::Source, Kind::Destination, Kind::WorkFile, Kind::FolderLock})
        EXPECT_TRUE(called.contains(kind)) << "the library counted no call on " << NameOf(kind);
}

// The number of the first call of `calls` (made in `work`) that differs from the call of `shared` (made
// in `sharedWork`) at its place, in its family or its file.
uint64_t FirstOwnCall(const std::vector<TracedCall>& calls, const fs::path& work,
                      const std::vector<TracedCall>& shared, const fs::path& sharedWork) {
    uint64_t departs = 1;
    while (departs <= calls.size() && departs <= shared.size() &&
           calls[departs - 1].family == shared[departs - 1].family &&
           NameOf(calls[departs - 1].path, work) == NameOf(shared[departs - 1].path, sharedWork))
        ++departs;
    return departs;
}

// What each run of a case's sweep is held to: its clean run, its calls and which of them it fails.
struct Sweeping {
    const Case& c;
    const Runs& runs;
    const Ran& clean;
    const std::vector<TracedCall>& every;
    std::function<bool(const TracedCall&)> swept;
    std::chrono::seconds limit;
};

// Runs the pass's chosen calls, each failed in a run of its own, and adds what each run broke of the
// promise to `problems`; gives the count of runs.
size_t SweepPass(const Sweeping& sweeping, const Pass& pass, std::vector<std::string>& problems) {
    const Case& c = sweeping.c;
    const Runs& runs = sweeping.runs;
    const Ran& clean = sweeping.clean;
    const std::vector<TracedCall> calls = CallsOf(sweeping.every, pass);
    size_t ran = 0;
    // The kinds of file the pass's chosen calls are on, and those its runs failed a call on.
    std::set<Kind> chosenKinds;
    std::set<Kind> faultedKinds;
    for (const uint64_t n : Chosen(calls, sweeping.swept, c.mode == Mode::OneCpu)) {
        ++ran;
        chosenKinds.insert(KindOf(NameOf(calls[n - 1].path, runs.work())));
        const Ran run =
            runs.Run({.call = n, .families = pass.families, .kind = pass.kind, .lasting = pass.lasting},
                     sweeping.limit);
        // The file the call was on in this run; the clean run's n-th call where the report is missing.
        const FailedOn failed{
            NameOf(run.report.failed ? run.report.failed->path : calls[n - 1].path, runs.work()),
            run.report.failed ? run.report.failed->family : calls[n - 1].family};
        if (run.report.failed && run.report.failed->how != "untouched")
            faultedKinds.insert(KindOf(failed.file));
        const std::string call = "call " + std::to_string(n) + "/" + std::to_string(calls.size()) + " " +
                                 pass.kind + (pass.lasting ? " lasting" : "") + " on " + failed.family +
                                 " of " + failed.file;
        const std::optional<std::string> problem =
            Problem(clean, run, pass, c.program->closing, failed, runs.source());
        if (Listed()) {
            std::cout << "  [" << NameOf(c.source) << " " << NameOf(c.mode) << "] " << call << ": "
                      << child_run::Ending(run.outcome) << ", destination "
                      << (run.destination ? std::to_string(run.destination->size()) : "none") << "/"
                      << clean.destination->size() << ", stderr " << Shown(run.outcome.err)
                      << (problem ? " -- PROBLEM: " + *problem : "") << "\n";
        }
        if (problem) problems.push_back(call + ": " + *problem);
    }
    for (const Kind kind : chosenKinds) {
        if (kind != Kind::Folder && !faultedKinds.contains(kind))
            problems.push_back(pass.kind + " pass: no run failed a call on " + NameOf(kind));
    }
    return ran;
}

// The sweep's failure: how many runs broke the promise, and what, the first sixty told.
void ReportProblems(const std::vector<std::string>& problems, size_t ran, const Ran& clean) {
    constexpr size_t kShown = 60;
    std::string list;
    for (size_t i = 0; i < problems.size() && i < kShown; ++i) list += "\n  " + problems[i];
    if (problems.size() > kShown) list += "\n  ... and " + std::to_string(problems.size() - kShown) + " more";
    ADD_FAILURE() << problems.size() << " of " << ran << " runs that failed a call broke the promise ("
                  << clean.report.calls << " calls in the clean run, destination "
                  << clean.destination->size() << " bytes):" << list;
}

}  // namespace

std::vector<Case> Cases(const Program& program) {
    std::vector<Case> cases;
    for (const Source source : {Source::Sample, Source::Groups, Source::OneLine, Source::Failing}) {
        for (const Mode mode : {Mode::OneCpu, Mode::Free}) {
            // The failure's road is the one-thread road in both modes: once the pipeline stopped at the
            // failing group, the run goes on from there one group after the other. Free, with every call.
            if (source == Source::Failing && mode == Mode::Free && !Every()) continue;
            for (const Sweep sweep : {Sweep::Errors, Sweep::Interruptions, Sweep::LastingReads})
                cases.push_back({&program, source, mode, sweep});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(NameOf(info.param.source)) + "_" + NameOf(info.param.mode) + "_" +
           NameOf(info.param.sweep);
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c.source) << ", " << NameOf(c.mode) << ", " << NameOf(c.sweep);
}

void Check(const Case& c) {
    // The sanitizers' Debug build takes a second a run on the groups' source: there the sample's and the
    // one-line sweeps take the failure paths under it, the groups' (and the failing one's, as large) only
    // with QX_FAULT_SWEEP=every.
    if (bad_input::kSanitizer && (c.source == Source::Groups || c.source == Source::Failing) && !Every())
        GTEST_SKIP() << "the groups' source is not swept under a sanitizer";
    const Program& program = *c.program;
    const Runs runs(program, SourceOf(program, c.source), c.mode);
    const fs::path trace = runs.io() / "trace";

    // The clean run: every call it makes, its destination and console; the failing source's stops at its
    // refused record, with the failing unit's report.
    const Ran clean = runs.Run({.trace = trace}, std::chrono::seconds(120));
    CheckClean(c, clean);
    if (testing::Test::HasFatalFailure()) return;
    const std::vector<TracedCall> every = fault_injection::ReadTrace(trace);
    ASSERT_EQ(every.size(), clean.report.calls);
    ExpectEveryKindCalled(every, runs.work());
    // A run that waits for ever is told from a slow one by far: the clean run took a few hundredths of a
    // second.
    const auto limit = std::max(std::chrono::seconds(20),
                                std::chrono::duration_cast<std::chrono::seconds>(clean.outcome.time * 50));

    // On one line the run is the sample's once the copy is made, but for the file it reads: its calls on
    // the other files are the sample's sweep's. The failing source's run is the groups' source's up to
    // where it meets the refused record (the same calls on the same files): from there on, its calls are
    // its own.
    uint64_t departs = 1;
    if (c.source == Source::Failing) {
        const Runs groups(program, SourceOf(program, Source::Groups), c.mode);
        const fs::path groupsTrace = groups.io() / "trace";
        const Ran groupsRan = groups.Run({.trace = groupsTrace}, std::chrono::seconds(120));
        ASSERT_EQ(groupsRan.outcome.status, 0) << groupsRan.outcome.out << groupsRan.outcome.err;
        departs = FirstOwnCall(every, runs.work(), fault_injection::ReadTrace(groupsTrace), groups.work());
    }
    const auto swept = [&](const TracedCall& call) {
        if (call.number < departs) return false;
        if (c.source != Source::OneLine) return true;
        const std::string name = NameOf(call.path, runs.work());
        return name == "src.txt" || name == kMultilineWorkFile;
    };
    if (Listed() && departs > 1)
        std::cout << "  [" << NameOf(c.source) << " " << NameOf(c.mode)
                  << "] the groups' source's calls up to " << departs - 1 << " of " << every.size()
                  << " left to its sweep\n";
    const Sweeping sweeping{
        .c = c, .runs = runs, .clean = clean, .every = every, .swept = swept, .limit = limit};
    std::vector<std::string> problems;
    size_t ran = 0;
    for (const Pass& pass : PassesOf(c.sweep)) ran += SweepPass(sweeping, pass, problems);
    if (!problems.empty()) ReportProblems(problems, ran, clean);
}

}  // namespace fault_sweep
