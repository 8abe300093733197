#include "platform/testing/child_run.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/testing/files/test_files.h"

namespace child_run {

std::string Ending(const Outcome& o) {
    if (!o.finished) return "killed at the time limit";
    return o.signaled ? "signal " + std::to_string(o.signal) : "exit status " + std::to_string(o.status);
}

cpu_set_t OneCpu() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpus.empty() ? 0 : cpus[static_cast<size_t>(getpid()) % cpus.size()], &one);
    return one;
}

int64_t TasksOf(uid_t uid) {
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

namespace {

[[noreturn]] void Fail(int code) {
    _exit(code);
}

void SetLimit(int resource, uint64_t value) {
    const rlimit limit{value, value};
    if (setrlimit(resource, &limit) != 0) Fail(126);
}

// What the child runs, made before its limits are set, so that under them only the run allocates: the
// entry's run, or the program's command line.
struct Launch {
    std::function<void()> hold;
    Entry::Run entry;
    std::vector<std::string> args;
    std::vector<char*> argv;
};

void Prepare(Launch& launch, const Run& run, int reachedFd, int goFd) {
    if (!run.program.empty()) {
        launch.args.push_back(run.program);
        launch.args.insert(launch.args.end(), run.args.begin(), run.args.end());
        for (std::string& a : launch.args) launch.argv.push_back(a.data());
        launch.argv.push_back(nullptr);
        return;
    }
    for (const auto& [name, value] : run.environment)
        if (setenv(name.c_str(), value.c_str(), 1) != 0) Fail(126);
    launch.hold = [reachedFd, goFd] {
        static bool done = false;
        if (done) return;
        done = true;
        char byte = 1;
        if (write(reachedFd, &byte, 1) != 1 || read(goFd, &byte, 1) < 0) _exit(123);
    };
    launch.entry = run.entry.prepare(run.args, launch.hold);
}

// In the child, after its descriptors and limits are set: the run's entry.
[[noreturn]] void Enter(Launch& launch) {
    int code = 124;
    try {
        code = launch.entry();
    } catch (...) {
        // Whatever escapes the entry is the test's to see, as an exit status the entry never gives.
        code = 124;
    }
    std::fflush(nullptr);
    _exit(code & 0xff);
}

// A run starts with SIGPIPE and SIGXFSZ at their default disposition and no signal blocked, as a shell
// starts a program: a test process that ignores them (a runner's ignored SIGPIPE) would hide from the
// test that a closed pipe or a file-size limit ends a program that does not ignore them itself. The
// other handlers stay for the console entry run in the child (a sanitizer's, which reports a fault).
void DefaultSignals() {
    for (const int number : {SIGPIPE, SIGXFSZ})
        if (std::signal(number, SIG_DFL) == SIG_ERR) Fail(126);
    sigset_t none;
    sigemptyset(&none);
    if (sigprocmask(SIG_SETMASK, &none, nullptr) != 0) Fail(126);
}

[[noreturn]] void InChild(const Run& run, char* const* envp, rlim_t processes, int pipeRead, int consoleWrite,
                          int reachedFd, int goFd) {
    DefaultSignals();
    if (run.pipeAsDescriptor3 && (pipeRead == 3 ? fcntl(3, F_SETFD, 0) : dup2(pipeRead, 3)) < 0) Fail(126);
    const int in = open(run.input.empty() ? "/dev/null" : run.input.c_str(), O_RDONLY);
    const int o = open((run.io / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open((run.io / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || o < 0 || e < 0) Fail(126);
    if (dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(run.console == Console::Merged ? o : e, 2) < 0) Fail(126);
    for (const int fd : {in, o, e})
        if (fd > 2) close(fd);
    if (run.cpus && sched_setaffinity(0, sizeof *run.cpus, &*run.cpus) != 0) Fail(125);
    // After the CPUs are given: the scheduler takes its parallelism from them.
    Launch launch;
    try {
        Prepare(launch, run, reachedFd, goFd);
    } catch (...) {
        // The test process's memory, not the run's: the run never started.
        Fail(126);
    }
    if (run.addressSpace > 0) SetLimit(RLIMIT_AS, run.addressSpace);
    if (run.dataSegment > 0) SetLimit(RLIMIT_DATA, run.dataSegment);
    if (run.fileBytes > 0) SetLimit(RLIMIT_FSIZE, run.fileBytes);
    if (run.asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) Fail(126);
    // After the change of user: a user over its limit as it changes would have the exec refused, and
    // another test's run as the same user may start between the count and here.
    if (run.moreProcesses >= 0) SetLimit(RLIMIT_NPROC, processes);
    if (run.processLimit > 0) SetLimit(RLIMIT_NPROC, run.processLimit);
    if (chdir(run.folder.c_str()) != 0) Fail(126);
    // Last: the child's own steps above need descriptors of their own. What the test process inherited
    // from its own runner (ctest's pipes) is not the run's, and would take the run's room under the limit.
    if (run.descriptors > 0) {
        if (close_range(run.pipeAsDescriptor3 ? 4 : 3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) Fail(126);
        SetLimit(RLIMIT_NOFILE, run.descriptors);
    }
    if (run.console == Console::Closed) {
        close(0);
        close(1);
        close(2);
    } else if (run.console == Console::ClosedPipe) {
        if (consoleWrite < 0 || dup2(consoleWrite, 1) < 0 || dup2(consoleWrite, 2) < 0) Fail(126);
    }
    if (run.program.empty()) Enter(launch);
    execve(run.program.c_str(), launch.argv.data(), envp);
    Fail(127);
}

// The runs as "nobody" of every test process share that user's tasks: a run held to a count of them takes
// this lock alone, the others together, so that none starts beside it between its count and its end.
int LockNobodysTasks(bool asNobody, bool countsTasks) {
    if (geteuid() != 0 || !(asNobody || countsTasks)) return -1;
    const std::string path = (fs::temp_directory_path() / "qx_testing_nobody.lock").string();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), path);
    while (flock(fd, countsTasks ? LOCK_EX : LOCK_SH) != 0) {
        if (errno != EINTR) {
            close(fd);
            throw std::system_error(errno, std::generic_category(), "flock " + path);
        }
    }
    return fd;
}

// In RunAsUser's child: the function called as `uid`, its result written to `reportFd`.
[[noreturn]] void CallAsUser(uid_t uid, const std::function<std::string()>& function, int otherEnd,
                             int reportFd) {
    close(otherEnd);
    if (setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0) Fail(126);
    std::string result;
    try {
        result = function();
    } catch (...) {
        Fail(124);
    }
    for (size_t done = 0; done < result.size();) {
        const ssize_t n = write(reportFd, result.data() + done, result.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(126);
        done += static_cast<size_t>(n);
    }
    _exit(0);
}

}  // namespace

Child::Child(const Run& run)
    : run_(run), nobodysTasks_(LockNobodysTasks(run.asNobody, run.moreProcesses >= 0)) {
    fs::create_directories(run_.io);
    // The exec'd program's environment, made before the fork: the test's, each variable of the run's set.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        const bool replaced =
            std::ranges::any_of(run_.environment, [&](const auto& set) { return set.first == name; });
        if (!replaced) environment_.emplace_back(variable);
    }
    for (const auto& [name, value] : run_.environment) environment_.push_back(name + "=" + value);
    for (std::string& variable : environment_) envp_.push_back(variable.data());
    envp_.push_back(nullptr);
    // The writer never blocks: what the FIFO or the pipe takes at once is all it is given.
    if (!run_.fifo.empty()) {
        writer_ = open(run_.fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (writer_ >= 0 && !run_.fed.empty()) {
            [[maybe_unused]] const ssize_t written = write(writer_, run_.fed.data(), run_.fed.size());
        }
    }
    if (int ends[2]; run_.pipeAsDescriptor3 && pipe2(ends, O_CLOEXEC) == 0) {
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        if (!run_.fed.empty()) {
            [[maybe_unused]] const ssize_t written = write(ends[1], run_.fed.data(), run_.fed.size());
        }
        close(ends[1]);
        pipeRead_ = ends[0];
    }
    // A reader gone before the run starts: its first console write meets a closed pipe.
    int consolePipe[2] = {-1, -1};
    if (run_.console == Console::ClosedPipe && pipe2(consolePipe, O_CLOEXEC) == 0) close(consolePipe[0]);
    int reached[2] = {-1, -1};
    int go[2] = {-1, -1};
    if (run_.entry.holds && (pipe2(reached, O_CLOEXEC) != 0 || pipe2(go, O_CLOEXEC) != 0))
        throw std::system_error(errno, std::generic_category(), "pipe");
    const rlim_t processes =
        run_.moreProcesses >= 0 ? static_cast<rlim_t>(TasksOf(kNobody) + run_.moreProcesses) : RLIM_INFINITY;
    std::fflush(nullptr);  // nothing buffered is written twice
    pid_ = fork();
    if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid_ == 0) {
        if (run_.entry.holds) {
            close(reached[0]);
            close(go[1]);
        }
        InChild(run_, envp_.data(), processes, pipeRead_, consolePipe[1], reached[1], go[0]);
    }
    started_ = std::chrono::steady_clock::now();
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (consolePipe[1] >= 0) close(consolePipe[1]);
    if (run_.entry.holds) {
        close(reached[1]);
        close(go[0]);
        reached_ = reached[0];
        go_ = go[1];
    }
}

Child::~Child() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (const int fd : {pidFd_, reached_, go_, writer_, pipeRead_, nobodysTasks_})
        if (fd >= 0) close(fd);
}

bool Child::WaitUntilHeld() {
    char byte = 0;
    return reached_ >= 0 && read(reached_, &byte, 1) == 1;
}

void Child::Release() {
    if (go_ >= 0) close(go_);
    go_ = -1;
}

bool Child::Reap(bool wait) {
    if (ended_) return true;
    pid_t done;
    struct rusage usage {};
    while ((done = wait4(pid_, &raw_, wait ? 0 : WNOHANG, &usage)) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "wait4");
    }
    if (done == pid_) peakKilobytes_ = usage.ru_maxrss;
    ended_ = done == pid_;
    if (ended_ && nobodysTasks_ >= 0) close(std::exchange(nobodysTasks_, -1));
    return ended_;
}

bool Child::Printed(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (qx_testing::ReadBytes(run_.io / "stderr").find(text) != std::string::npos) return true;
        if (Reap(false)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

Outcome Child::Finish() {
    Release();
    const auto deadline = started_ + run_.timeLimit;
    while (!Reap(false)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid_, SIGKILL);
            Reap(true);
            killed_ = true;
            break;
        }
        if (pidFd_ >= 0) {
            pollfd ready{pidFd_, POLLIN, 0};
            poll(&ready, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000)));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    const auto ended = std::chrono::steady_clock::now();
    for (int* fd : {&writer_, &pipeRead_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
    Outcome outcome;
    outcome.finished = !killed_;
    outcome.signaled = WIFSIGNALED(raw_);
    outcome.signal = outcome.signaled ? WTERMSIG(raw_) : 0;
    outcome.status = WIFEXITED(raw_) ? WEXITSTATUS(raw_) : 128 + WTERMSIG(raw_);
    outcome.out = qx_testing::ReadBytes(run_.io / "stdout");
    outcome.err = qx_testing::ReadBytes(run_.io / "stderr");
    if (run_.takeFiles) outcome.files = qx_testing::FilesIn(run_.folder);
    outcome.time = std::chrono::duration_cast<std::chrono::milliseconds>(ended - started_);
    outcome.peakKilobytes = peakKilobytes_;
    return outcome;
}

Outcome RunChild(const Run& run) {
    return Child(run).Finish();
}

UserOutcome RunAsUser(uid_t uid, const std::function<std::string()>& function) {
    const int nobodysTasks = LockNobodysTasks(uid == kNobody, false);
    int report[2] = {-1, -1};
    const auto closeAll = [&] {
        for (const int fd : {report[0], report[1], nobodysTasks})
            if (fd >= 0) close(fd);
    };
    const auto fail = [&](const char* what) {
        const int error = errno;
        closeAll();
        throw std::system_error(error, std::generic_category(), what);
    };
    if (pipe2(report, O_CLOEXEC) != 0) fail("pipe");
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) CallAsUser(uid, function, report[0], report[1]);
    close(std::exchange(report[1], -1));
    UserOutcome outcome;
    // To the end before the wait: a result larger than the pipe holds keeps the child writing.
    char buffer[4096];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            outcome.result.append(buffer, static_cast<size_t>(n));
        } else if (errno != EINTR) {
            kill(pid, SIGKILL);
            break;
        }
    }
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0)
        if (errno != EINTR) fail("waitpid");
    closeAll();
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    if (outcome.status != 0) outcome.result.clear();
    return outcome;
}

}  // namespace child_run
