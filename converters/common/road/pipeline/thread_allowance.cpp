#include "converters/common/road/pipeline/thread_allowance.h"

#include "converters/common/road/pipeline/scheduler_handover.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

namespace {

// A probe thread stays until it is cancelled (pause is a cancellation point), so that every one
// started stands beside the others; it holds nothing, so cancelling it leaves nothing behind.
void* StayUntilCancelled(void*) {
    for (;;) pause();
}

// Whether the process can map `bytes` more of address space now.
bool RoomFor(std::size_t bytes) {
    void* const room = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    ::munmap(room, bytes);
    return true;
}

#ifndef QX_THREAD_SANITIZER
// Each of `threads` tasks waits until all of them run at once, which takes as many of the scheduler's
// threads, each in a slot of the arena: its workers have started by then. A worker that does not come
// within a second is not waited for. Each task first hands a task of its own to its slot, which makes
// the slot's storage for tasks then, not as a later pipeline first needs it.
void StartWorkers(oneapi::tbb::task_arena& arena, int threads) {
    std::mutex mutex;
    std::condition_variable allRunning;
    int running = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    arena.execute(Scheduled([&] {
        oneapi::tbb::parallel_for(
            0, threads,
            [&](int) {
                // Isolated: the wait runs nothing but its own task, no other of the tasks above.
                oneapi::tbb::this_task_arena::isolate([] {
                    oneapi::tbb::task_group own;
                    own.run([] {});
                    own.wait();
                });
                std::unique_lock lock(mutex);
                if (++running == threads) allRunning.notify_all();
                allRunning.wait_until(lock, deadline, [&] { return running == threads; });
            },
            oneapi::tbb::simple_partitioner());
    }));
}
#endif

}  // namespace

int StartableThreads(int count, std::size_t stackSize, std::size_t headroom) {
    pthread_attr_t attributes;
    if (count <= 0 || pthread_attr_init(&attributes) != 0) return 0;
    std::vector<pthread_t> started;
    started.reserve(static_cast<std::size_t>(count));  // nothing to allocate while probe threads stand
    std::size_t stack = 0;
    if ((stackSize == 0 || pthread_attr_setstacksize(&attributes, stackSize) == 0) &&
        pthread_attr_getstacksize(&attributes, &stack) == 0) {
        for (int i = 0; i < count; ++i) {
            pthread_t thread;
            if (!RoomFor(stack + headroom) ||
                pthread_create(&thread, &attributes, StayUntilCancelled, nullptr) != 0)
                break;
            started.push_back(thread);
        }
    }
    pthread_attr_destroy(&attributes);
    for (const pthread_t thread : started) pthread_cancel(thread);
    for (const pthread_t thread : started) pthread_join(thread, nullptr);
    return static_cast<int>(started.size());
}

ThreadAllowance::ThreadAllowance(int wanted) {
    using oneapi::tbb::global_control;
#ifdef QX_THREAD_SANITIZER
    // ThreadSanitizer refuses a thread started in a child forked from a process with threads, and the
    // road's tests fork theirs from one: under it the run takes the scheduler's own limit untried.
    threads_ = std::max(wanted, 1);
#else
    if (wanted > 1) {
#if TBB_INTERFACE_VERSION >= 12060
        scheduler_.emplace(oneapi::tbb::attach());
#endif
        // The scheduler's own state first, this thread's included: it takes nothing then from the room
        // the probe finds.
        oneapi::tbb::task_arena(1).execute([] {});
        const auto stackSize = global_control::active_value(global_control::thread_stack_size);
        threads_ = 1 + StartableThreads(wanted - 1, stackSize, kWorkerHeadroom);
    }
#endif
    limit_.emplace(global_control::max_allowed_parallelism, static_cast<std::size_t>(threads_));
    arena_.emplace(threads_);
    arena_->initialize();
#ifndef QX_THREAD_SANITIZER
    if (threads_ > 1) StartWorkers(*arena_, threads_);
#endif
}

ThreadAllowance::~ThreadAllowance() {
    // The workers end with the run, before its limit is lifted: lifted over an arena that still asks for
    // workers, it would have the scheduler start more, and one that cannot start would end the process
    // here. Where they cannot end (another thread still uses the scheduler), the limit goes all the same.
    arena_.reset();
#if TBB_INTERFACE_VERSION >= 12060
    if (scheduler_) oneapi::tbb::finalize(*scheduler_, std::nothrow);
#endif
}
