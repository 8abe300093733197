#include "converters/common/testing/checks/thread_limits_for_tests.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/text_difference.h"
#include "converters/common/testing/thread_injection/thread_injection_run.h"
#include "platform/testing/files/test_files.h"

namespace thread_limits {

namespace {

namespace fs = std::filesystem;

using child_run::Outcome;

// The groups' source holds three groups, the last of one unit or more.
constexpr int64_t kGroupsUnits = 201;

std::string SourceOf(const Program& program, Source source) {
    const std::string sample = qx_testing::ReadBytes(program.sample);
    if (source != Source::Groups) return sample;
    int64_t units = 0;
    for (size_t at = 0; at != std::string::npos && at < sample.size();) {
        if (sample.compare(at, 2, program.unitType) == 0) ++units;
        at = sample.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    units = std::max<int64_t>(units, 1);
    return source_change::RepeatedBody(sample, static_cast<int>((kGroupsUnits + units - 1) / units));
}

struct Ran {
    Outcome outcome;
    thread_injection::Report report;
    std::optional<std::string> destination;
};

// What is wrong with a run against the clean run; nothing for a run that keeps the promise.
std::optional<std::string> Problem(const Ran& clean, const Ran& ran, const std::string& closing) {
    const Outcome& o = ran.outcome;
    if (!o.finished) return "killed at the time limit";
    if (o.signaled) return "ended by signal " + std::to_string(o.signal) + ", stderr " + o.err;
    if (o.status == 0) {
        std::string found;
        if (ran.destination != clean.destination) found += "exit 0, not the clean run's destination; ";
        if (o.out != clean.outcome.out)
            found += "exit 0, stdout " + qx_testing::FirstDifference(clean.outcome.out, o.out) + "; ";
        if (o.err != clean.outcome.err) found += "exit 0, stderr \"" + qx_testing::Printable(o.err) + "\"";
        return found.empty() ? std::nullopt : std::optional(found);
    }
    const std::string ending =
        "exit " + std::to_string(o.status) + ", stderr \"" + qx_testing::Printable(o.err) + "\"";
    if (o.status != 1) return ending + ": not exit status 1";
    if (o.err.empty()) return ending + ": no message";
    if (o.out.find("\n" + closing + "\n") != std::string::npos)
        return ending + ": the closing line after a failure";
    return std::nullopt;
}

// One run of the program on `source` in a folder laid again for it, over an earlier run's destination.
Ran RunOnce(child_run::Run run, const fs::path& scratch, const std::string& source) {
    const fs::path work = scratch / "work";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::permissions(work, fs::perms::all);
    qx_testing::WriteBytes(work / "src.txt", source);
    qx_testing::WriteBytes(work / "out.xml", bad_input::kOldDestination);
    const fs::path report = scratch / "io" / "report";
    fs::create_directories(report.parent_path());
    fs::remove(report);
    // A run as "nobody" writes them too.
    for (const fs::path& path : {work / "src.txt", work / "out.xml", report.parent_path()})
        fs::permissions(path, fs::perms::others_write | fs::perms::group_write, fs::perm_options::add);
    if (!run.program.empty()) run.args = {"src.txt", "out.xml"};
    run.folder = work;
    run.io = scratch / "io";
    Ran ran{child_run::RunChild(run), thread_injection::ReadReport(report), std::nullopt};
    if (fs::is_regular_file(work / "out.xml")) ran.destination = qx_testing::ReadBytes(work / "out.xml");
    return ran;
}

std::vector<std::pair<std::string, std::string>> Injected(const std::string& library,
                                                          thread_injection::Settings settings,
                                                          const fs::path& scratch) {
    settings.report = scratch / "io" / "report";
    return thread_injection::Environment(library, settings);
}

const char* NameOf(Source source) {
    return source == Source::Groups ? "Groups" : "Sample";
}

const char* NameOf(Mode mode) {
    return mode == Mode::OneCpu ? "OneCpu" : "Free";
}

// A copy of `file` that "nobody" may read and run, in `folder`.
std::string CopyForNobody(const fs::path& file, const fs::path& folder) {
    const fs::path copy = folder / file.filename();
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    using fs::perms;
    fs::permissions(copy, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                              perms::others_exec);
    return copy.string();
}

// The neighbour, under the same process limit as the runs: a user's process limit counts its threads,
// so it starts threads that wait until it ends, until the system refuses one (EAGAIN), then goes on
// taking every one that comes free; now and then it gives one back, for a moment, so that the runs meet
// the refusal at different threads of theirs. Once `stop` stands it ends its threads, and then itself.
child_run::Entry Neighbour(fs::path stop) {
    return {.prepare = [=](const std::vector<std::string>&, const std::function<void()>&) {
        return child_run::Entry::Run([=] {
            struct Taken {
                std::atomic<bool> ended{false};
                std::thread thread;
            };
            std::vector<std::unique_ptr<Taken>> taken;
            const auto giveBack = [&] {
                Taken& last = *taken.back();
                last.ended = true;
                last.ended.notify_one();
                last.thread.join();
                taken.pop_back();
            };
            std::minstd_rand random(static_cast<unsigned>(getpid()));
            const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(4);
            for (uint64_t refused = 0;
                 access(stop.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < end;) {
                auto next = std::make_unique<Taken>();
                try {
                    next->thread = std::thread([&ended = next->ended] { ended.wait(false); });
                    taken.push_back(std::move(next));
                    continue;
                } catch (const std::system_error&) {
                }
                for (uint64_t back = ++refused % 4 == 0 ? random() % 4 : 0; back > 0 && !taken.empty();
                     --back)
                    giveBack();
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
            }
            while (!taken.empty()) giveBack();
            return 0;
        });
    }};
}

// Copies of the program and of the injection library that "nobody" may read and run, in a folder of
// `scratch` that it may reach.
struct ForNobody {
    std::string binary;
    std::string library;
};

ForNobody CopiesForNobody(const Program& program, const fs::path& scratch) {
    using fs::perms;
    fs::permissions(scratch, perms::owner_all | perms::others_read | perms::others_exec | perms::group_read |
                                 perms::group_exec);
    const fs::path programs = scratch / "programs";
    fs::create_directories(programs);
    fs::permissions(programs, perms::owner_all | perms::others_read | perms::others_exec | perms::group_read |
                                  perms::group_exec);
    return {CopyForNobody(program.binary, programs), CopyForNobody(QX_THREAD_INJECTION_LIBRARY, programs)};
}

// Until the neighbour has taken "nobody"'s processes up to `limit`, ten seconds at most.
void WaitUntilTaken(rlim_t limit) {
    const auto full = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (child_run::TasksOf(child_run::kNobody) < static_cast<int64_t>(limit) &&
           std::chrono::steady_clock::now() < full)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

std::vector<Case> Cases(const Program& program) {
    std::vector<Case> cases;
    for (const Source source : {Source::Sample, Source::Groups})
        for (const Mode mode : {Mode::OneCpu, Mode::Free})
            for (const bool lasting : {false, true}) cases.push_back({&program, source, mode, lasting});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(NameOf(info.param.source)) + "_" + NameOf(info.param.mode) +
           (info.param.lasting ? "_FromThenOn" : "_Once");
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << NameOf(c.source) << ", " << NameOf(c.mode) << (c.lasting ? ", from then on" : ", once");
}

void CheckSweep(const Case& c) {
    const Program& program = *c.program;
    const qx_testing::ScratchFolder scratch("qx_thread_sweep");
    const std::string source = SourceOf(program, c.source);
    child_run::Run run{.program = program.binary};
    if (c.mode == Mode::OneCpu) run.cpus = child_run::OneCpu();

    run.timeLimit = std::chrono::seconds(120);
    run.environment = Injected(QX_THREAD_INJECTION_LIBRARY, {}, scratch.path());
    const Ran clean = RunOnce(run, scratch.path(), source);
    ASSERT_TRUE(clean.outcome.finished && !clean.outcome.signaled) << child_run::Ending(clean.outcome);
    ASSERT_EQ(clean.outcome.status, 0) << clean.outcome.out << clean.outcome.err;
    ASSERT_TRUE(clean.report.written) << "the library wrote no report: was it preloaded?";
    ASSERT_TRUE(clean.destination.has_value());
    // On one CPU the scheduler has no worker to start; free, no more than the pipeline's workers.
    if (c.mode == Mode::OneCpu) {
        EXPECT_EQ(clean.report.calls, 0u) << "threads asked for on one CPU";
    }
    EXPECT_LE(clean.report.calls, 3u) << "more threads than the pipeline's workers";
    // A run that waits for ever is told from a slow one by far.
    run.timeLimit = std::max(std::chrono::seconds(20),
                             std::chrono::duration_cast<std::chrono::seconds>(clean.outcome.time * 50));

    std::vector<std::string> problems;
    for (uint64_t n = 1; n <= clean.report.calls + 1; ++n) {
        run.environment =
            Injected(QX_THREAD_INJECTION_LIBRARY, {.call = n, .lasting = c.lasting}, scratch.path());
        const Ran ran = RunOnce(run, scratch.path(), source);
        if (const auto problem = Problem(clean, ran, program.closing))
            problems.push_back("thread " + std::to_string(n) + "/" + std::to_string(clean.report.calls) +
                               " refused: " + *problem);
    }
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

void CheckNeighbour(const Program& program) {
    if (geteuid() != 0) GTEST_SKIP() << "a process limit binds only a user that is not the superuser";
    // A sanitizer's runtime starts threads of its own (a leak check stops the world from one), which the
    // limit refuses as it refuses the run's; under ThreadSanitizer the run takes the scheduler's threads
    // untried (thread_allowance.cpp).
    if (bad_input::kSanitizer) GTEST_SKIP() << "not under a sanitizer";
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    const qx_testing::ScratchFolder scratch("qx_process_limit");
    const ForNobody copies = CopiesForNobody(program, scratch.path());
    const std::string& binary = copies.binary;
    const std::string& library = copies.library;
    const std::string sources[] = {SourceOf(program, Source::Sample), SourceOf(program, Source::Groups)};

    // Each source's clean run, as "nobody" without a limit.
    child_run::Run run{.program = binary, .asNobody = true, .timeLimit = std::chrono::seconds(60)};
    run.environment = Injected(library, {}, scratch.path() / "clean");
    std::vector<Ran> clean;
    for (const std::string& source : sources) {
        clean.push_back(RunOnce(run, scratch.path() / "clean", source));
        ASSERT_EQ(clean.back().outcome.status, 0) << clean.back().outcome.out << clean.back().outcome.err;
    }

    // A limit a little above what "nobody" has now; the neighbour takes the rest, and the runs have the
    // same limit, set as each starts.
    const rlim_t limit = static_cast<rlim_t>(child_run::TasksOf(child_run::kNobody) + 16);
    const fs::path stop = scratch.path() / "stop";
    child_run::Child neighbour({.entry = Neighbour(stop),
                                .folder = scratch.path(),
                                .io = scratch.path() / "neighbour",
                                .processLimit = limit,
                                .asNobody = true,
                                .timeLimit = std::chrono::minutes(5)});
    WaitUntilTaken(limit);

    child_run::Run limited{
        .program = binary, .processLimit = limit, .asNobody = true, .timeLimit = std::chrono::seconds(60)};
    limited.environment = Injected(library, {}, scratch.path() / "runs");
    constexpr int kRuns = 32;
    uint64_t refused = 0;
    std::vector<std::string> problems;
    for (int i = 0; i < kRuns; ++i) {
        const size_t which = static_cast<size_t>(i) % 2;
        const Ran ran = RunOnce(limited, scratch.path() / "runs", sources[which]);
        refused += ran.report.refused;
        if (const auto problem = Problem(clean[which], ran, program.closing))
            problems.push_back("run " + std::to_string(i) + ": " + *problem);
    }
    qx_testing::WriteBytes(stop, "");
    const Outcome ended = neighbour.Finish();
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // Not a neighbour that left room for every thread: some run was refused one.
    EXPECT_GT(refused, 0u) << "no run met a refused thread; the neighbour: " << child_run::Ending(ended)
                           << ended.err;
}

}  // namespace thread_limits
