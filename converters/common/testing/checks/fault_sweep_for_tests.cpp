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

std::string SourceOf(const Program& program, Source source) {
    const std::string sample = qx_testing::ReadBytes(program.sample);
    switch (source) {
        case Source::Sample:
            return sample;
        case Source::Groups: {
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
        case Source::OneLine:
            return source_change::WithoutLineBreaks(sample);
    }
    return sample;
}

bool Every() {
    const char* every = std::getenv("QX_FAULT_SWEEP");
    return every != nullptr && std::string(every) == "every";
}

bool Listed() {
    const char* list = std::getenv("QX_FAULT_SWEEP_LIST");
    return list != nullptr && std::string(list) == "1";
}

// The calls each run of a pass fails, numbered as the pass counts them; `swept` says which files' calls
// are failed. Every call, but in a stretch of calls of one family on one file (the 64 KiB reads of the
// source as it is scanned or its body read, the block writes of the destination), which the program
// makes in one loop at successive offsets: there the first two, the middle one and the last two stand
// for the others (a failure as the loop starts, after it made some progress, and at the end of the
// file, where a read meets it). Without it the groups' source alone would take a converter to
// some nine hundred runs. Under a sanitizer, whose runs take ten times as long, six of those at most:
// each pass's first call, its last, and calls spread evenly between, so that failure paths still run
// under it in a few seconds a source.
std::vector<uint64_t> Chosen(const std::vector<TracedCall>& calls,
                             const std::function<bool(const fs::path&)>& swept) {
    std::vector<uint64_t> chosen;
    if (Every()) {
        for (uint64_t n = 1; n <= calls.size(); ++n) chosen.push_back(n);
        return chosen;
    }
    for (size_t start = 0; start < calls.size();) {
        size_t end = start + 1;
        while (end < calls.size() && calls[end].family == calls[start].family &&
               calls[end].path == calls[start].path)
            ++end;
        const size_t length = end - start;
        std::set<size_t> stretch;
        if (length <= 5) {
            for (size_t i = 0; i < length; ++i) stretch.insert(i);
        } else {
            stretch = {0, 1, length / 2, length - 2, length - 1};
        }
        if (swept(calls[start].path))
            for (const size_t i : stretch) chosen.push_back(start + i + 1);
        start = end;
    }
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
    std::string source;  // after the run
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
        Ran ran{child_run::RunChild(run), fault_injection::ReadReport(settings.report), std::nullopt, ""};
        if (fs::is_regular_file(work() / "out.xml"))
            ran.destination = qx_testing::ReadBytes(work() / "out.xml");
        ran.source = qx_testing::ReadBytes(work() / "src.txt");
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

std::string Shown(const std::string& text) {
    constexpr size_t kMost = 300;
    const std::string shown = qx_testing::Printable(text.substr(0, kMost));
    return "\"" + shown + (text.size() > kMost ? "...\"" : "\"");
}

// What is wrong with a run that failed the call, against the clean run; nothing for a run that keeps
// the promise.
std::optional<std::string> Problem(const Ran& clean, const Ran& ran, const Pass& pass,
                                   const std::string& closing, const std::string& file,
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
    if (o.status == 0) {
        if (ran.destination != clean.destination) add("exit 0, " + destination + ", not the clean run's");
        if (o.out != clean.outcome.out)
            add("exit 0, stdout " + qx_testing::FirstDifference(clean.outcome.out, o.out));
        // A lock that cannot be had leaves the folder unguarded, and the run says so once.
        const bool unlocked =
            file == kFolderLockFile && o.err == clean.outcome.err + std::string(kNoLockLine);
        // A work file that the run could not remove at its end is said, and the run stays a success.
        const bool notRemoved = o.err == clean.outcome.err + file + ": the work file could not be removed\n";
        if (o.err != clean.outcome.err && !unlocked && !notRemoved) add("exit 0, stderr " + Shown(o.err));
        return found.empty() ? std::nullopt : std::optional(found);
    }
    const std::string ending =
        "exit " + std::to_string(o.status) + ", " + destination + ", stderr " + Shown(o.err);
    if (pass.continued) {
        add(ending + ": a call that is continued failed the run");
    } else if (!ran.report.written) {
        add(ending + ": the process did not reach its end (no report)");
    } else if (!ran.report.failed || ran.report.failed->how == "untouched") {
        add(ending + ": no call failed");
    } else {
        if (o.status != 1) add(ending + ": not exit status 1");
        if (o.out.find("\n" + closing + "\n") != std::string::npos) add("the closing line after a failure");
        if (!NamesTheFile(o.err, file)) add(ending + ": the message does not name " + file);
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

}  // namespace

std::vector<Case> Cases(const Program& program) {
    std::vector<Case> cases;
    for (const Source source : {Source::Sample, Source::Groups, Source::OneLine})
        for (const Mode mode : {Mode::OneCpu, Mode::Free})
            for (const Sweep sweep : {Sweep::Errors, Sweep::Interruptions, Sweep::LastingReads})
                cases.push_back({&program, source, mode, sweep});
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
    // one-line sweeps take the failure paths under it, the groups' only with QX_FAULT_SWEEP=every.
    if (bad_input::kSanitizer && c.source == Source::Groups && !Every())
        GTEST_SKIP() << "the groups' source is not swept under a sanitizer";
    const Program& program = *c.program;
    const Runs runs(program, SourceOf(program, c.source), c.mode);
    const fs::path trace = runs.io() / "trace";

    // The clean run: every call it makes, its destination and console.
    const Ran clean = runs.Run({.trace = trace}, std::chrono::seconds(120));
    ASSERT_TRUE(clean.outcome.finished && !clean.outcome.signaled) << child_run::Ending(clean.outcome);
    ASSERT_EQ(clean.outcome.status, 0) << clean.outcome.out << clean.outcome.err;
    ASSERT_TRUE(clean.outcome.out.ends_with("\n" + std::string(program.closing) + "\n")) << clean.outcome.out;
    ASSERT_TRUE(clean.report.written) << "the library wrote no report: was it preloaded?";
    ASSERT_TRUE(clean.destination.has_value());
    const std::vector<TracedCall> every = fault_injection::ReadTrace(trace);
    ASSERT_EQ(every.size(), clean.report.calls);
    // A run that waits for ever is told from a slow one by far: the clean run took a few hundredths of a
    // second.
    const auto limit = std::max(std::chrono::seconds(20),
                                std::chrono::duration_cast<std::chrono::seconds>(clean.outcome.time * 50));

    // On one line the run is the sample's once the copy is made, but for the file it reads: its calls on
    // the other files are the sample's sweep's.
    const auto swept = [&](const fs::path& path) {
        if (c.source != Source::OneLine) return true;
        const std::string name = NameOf(path, runs.work());
        return name == "src.txt" || name == kMultilineWorkFile;
    };
    std::vector<std::string> problems;
    size_t ran = 0;
    for (const Pass& pass : PassesOf(c.sweep)) {
        const std::vector<TracedCall> calls = CallsOf(every, pass);
        for (const uint64_t n : Chosen(calls, swept)) {
            ++ran;
            const Ran run = runs.Run(
                {.call = n, .families = pass.families, .kind = pass.kind, .lasting = pass.lasting}, limit);
            // The file the call was on in this run; the clean run's n-th call where the report is missing.
            const fs::path path = run.report.failed ? run.report.failed->path : calls[n - 1].path;
            const std::string family = run.report.failed ? run.report.failed->family : calls[n - 1].family;
            const std::string file = NameOf(path, runs.work());
            const std::string call = "call " + std::to_string(n) + "/" + std::to_string(calls.size()) + " " +
                                     pass.kind + (pass.lasting ? " lasting" : "") + " on " + family + " of " +
                                     file;
            const std::optional<std::string> problem =
                Problem(clean, run, pass, program.closing, file, runs.source());
            if (Listed()) {
                std::cout << "  [" << NameOf(c.source) << " " << NameOf(c.mode) << "] " << call << ": "
                          << child_run::Ending(run.outcome) << ", destination "
                          << (run.destination ? std::to_string(run.destination->size()) : "none") << "/"
                          << clean.destination->size() << ", stderr " << Shown(run.outcome.err)
                          << (problem ? " -- PROBLEM: " + *problem : "") << "\n";
            }
            if (problem) problems.push_back(call + ": " + *problem);
        }
    }
    if (!problems.empty()) {
        constexpr size_t kShown = 60;
        std::string list;
        for (size_t i = 0; i < problems.size() && i < kShown; ++i) list += "\n  " + problems[i];
        if (problems.size() > kShown)
            list += "\n  ... and " + std::to_string(problems.size() - kShown) + " more";
        ADD_FAILURE() << problems.size() << " of " << ran << " runs that failed a call broke the promise ("
                      << clean.report.calls << " calls in the clean run, destination "
                      << clean.destination->size() << " bytes):" << list;
    }
}

}  // namespace fault_sweep
