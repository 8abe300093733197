#include "converters/common/road/pipeline/scheduler_room.h"

#include "converters/common/road/pipeline/scheduler_handover.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_group.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#ifndef QX_THREAD_SANITIZER
namespace {

// Long enough for a started worker to come on a busy machine; a slot none came to by then gets its pool
// from the first task put there, if it is ever used (scheduler_room.h).
constexpr std::chrono::milliseconds kWhileForThreads{20};

// Each slot of `pipelines` that a thread comes to within the while its task pool, as the thread puts a
// task there; whether every slot got one.
bool GivePools(oneapi::tbb::task_arena& pipelines) {
    namespace tbb = oneapi::tbb;
    const int slots = pipelines.max_concurrency();
    std::vector<std::atomic<bool>> given(static_cast<std::size_t>(slots));
    std::atomic<int> came{0};
    const auto until = std::chrono::steady_clock::now() + kWhileForThreads;
    pipelines.execute(Scheduled([&] {
        // One piece for each slot, so that each thread that comes finds one.
        tbb::parallel_for(
            tbb::blocked_range<int>(0, slots, 1), Scheduled([&](const tbb::blocked_range<int>&) {
                const int slot = tbb::this_task_arena::current_thread_index();
                if (slot >= 0 && slot < slots && !given[static_cast<std::size_t>(slot)].exchange(true)) {
                    tbb::task_group put;
                    put.run([] {});
                    put.wait();
                    came.fetch_add(1);
                }
                while (came.load() < slots && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
            }),
            tbb::simple_partitioner());
    }));
    return came.load() == slots;
}

}  // namespace
#endif

oneapi::tbb::task_arena& TakeSchedulerRoom(oneapi::tbb::task_arena& pipelines,
                                           oneapi::tbb::task_arena& oneThread,
                                           [[maybe_unused]] bool allocationsCanFail) {
    // Not under ThreadSanitizer, which sees no hand-over in oneTBB's header code and never runs under an
    // address-space limit: there the pipelines' first tasks make the pools. On one thread a pipeline
    // enters no arena.
#ifndef QX_THREAD_SANITIZER
    if (pipelines.max_concurrency() > 1 && !GivePools(pipelines) && allocationsCanFail) return oneThread;
#endif
    return pipelines;
}
