#pragma once
// The threads a run has of the scheduler. oneTBB starts a worker where work first asks for one: on the
// thread that raised the demand, or on a worker it just started, which starts more. A thread the machine
// refuses there (its user's processes or the address space used up, at any moment: a neighbour may take
// them) throws: on a worker that ends the process, and on the thread that asked it leaves that arena's
// next change of demand waiting for ever. So the run has the scheduler start its workers on the run's
// own thread, one at a time, once the scan has passed and before the pipelines hold anything: each start
// is one worker's demand of
// an arena of its own, which the run's thread raises, so that a refused start is met and caught there.
// Each started worker is held in its arena until the last start, so that each next demand starts another.
// The scheduler is then held to the workers that started, which never end before the run does, so that
// it never starts another; the run takes what it got and never waits for a worker to come. After a
// refused start the scheduler's state about the refused arena is not sound: the run goes on its own
// thread alone, which asks the scheduler for nothing more, and leaves the scheduler as it stands.
//
// A worker that cannot allocate its own state as it starts, or later, ends the process with the memory
// message. So where an allocation can fail (memory_bound.h) the run takes workers only as far as the room
// it finds then holds, in one probe, beside what its own thread may take: each worker's stack and what a
// worker takes as it maps; short of one worker's room it asks for none, and converts on its own thread as
// the run held to one core does, so that its workers never make it fail where that run converts.
//
// Checked with oneTBB 2021.8 (Debian 12's), on which the thread and allocation sweeps run. What the
// above relies on there: thread_monitor::launch throws std::runtime_error ("pthread_create has failed")
// at the first pthread_create refused, on the thread that called market::adjust_demand, through the
// server's adjust_job_count_estimate; and market::adjust_demand waits for the arena's demand epoch
// (my_adjust_demand_current_epoch) before it asks, which that throw leaves unadvanced, so that the
// refused arena's next change of demand never returns. Later releases were read, not run (Debian 12
// has none): from 2021.9 launch tries a refused pthread_create 20 times, 1 to 19 ms apart, before it
// throws, so that a start is refused only where the machine keeps refusing and costs up to about 0.2 s;
// from 2021.11 threading_control::adjust_demand waits on no demand epoch, so that a refused arena no
// longer hangs the next demand, and the run's own thread alone is then merely the safe course.

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/version.h>

#include <cstddef>
#include <memory>
#include <optional>

#include "converters/common/road/pipeline/memory_bound.h"

class ThreadAllowance {
  public:
    // At most `wanted` threads, the run's own counted. `room`, where an allocation can fail: what the
    // run takes from here on, on its own thread and on each worker.
    explicit ThreadAllowance(int wanted, std::optional<RunRoom> room = std::nullopt);
    ~ThreadAllowance();
    ThreadAllowance(const ThreadAllowance&) = delete;
    ThreadAllowance& operator=(const ThreadAllowance&) = delete;

    // The arena of the run's pipelines: the run's thread and the workers that started.
    oneapi::tbb::task_arena& Arena() { return *arena_; }

  private:
    struct Starts;

    // Up to `count` workers started, one at a time, and the scheduler held to those that started; after
    // a refused start, the run's thread alone.
    void StartWorkers(int count);
    // Each start's arena and its demand of one worker, until a start is refused; gives the threads the
    // starts made.
    int AskForWorkers(int count);
    // The scheduler held to the workers that started, and those that came let go of their arenas; one
    // that did not come by then is held to the run's end.
    void LetTheWorkersGo(int made);

    int threads_ = 1;
    bool refused_ = false;  // a start was refused: the scheduler is left as it stands
#if TBB_INTERFACE_VERSION >= 12060
    // With the workers this run started. (A oneTBB before 2021.6 cannot wait for its workers: there they
    // stay after the run, as they always did.)
    std::optional<oneapi::tbb::task_scheduler_handle> scheduler_;
#endif
    std::unique_ptr<Starts> starts_;
    std::optional<oneapi::tbb::global_control> limit_;
    std::optional<oneapi::tbb::task_arena> arena_;
};

// Room left free beside a worker's stack, for what the scheduler and the worker allocate as it starts:
// the scalable allocator maps its memory a megabyte at a time. (The allocator's blocks that a worker
// holds for itself as it maps are counted in its mapping room, measured on a thread that holds its own.)
inline constexpr std::size_t kWorkerHeadroom = std::size_t{2} << 20;

// The workers, up to `count`, that the room left holds beside the run's own room: each its stack, its
// headroom and what it maps. One probe: the room for them all, made and let go.
int WorkersTheRoomHolds(int count, const RunRoom& room);
