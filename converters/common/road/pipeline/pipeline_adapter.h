#pragma once
// The road's three stages as one oneTBB pipeline, shaped as its examples shape one: a serial stage that
// reads items in order, a parallel one that works on them, a serial one that takes them in order, and
// at most twice as many items as threads in flight. The adapter alone holds the arena, the flag that
// stops the reading once the last stage says so, and the hand-overs that tell ThreadSanitizer where an
// item or a serial stage's state passes from one of the scheduler's threads to another.
//
//   RunPipeline<Chunk>(threads, read, map, join);
//   // read.Next() -> std::shared_ptr<Chunk> (null: no more), map.Map(Chunk&), join.Take(Chunk&) -> bool

#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

#include "converters/common/road/pipeline/scheduler_handover.h"

template <class Item, class Read, class Map, class Take>
void RunPipeline(int threads, Read& read, Map& map, Take& take) {
    using Ref = std::shared_ptr<Item>;
    // Raised by the last stage: the reading stops, and what is still on its way is dropped.
    std::atomic<bool> stopped{false};

    // Each stage's call takes over its item from the stage before, and a serial stage its own state
    // from its call before. An item passes in the pipeline's own storage in between.
    using Passed = HandedOver<Ref>;
    const auto readItem = [&](oneapi::tbb::flow_control& control) -> Passed {
        const HandOverGuard readState(&read);
        Ref item = stopped.load(std::memory_order_acquire) ? nullptr : read.Next();
        if (!item) control.stop();
        if (item) HandOver(item.get());
        return item;
    };
    const auto mapItem = [&](Passed passed) -> Passed {
        Ref item = std::move(passed);
        const HandOverGuard itemState(item.get());
        if (!stopped.load(std::memory_order_acquire)) map.Map(*item);
        return item;
    };
    const auto takeItem = [&](Passed passed) {
        const Ref item = std::move(passed);
        TakeOver(item.get());
        const HandOverGuard takeState(&take);
        if (!stopped.load(std::memory_order_relaxed) && !take.Take(*item))
            stopped.store(true, std::memory_order_release);
    };
    oneapi::tbb::task_arena arena(threads);
    // The arena's function may run on one of the scheduler's threads.
    HandOver(&arena);
    arena.execute(Scheduled([&] {
        const HandOverGuard inArena(&arena);
        // The serial stages' first calls go on from here, and this thread from their last ones.
        HandOver(&read);
        HandOver(&take);
        oneapi::tbb::parallel_pipeline(
            static_cast<size_t>(2 * threads),
            oneapi::tbb::make_filter<void, Passed>(oneapi::tbb::filter_mode::serial_in_order,
                                                   Scheduled(readItem)) &
                oneapi::tbb::make_filter<Passed, Passed>(oneapi::tbb::filter_mode::parallel,
                                                         Scheduled(mapItem)) &
                oneapi::tbb::make_filter<Passed, void>(oneapi::tbb::filter_mode::serial_in_order,
                                                       Scheduled(takeItem)));
        TakeOver(&read);
        TakeOver(&take);
        // The items' tokens went back to the scheduler's allocator, which may give their storage to
        // this thread next.
        TakeOverEnded<Ref>();
    }));
    TakeOver(&arena);
}
