#include "converters/common/road/pipeline/thread_allowance.h"

#include "converters/common/files/kernel_proc.h"
#include "converters/common/road/pipeline/memory_bound.h"
#include "converters/common/road/pipeline/scheduler_handover.h"

#include <fcntl.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Where one start's worker stands, as its task and its arena tell it.
enum Stand : int {
    kAsked,  // the worker was asked for, its task not begun
    kHeld,   // the task began, on the worker, and holds it
    kLate,   // the run went on before the task began: the task holds its worker to the run's end
    kDone,   // the task ended after the run let it go
    kGone,   // the worker left the arena after its task: the arena's demand is back to none
};

// What the holding tasks and the run's thread share. The tasks may outlive the run's allowance (one in
// the arena whose start was refused may never run), so each holds it.
struct Gate {
    explicit Gate(int starts) : stands(static_cast<std::size_t>(starts)) {}
    // 0: hold, 1: the workers that came go, 2: every worker goes (the run ends)
    std::atomic<int> phase{0};
    std::atomic<int> came{0};  // the tasks begun
    std::vector<std::atomic<int>> stands;
};

// The threads of the process now, as the system counts them; -1 where it cannot be read.
int ThreadsOfTheProcess() {
    const int fd = OpenInProc("self", "stat", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    char text[1024];
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0) return -1;
    text[got] = '\0';
    // The 20th field, the 18th after the command's name, which ends at the last ')'.
    const char* at = std::strrchr(text, ')');
    for (int field = 2; at != nullptr && field < 20; ++field) at = std::strchr(at + 1, ' ');
    return at != nullptr ? std::atoi(at + 1) : -1;
}

void WaitWhile(const std::atomic<int>& value, int seen) {
    for (int now = value.load(); now == seen; now = value.load()) value.wait(now);
}

void Raise(std::atomic<int>& value, int to) {
    value.store(to);
    value.notify_all();
}

// A worker leaves a start's arena once the arena has no work, and only then, as it found it so: the
// arena's demand is given back by then, on the worker's thread.
class LeaveWatch : public oneapi::tbb::task_scheduler_observer {
  public:
    LeaveWatch(oneapi::tbb::task_arena& arena, Gate& gate, int start)
        : task_scheduler_observer(arena), gate_(gate), start_(start) {
        observe(true);
    }
    ~LeaveWatch() override { observe(false); }

    void on_scheduler_exit(bool isWorker) override {
        if (!isWorker) return;
        std::atomic<int>& stand = gate_.stands[static_cast<std::size_t>(start_)];
        int done = kDone;
        if (stand.compare_exchange_strong(done, kGone)) stand.notify_all();
    }

  private:
    Gate& gate_;
    int start_;
};

// Holds its worker as the gate says: one that came before the run went on until the run goes on, one
// that came later until the run ends.
void Hold(const std::shared_ptr<Gate>& gate, int start) {
    std::atomic<int>& stand = gate->stands[static_cast<std::size_t>(start)];
    int asked = kAsked;
    const bool inTime = stand.compare_exchange_strong(asked, kHeld);
    gate->came.fetch_add(1);
    gate->came.notify_all();
    const int until = inTime ? 1 : 2;
    for (int phase = gate->phase.load(); phase < until; phase = gate->phase.load()) gate->phase.wait(phase);
    if (inTime) Raise(stand, kDone);
}

// What a run leaves to the scheduler after a refused start, never ended: kept where it can still be
// found (a leak checker's roots), for as long as the process lasts.
struct LeftToTheScheduler {
    std::unique_ptr<oneapi::tbb::task_arena> arena;
    std::shared_ptr<Gate> gate;
#if TBB_INTERFACE_VERSION >= 12060
    std::optional<oneapi::tbb::task_scheduler_handle> scheduler;
#endif
    const void* starts = nullptr;  // the start-up's other arenas and their watches, as they stand
    LeftToTheScheduler* next = nullptr;
};

std::atomic<LeftToTheScheduler*> leftToTheScheduler{nullptr};

}  // namespace

// The arenas of the start-up, each of one worker's slot beside a thread of the run's that never enters
// it, and what their tasks share.
struct ThreadAllowance::Starts {
    explicit Starts(int count) : gate(std::make_shared<Gate>(count)) {}
    std::shared_ptr<Gate> gate;
    std::vector<std::unique_ptr<oneapi::tbb::task_arena>> arenas;
    std::vector<std::unique_ptr<LeaveWatch>> watches;
    std::unique_ptr<oneapi::tbb::task_arena> refused;  // the arena whose start was refused
};

int WorkersTheRoomHolds(int count, const RunRoom& room) {
    using oneapi::tbb::global_control;
    const std::size_t worker = SaturatedSum(
        global_control::active_value(global_control::thread_stack_size) + kWorkerHeadroom, room.mapping);
    for (int workers = count; workers > 0; --workers) {
        const auto each = static_cast<std::size_t>(workers);
        const std::size_t all =
            worker > static_cast<std::size_t>(-1) / each ? static_cast<std::size_t>(-1) : worker * each;
        if (RoomToTake(SaturatedSum(room.own, all))) return workers;
    }
    return 0;
}

