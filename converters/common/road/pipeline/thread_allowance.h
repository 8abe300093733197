#pragma once
// The threads a run may have the scheduler start. oneTBB starts its workers when work first asks for
// them, on threads of its own, and a worker it cannot start (the process's address space or its user's
// process count used up) ends the process there: so the run starts each worker it wants first, with the
// scheduler's stack size, and holds the scheduler to those that started. A worker that cannot allocate
// its own state as it starts ends the process too: so the scheduler starts them then and there, before
// the run holds memory of its own, and keeps them for the run. With none, the road runs on the run's own
// thread alone, which needs no worker.

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/version.h>

#include <cstddef>
#include <optional>

class ThreadAllowance {
  public:
    // At most `wanted` threads, the run's own counted.
    explicit ThreadAllowance(int wanted);
    ~ThreadAllowance();
    ThreadAllowance(const ThreadAllowance&) = delete;
    ThreadAllowance& operator=(const ThreadAllowance&) = delete;

    // The arena of the run's pipelines, of the threads allowed, in which the workers started: each slot's
    // own storage is made then, not as a later pipeline first runs on it.
    oneapi::tbb::task_arena& Arena() { return *arena_; }

  private:
    int threads_ = 1;
#if TBB_INTERFACE_VERSION >= 12060
    // With the workers this run started. (A oneTBB before 2021.6 cannot wait for its workers: there they
    // stay after the run, as they always did.)
    std::optional<oneapi::tbb::task_scheduler_handle> scheduler_;
#endif
    std::optional<oneapi::tbb::global_control> limit_;
    std::optional<oneapi::tbb::task_arena> arena_;
};

// Address space left free beside the workers' stacks, for what the scheduler and its workers allocate as
// they start: the scalable allocator maps its memory a megabyte at a time.
inline constexpr std::size_t kWorkerHeadroom = std::size_t{2} << 20;

// How many of `count` threads of `stackSize` bytes of stack the process can have running at once, each
// started only where `headroom` bytes of address space stay free beside it.
int StartableThreads(int count, std::size_t stackSize, std::size_t headroom);
