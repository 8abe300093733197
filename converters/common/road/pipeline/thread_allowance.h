#pragma once
// The threads a run may have the scheduler start. oneTBB starts its workers when work first asks for
// them, on threads of its own, and a worker it cannot start (the process's address space or its user's
// process count used up) ends the process there: so the run starts each worker it wants first, with the
// scheduler's stack size, and holds the scheduler to those that started. With none, the road runs on the
// run's own thread alone, which needs no worker.

#include <oneapi/tbb/global_control.h>

#include <cstddef>
#include <optional>

class ThreadAllowance {
  public:
    // At most `wanted` threads, the run's own counted.
    explicit ThreadAllowance(int wanted);
    ThreadAllowance(const ThreadAllowance&) = delete;
    ThreadAllowance& operator=(const ThreadAllowance&) = delete;

    int Threads() const { return threads_; }

  private:
    int threads_ = 1;
    std::optional<oneapi::tbb::global_control> limit_;
};

// How many of `count` threads of `stackSize` bytes of stack the process can have running at once.
int StartableThreads(int count, std::size_t stackSize);