ThreadAllowance::ThreadAllowance(int wanted, std::optional<RunRoom> room) {
    using oneapi::tbb::global_control;
#ifdef QX_THREAD_SANITIZER
    // ThreadSanitizer refuses a thread started in a child forked from a process with threads, and the
    // road's tests fork theirs from one: under it the run takes the scheduler's own limit untried.
    (void)room;
    threads_ = std::max(wanted, 1);
#else
    // Decided before the scheduler is asked for anything: a run the room leaves on its own thread is the
    // run held to one core, which asks for no worker at all.
    if (wanted > 1 && room) wanted = 1 + WorkersTheRoomHolds(wanted - 1, *room);
    if (wanted > 1) StartWorkers(wanted - 1);
#endif
    if (!limit_ && !refused_)
        limit_.emplace(global_control::max_allowed_parallelism, static_cast<std::size_t>(threads_));
    arena_.emplace(threads_);
    // An arena of one thread is never entered: its pipelines run on the run's thread alone.
    if (threads_ > 1) arena_->initialize();
}

void ThreadAllowance::StartWorkers(int count) {
#if TBB_INTERFACE_VERSION >= 12060
    scheduler_.emplace(oneapi::tbb::attach());
#endif
    // The scheduler's own state first, this thread's included: each start then makes a worker alone.
    oneapi::tbb::task_arena(1).execute([] {});
    starts_ = std::make_unique<Starts>(count);
    const int made = AskForWorkers(count);
    if (refused_) {
        threads_ = 1;
        Raise(starts_->gate->phase, 2);
    } else {
        LetTheWorkersGo(made);
    }
}

int ThreadAllowance::AskForWorkers(int count) {
    Starts& starts = *starts_;
    const std::shared_ptr<Gate>& gate = starts.gate;
    int made = 0;  // the threads the starts made, each a worker on its way to an arena of the start-up
    for (int start = 0; start < count; ++start) {
        auto arena = std::make_unique<oneapi::tbb::task_arena>(2);
        try {
            arena->initialize();
            starts.watches.push_back(std::make_unique<LeaveWatch>(*arena, *gate, start));
            // The arena's demand of one worker, raised here: the scheduler starts it on this thread
            // (or wakes one it has, which may be a worker of the process this one was forked from).
            const int before = ThreadsOfTheProcess();
            arena->enqueue([gate, start] { Hold(gate, start); });
            const int after = ThreadsOfTheProcess();
            if (before >= 0 && after > before) made += after - before;
        } catch (...) {
            // The refused arena stays as the scheduler left it, and so does the scheduler.
            starts.refused = std::move(arena);
            refused_ = true;
            break;
        }
        starts.arenas.push_back(std::move(arena));
        ++threads_;
    }
    return made;
}

void ThreadAllowance::LetTheWorkersGo(int made) {
    using oneapi::tbb::global_control;
    Starts& starts = *starts_;
    const std::shared_ptr<Gate>& gate = starts.gate;
    // A worker goes on once its arena has given its demand back, before the run's pipelines raise
    // theirs: a demand given back late, as another is raised, would be counted once too often, and the
    // scheduler would start a worker more. A thread the starts made is on its way and comes (the second
    // allowed is for a process where other threads come and go); one that did not come by then (one
    // woken that is not there) is held to the run's end, its arena's demand standing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (gate->came.load() < made && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    std::vector<bool> came(starts.arenas.size());
    for (std::size_t start = 0; start < came.size(); ++start) {
        int asked = kAsked;
        came[start] = !gate->stands[start].compare_exchange_strong(asked, kLate);
    }
    limit_.emplace(global_control::max_allowed_parallelism, static_cast<std::size_t>(threads_));
    Raise(gate->phase, 1);
    for (std::size_t start = 0; start < came.size(); ++start) {
        if (!came[start]) continue;
        std::atomic<int>& stand = gate->stands[start];
        WaitWhile(stand, kHeld);
        WaitWhile(stand, kDone);
    }
}

ThreadAllowance::~ThreadAllowance() {
    if (starts_) Raise(starts_->gate->phase, 2);
    arena_.reset();
    if (refused_) {
        // Nothing is given back, nor waited for: the scheduler's state about the refused arena would
        // have a worker, or this thread, wait for ever.
        auto* const left = new LeftToTheScheduler;
        left->arena = std::move(starts_->refused);
        left->gate = starts_->gate;
#if TBB_INTERFACE_VERSION >= 12060
        left->scheduler = std::move(scheduler_);
        scheduler_.reset();
#endif
        // Nor are the other arenas of the start-up ended, nor their watches let go: each would be a call
        // into the scheduler's state.
        left->starts = starts_.release();
        left->next = leftToTheScheduler.exchange(left);
        return;
    }
    // The workers end with the run, before its limit is lifted: lifted over an arena that still asks for
    // workers, it would have the scheduler start more, and one that cannot start would end the process
    // here. Where they cannot end (another thread still uses the scheduler), the limit goes all the same.
    starts_.reset();
#if TBB_INTERFACE_VERSION >= 12060
    if (scheduler_) oneapi::tbb::finalize(*scheduler_, std::nothrow);
#endif
}
