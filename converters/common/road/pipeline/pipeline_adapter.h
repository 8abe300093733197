#pragma once
// The road's three stages as one oneTBB pipeline, shaped as its examples shape one: a serial stage that
// reads items in order, a parallel one that works on them, a serial one that takes them in order, and
// at most twice as many items as the arena has threads in flight. The adapter alone holds the slots the
// items travel in, the flag that stops the reading once the last stage says so, and the hand-overs that
// tell ThreadSanitizer where an item or a serial stage's state passes from one of the scheduler's
// threads to another.
//
// Nothing the scheduler does on its own threads needs memory the road could not give: a stage passes
// the next one the address of its item's slot, which the scheduler carries as it is (a value it would
// allocate room for at every stage), and a stage's failure is carried by the adapter, not the scheduler
// (which would allocate for it on the thread that met it, and end the process on a worker that has
// nothing left: the failure is often the want of memory itself).
//
//   RunPipeline<Chunk>(arena, read, map, join);
//   // read.Next() -> std::shared_ptr<Chunk> (null: no more), map.Map(Chunk&), join.Take(Chunk&) -> bool

#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "converters/common/road/pipeline/scheduler_handover.h"

template <class Item, class Read, class Map, class Take>
void RunPipeline(oneapi::tbb::task_arena& arena, Read& read, Map& map, Take& take) {
    using Ref = std::shared_ptr<Item>;
    const auto tokens = static_cast<std::size_t>(2 * arena.max_concurrency());
    // The slots are taken in turn: of as many as there are items in flight, the next one is always free,
    // as the last stage ends the items in order.
    std::vector<Ref> slots(tokens);
    std::size_t nextSlot = 0;  // the reading stage's
    // Raised by the last stage: the reading stops, and what is still on its way is dropped.
    std::atomic<bool> stopped{false};
    // A stage's failure stops the pipeline as the last stage stops it, and passes on once it has ended.
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto fail = [&] {
        {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
        stopped.store(true, std::memory_order_release);
    };

    // Each stage's call takes over its item's slot from the stage before, and a serial stage its own
    // state from its call before.
    const auto readItem = [&](oneapi::tbb::flow_control& control) -> Ref* {
        const HandOverGuard readState(&read);
        Ref* const slot = &slots[nextSlot];
        nextSlot = (nextSlot + 1) % tokens;
        TakeOver(slot);
        try {
            if (!stopped.load(std::memory_order_acquire)) *slot = read.Next();
        } catch (...) {
            fail();  // passes on once the pipeline has ended
        }
        if (!*slot) {
            control.stop();
            return nullptr;
        }
        HandOver(slot->get());
        HandOver(slot);
        return slot;
    };
    const auto mapItem = [&](Ref* slot) -> Ref* {
        TakeOver(slot);
        {
            const HandOverGuard itemState(slot->get());
            try {
                if (!stopped.load(std::memory_order_acquire)) map.Map(**slot);
            } catch (...) {
                fail();  // passes on once the pipeline has ended
            }
        }
        HandOver(slot);
        return slot;
    };
    const auto takeItem = [&](Ref* slot) {
        TakeOver(slot);
        const Ref item = std::move(*slot);
        HandOver(slot);
        TakeOver(item.get());
        const HandOverGuard takeState(&take);
        try {
            if (!stopped.load(std::memory_order_relaxed) && !take.Take(*item))
                stopped.store(true, std::memory_order_release);
        } catch (...) {
            fail();  // passes on once the pipeline has ended
        }
    };
    // The arena's function may run on one of the scheduler's threads.
    HandOver(&arena);
    arena.execute(Scheduled([&] {
        const HandOverGuard inArena(&arena);
        // The serial stages' first calls go on from here, and this thread from their last ones.
        HandOver(&read);
        HandOver(&take);
        oneapi::tbb::parallel_pipeline(
            tokens,
            oneapi::tbb::make_filter<void, Ref*>(oneapi::tbb::filter_mode::serial_in_order,
                                                 Scheduled(readItem)) &
                oneapi::tbb::make_filter<Ref*, Ref*>(oneapi::tbb::filter_mode::parallel, Scheduled(mapItem)) &
                oneapi::tbb::make_filter<Ref*, void>(oneapi::tbb::filter_mode::serial_in_order,
                                                     Scheduled(takeItem)));
        TakeOver(&read);
        TakeOver(&take);
    }));
    TakeOver(&arena);
    if (failure) std::rethrow_exception(failure);
}
