#pragma once
// Tests only: a run that shares its folder or its destination with another process. The run is held at
// a step of its road (RoadShape::reached) while the other process acts, so that the two meet where the
// test says, never by timing:
//
//   - a second run in the same folder, of the same converter or of another one, started while the first
//     holds its work files (after the source's preparation, the header not mapped yet): it waits for the
//     first and says so, and then each converts exactly as it does alone;
//   - the destination removed, moved, truncated or replaced while the run is held after a group's join:
//     the run stops with "<destination>: the destination changed during the conversion", exit 1;
//   - a second run, from another folder, into the destination the held run writes: it is refused before
//     it writes, and the held run converts as it does alone.
//
// Both roads: the one-thread run, and a free run of small chunks.
//
//   TEST(PadronSharing, ...) { sharing::CheckFolder(PadronConverter(), sample, {QX_PADRON_BIN, sample}); }

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "converters/common/entry/console_entry.h"
#include "converters/common/testing/road_agreement_for_tests.h"
#include "converters/common/testing/source_change_for_tests.h"

namespace sharing {

namespace fs = std::filesystem;
using road_agreement::ReadBytes;
using road_agreement::WriteBytes;

inline const std::string kWaiting = "waiting for the conversion that is using this folder's work files\n";

// How a process ended and what it printed; its files are looked at by the test.
struct Ended {
    int status = -1;  // 128 + n after signal n
    std::string out;
    std::string err;
};

namespace detail {

inline void Capture(const fs::path& io) {
    const int in = open("/dev/null", O_RDONLY);
    const int o = open((io / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open((io / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
}

inline void OneCpu() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) _exit(125);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &cpus)) {
            CPU_ZERO(&cpus);
            CPU_SET(cpu, &cpus);
            break;
        }
    }
    if (sched_setaffinity(0, sizeof cpus, &cpus) != 0) _exit(125);
}

inline int Reap(pid_t pid, int options) {
    int raw = 0;
    pid_t done;
    while ((done = waitpid(pid, &raw, options)) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    if (done == 0) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

inline Ended Collect(int status, const fs::path& io) {
    return {status, ReadBytes(io / "stdout"), ReadBytes(io / "stderr")};
}

}  // namespace detail

// A conversion by the console entry in a child process, working in `folder`, its console captured in
// `io`. Given a step, it stops there the first time it reaches it, until Release.
class HeldRun {
  public:
    HeldRun(const ConverterDescription& converter, const road_agreement::RoadRun& road,
            const fs::path& folder, const fs::path& io, std::vector<std::string> args,
            std::optional<RoadStep> holdAt)
        : io_(io) {
        int reached[2];
        int go[2];
        if (pipe2(reached, O_CLOEXEC) != 0 || pipe2(go, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        fs::create_directories(io);
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (pid_ == 0) {
            close(reached[0]);
            close(go[1]);
            alarm(120);
            detail::Capture(io);
            if (chdir(folder.c_str()) != 0) _exit(126);
            road_agreement::RoadRun held = road;
            if (holdAt) {
                held.shape.reached = [step = *holdAt, reachedFd = reached[1], goFd = go[0]](RoadStep at) {
                    static bool done = false;
                    if (at != step || done) return;
                    done = true;
                    char byte = 1;
                    if (write(reachedFd, &byte, 1) != 1 || read(goFd, &byte, 1) < 0) _exit(123);
                };
            }
            std::optional<oneapi::tbb::global_control> limit;
            if (held.parallelism > 0)
                limit.emplace(oneapi::tbb::global_control::max_allowed_parallelism,
                              static_cast<size_t>(held.parallelism));
            std::string program = "prog";
            std::vector<char*> argv{program.data()};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            int code = 124;
            try {
                code = RunConsoleEntry(static_cast<int>(argv.size() - 1), argv.data(), converter, held.shape);
            } catch (...) {
            }
            std::fflush(nullptr);
            _exit(code & 0xff);
        }
        close(reached[1]);
        close(go[0]);
        reached_ = reached[0];
        go_ = go[1];
    }
    ~HeldRun() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(reached_);
        close(go_);
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    // True once the run stands at its step; false when it ended without reaching it.
    bool WaitUntilHeld() {
        char byte = 0;
        return read(reached_, &byte, 1) == 1;
    }
    void Release() {
        close(go_);
        go_ = -1;
    }
    Ended Finish() {
        Release();
        ended_ = true;
        return detail::Collect(detail::Reap(pid_, 0), io_);
    }

  private:
    fs::path io_;
    pid_t pid_ = -1;
    int reached_ = -1;
    int go_ = -1;
    bool ended_ = false;
};

// A converter's built program and a source it converts.
struct Program {
    const char* binary;
    std::string source;
};

// The program started in `folder` on `source`, into `destination`; held to one CPU when `oneCpu`.
class ProgramRun {
  public:
    ProgramRun(const char* binary, const fs::path& folder, const fs::path& io, const std::string& source,
               const std::string& destination, bool oneCpu)
        : io_(io) {
        fs::create_directories(io);
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (pid_ == 0) {
            alarm(120);
            detail::Capture(io);
            if (oneCpu) detail::OneCpu();
            if (chdir(folder.c_str()) != 0) _exit(126);
            std::string program = binary;
            std::string a = source;
            std::string b = destination;
            char* argv[] = {program.data(), a.data(), b.data(), nullptr};
            execv(program.c_str(), argv);
            _exit(127);
        }
    }
    ~ProgramRun() {
        if (status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // True once the program printed `text` on its standard error (within a minute), false when it ended
    // or took longer.
    bool Printed(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (ReadBytes(io_ / "stderr").find(text) != std::string::npos) return true;
            if ((status_ = detail::Reap(pid_, WNOHANG)) >= 0) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    Ended Finish() {
        if (status_ < 0) status_ = detail::Reap(pid_, 0);
        return detail::Collect(status_, io_);
    }

  private:
    fs::path io_;
    pid_t pid_ = -1;
    int status_ = -1;  // once it ended
};

// The two roads the held run takes, and whether the other program is held to one CPU beside it.
inline std::vector<road_agreement::RoadRun> BothRoads() {
    return source_change::BothRoads();
}

// What a run gives alone in a folder of its own: its ending and its destination.
struct Alone {
    Ended ended;
    std::string destination;
};

inline Alone ConvertAlone(const ConverterDescription& converter, const road_agreement::RoadRun& road,
                          const std::string& source) {
    road_agreement::ScratchFolder scratch;
    fs::create_directories(scratch.path() / "work");
    WriteBytes(scratch.path() / "work" / "a.txt", source);
    HeldRun run(converter, road, scratch.path() / "work", scratch.path() / "io", {"a.txt", "a.xml"},
                std::nullopt);
    return {run.Finish(), ReadBytes(scratch.path() / "work" / "a.xml")};
}

inline Alone ProgramAlone(const Program& program, const std::string& source) {
    road_agreement::ScratchFolder scratch;
    fs::create_directories(scratch.path() / "work");
    WriteBytes(scratch.path() / "work" / "b.txt", source);
    ProgramRun run(program.binary, scratch.path() / "work", scratch.path() / "io", "b.txt", "b.xml", false);
    return {run.Finish(), ReadBytes(scratch.path() / "work" / "b.xml")};
}

inline void ExpectAsAlone(const Ended& ended, const std::string& destination, const Alone& alone,
                          const std::string& who) {
    SCOPED_TRACE(who + ": stdout:\n" + ended.out + "stderr:\n" + ended.err);
    EXPECT_EQ(ended.status, alone.ended.status);
    EXPECT_EQ(ended.out, alone.ended.out);
    EXPECT_TRUE(destination == alone.destination) << "the destination differs from the one it gives alone";
    EXPECT_EQ(alone.ended.status, 0) << "the source does not convert alone";
}

// The held run converts `source`; `other`, started in the same folder while the held run stands after
// its source's preparation, must wait for it, say so once, and then convert its own source: each gives
// what it gives alone. On the source as it is and on its records without line breaks (the multi-line
// fix-up's work file, which every converter shares).
inline void CheckFolder(const ConverterDescription& converter, const std::string& source,
                        const Program& other) {
    for (const bool oneLine : {false, true}) {
        SCOPED_TRACE(oneLine ? "records without line breaks" : "one record a line");
        const std::string mine = oneLine ? source_change::WithoutLineBreaks(source) : source;
        const std::string theirs = oneLine ? source_change::WithoutLineBreaks(other.source) : other.source;
        const Alone otherAlone = ProgramAlone(other, theirs);
        for (const road_agreement::RoadRun& road : BothRoads()) {
            SCOPED_TRACE(road_agreement::Describe(road));
            const Alone alone = ConvertAlone(converter, road, mine);
            road_agreement::ScratchFolder scratch;
            const fs::path work = scratch.path() / "work";
            fs::create_directories(work);
            WriteBytes(work / "a.txt", mine);
            WriteBytes(work / "b.txt", theirs);
            HeldRun held(converter, road, work, scratch.path() / "a", {"a.txt", "a.xml"},
                         RoadStep::SourcePrepared);
            ASSERT_TRUE(held.WaitUntilHeld()) << held.Finish().err;
            ProgramRun second(other.binary, work, scratch.path() / "b", "b.txt", "b.xml",
                              road.parallelism == 1);
            const bool waited = second.Printed(kWaiting);
            held.Release();
            const Ended a = held.Finish();
            const Ended b = second.Finish();
            EXPECT_TRUE(waited) << "the second run did not wait:\n" << b.out << b.err;
            ExpectAsAlone(a, ReadBytes(work / "a.xml"), alone, "the first run");
            EXPECT_EQ(b.err.find(kWaiting), b.err.rfind(kWaiting)) << "said more than once";
            Ended bWithoutWait = b;
            if (const size_t at = b.err.find(kWaiting); at != std::string::npos)
                bWithoutWait.err.erase(at, kWaiting.size());
            ExpectAsAlone(bWithoutWait, ReadBytes(work / "b.xml"), otherAlone, "the second run");
            EXPECT_EQ(bWithoutWait.err, otherAlone.ended.err);
        }
    }
}

// The destination changed while the run stands after its first group's join: the run stops with the
// message and never prints its closing line.
inline void CheckDestinationChanged(const ConverterDescription& converter, const std::string& source) {
    const std::string closing = "\n" + source_change::Narrow(converter.console.closing) + "\n";
    const std::string message = "Exceptionstd: a.xml: the destination changed during the conversion\n";
    const struct {
        const char* name;
        std::function<void(const fs::path& destination)> change;
    } changes[] = {
        {"removed", [](const fs::path& d) { fs::remove(d); }},
        {"moved", [](const fs::path& d) { fs::rename(d, d.parent_path() / "outbox.xml"); }},
        {"truncated", [](const fs::path& d) { fs::resize_file(d, 0); }},
        {"replaced",
         [](const fs::path& d) {
             const std::string bytes = ReadBytes(d);
             WriteBytes(d.parent_path() / "new.xml", bytes);
             fs::rename(d.parent_path() / "new.xml", d);
         }},
    };
    for (const road_agreement::RoadRun& road : BothRoads()) {
        SCOPED_TRACE(road_agreement::Describe(road));
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            road_agreement::ScratchFolder scratch;
            const fs::path work = scratch.path() / "work";
            fs::create_directories(work);
            WriteBytes(work / "a.txt", source);
            HeldRun held(converter, road, work, scratch.path() / "io", {"a.txt", "a.xml"},
                         RoadStep::GroupJoined);
            ASSERT_TRUE(held.WaitUntilHeld()) << held.Finish().err;
            c.change(work / "a.xml");
            const Ended ended = held.Finish();
            EXPECT_EQ(ended.status, 1) << ended.out << ended.err;
            EXPECT_NE(ended.err.find(message), std::string::npos) << ended.err;
            EXPECT_EQ(ended.out.find(closing), std::string::npos)
                << "a changed destination reported converted";
        }
    }
}

// A second run into the destination the held run writes, from a folder of its own: refused before it
// writes, while the held run converts as it does alone.
inline void CheckDestinationShared(const ConverterDescription& converter, const std::string& source,
                                   const Program& other) {
    for (const road_agreement::RoadRun& road : BothRoads()) {
        SCOPED_TRACE(road_agreement::Describe(road));
        const Alone alone = ConvertAlone(converter, road, source);
        road_agreement::ScratchFolder scratch;
        const fs::path destination = scratch.path() / "shared.xml";
        fs::create_directories(scratch.path() / "one");
        fs::create_directories(scratch.path() / "two");
        WriteBytes(scratch.path() / "one" / "a.txt", source);
        WriteBytes(scratch.path() / "two" / "b.txt", other.source);
        HeldRun held(converter, road, scratch.path() / "one", scratch.path() / "a",
                     {"a.txt", destination.string()}, RoadStep::GroupJoined);
        ASSERT_TRUE(held.WaitUntilHeld()) << held.Finish().err;
        const std::string before = ReadBytes(destination);
        ProgramRun second(other.binary, scratch.path() / "two", scratch.path() / "b", "b.txt",
                          destination.string(), road.parallelism == 1);
        const Ended b = second.Finish();
        EXPECT_EQ(b.status, 1) << b.out << b.err;
        EXPECT_NE(b.err.find("Exceptionstd: " + destination.string() +
                             ": the destination is being written by another conversion\n"),
                  std::string::npos)
            << b.err;
        EXPECT_TRUE(ReadBytes(destination) == before) << "the second run touched the destination";
        const Ended a = held.Finish();
        ExpectAsAlone(a, ReadBytes(destination), alone, "the held run");
    }
}

}  // namespace sharing
