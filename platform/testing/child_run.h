#pragma once
// Tests and fuzz targets only: one run in a child process of its own, described once for every kind of
// test that forks one, at every layer. What runs is a built program (exec'd) or a function in the forked
// child itself (a converter's console entry, say); it works in a folder, its console captured, closed or a
// closed pipe; it may be held to some CPUs, limited (address space, data segment, processes, file size,
// descriptors), run as "nobody", ended at a time limit, or held where its entry says until the test
// releases it. It starts as a shell starts a program: SIGPIPE and SIGXFSZ at their default disposition (the
// test process's are not the program's to inherit), no signal blocked, its environment the test's with
// `environment` set. A function alone may also be called in a child as another user, its string result
// handed back (RunAsUser).

#include <sched.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace child_run {

namespace fs = std::filesystem;

// Where the run's standard streams go.
enum class Console {
    Captured,    // standard output and error into io/stdout and io/stderr
    Merged,      // both into io/stdout, in the order written
    Closed,      // descriptors 0, 1 and 2 closed
    ClosedPipe,  // standard output and error into a pipe whose reader is gone
};

// What runs in the forked child in place of a program, given the run's arguments; what it returns is the
// exit status. With `holds`, it is handed `hold`, which stops the run the first time it is called, until
// Child::Release.
struct Entry {
    // Called in the child before its limits are set, so that under them only the run allocates: makes
    // what the run then calls, with the arguments after the program's name and what holds it.
    using Run = std::function<int()>;
    std::function<Run(const std::vector<std::string>& args, const std::function<void()>& hold)> prepare = {};
    bool holds = false;
};

struct Run {
    // A program to exec; without one, `entry`.
    std::string program = {};
    Entry entry = {};
    std::vector<std::string> args = {};  // after the program's name
    fs::path folder = {};                // the run's current folder
    fs::path io = {};                    // where the console is captured
    fs::path input = {};                 // the standard input's file; empty: /dev/null
    // A FIFO at this path with a writer that never closes, given `fed`: a program that reads it to its
    // end waits for ever.
    fs::path fifo = {};
    // The read end of a pipe as descriptor 3, given `fed` and closed (a shell's "<(...)").
    bool pipeAsDescriptor3 = false;
    std::string fed = {};  // what the FIFO or the pipe takes at once
    Console console = Console::Captured;
    uint64_t addressSpace = 0;  // RLIMIT_AS in bytes; 0: as it is
    uint64_t dataSegment = 0;   // RLIMIT_DATA in bytes; 0: as it is
    // RLIMIT_NPROC: the tasks that run as "nobody" as the run starts, and this many more; -1: as it is.
    int64_t moreProcesses = -1;
    // RLIMIT_NPROC as it is given, for a run beside others of its user that share the count; 0: as it is.
    uint64_t processLimit = 0;
    // RLIMIT_FSIZE: a write past it fails with EFBIG, as on a full disk, for a program that ignores
    // SIGXFSZ as the converters do (by default the signal ends it); 0: no limit
    uint64_t fileBytes = 0;
    // RLIMIT_NOFILE: the run opens no descriptor of this number or above; 0: as it is
    uint64_t descriptors = 0;
    bool asNobody = false;               // when the test runs as the superuser, the run is "nobody"'s
    std::optional<cpu_set_t> cpus = {};  // the CPUs it may use; none: the test process's
    std::chrono::seconds timeLimit{300};
    bool takeFiles = false;  // the outcome holds the folder's files (FilesIn)
    // Variables set in the run's environment (e.g. LD_PRELOAD), over the ones it inherits.
    std::vector<std::pair<std::string, std::string>> environment = {};
};

struct Outcome {
    bool finished = false;  // false: killed at the time limit
    bool signaled = false;
    int signal = 0;
    int status = -1;  // the exit status as the shell sees it: 128 + n after signal n
    std::string out;
    std::string err;
    std::map<std::string, std::string> files;  // with Run::takeFiles
    std::chrono::milliseconds time{0};
    int64_t peakKilobytes = 0;  // the run's largest resident memory
};

// "exit status N", "signal N" or "killed at the time limit".
std::string Ending(const Outcome& outcome);

// One of the CPUs the test process may use; which one varies by process, so that tests run side by side
// do not all queue on the same CPU.
cpu_set_t OneCpu();

// The tasks (processes and threads) that run as `uid` now: a process limit counts them all.
int64_t TasksOf(uid_t uid);

inline constexpr uid_t kNobody = 65534;

// A started run; ended by SIGKILL if it is destroyed before Finish.
class Child {
  public:
    explicit Child(const Run& run);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // True once the run stands at its step; false when it ended without reaching it.
    bool WaitUntilHeld();
    void Release();
    // True once the run printed `text` on its captured standard error (within a minute), false when it
    // ended or took longer.
    bool Printed(const std::string& text);
    // Waits for the end (killing the run at its time limit) and takes what it gave.
    Outcome Finish();

  private:
    bool Reap(bool wait);

    Run run_;
    std::vector<std::string> environment_;  // "NAME=value", the exec'd program's whole environment
    std::vector<char*> envp_;
    pid_t pid_ = -1;
    int pidFd_ = -1;
    int reached_ = -1;
    int go_ = -1;
    int writer_ = -1;    // the FIFO's
    int pipeRead_ = -1;  // the read end given as descriptor 3
    int nobodysTasks_;   // the lock of the runs as "nobody", until the run ends
    std::chrono::steady_clock::time_point started_;
    int raw_ = 0;
    bool ended_ = false;
    bool killed_ = false;
    int64_t peakKilobytes_ = 0;
};

// Starts the run and waits for its end.
Outcome RunChild(const Run& run);

// What a function run as another user gave.
struct UserOutcome {
    std::string result;  // what the function returned; empty when it did not return
    int status = -1;     // the child's exit status as the shell sees it: 0 once the function returned
};

// Calls `function` in a forked child of its own as `uid` (its group and user, real, effective and saved,
// set to `uid`) and hands its result back through a pipe: what the function finds as that user, not as the
// test. Status 126: the user could not be taken (the test is not the superuser) or the result not handed
// back; 124: an exception escaped the function; 128 + n after signal n. Only the string comes back: what
// the function changes in memory stays in the child.
UserOutcome RunAsUser(uid_t uid, const std::function<std::string()>& function);

}  // namespace child_run
