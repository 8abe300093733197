#pragma once
// The road's three stages as one oneTBB pipeline, shaped as its examples shape one: a serial stage that
// reads items in order, a parallel one that works on them, a serial one that takes them in order, and
// at most twice as many items as the arena has threads in flight. An arena of one thread is not entered:
// the stages run on the calling thread, an item read once the one before it is taken, as the pipeline
// runs them with one item in flight.
//
// Nothing the scheduler does on its own threads needs memory the road could not give: a stage passes
// the next one the address of its item's slot, which the scheduler carries as it is (a value it would
// allocate room for at every stage); the reading and the working stages never throw, their failures
// travel with their items; and the last stage's failure is kept here, not by the scheduler (which would
// allocate for it on the thread that met it, and end the process on a worker that has nothing left: the
// failure is often the want of memory itself). The last stage stops the pipeline through the
// scheduler's own cancellation: what is still on its way is dropped, and nothing more is read.
//
//   RunPipeline<Chunk>(arena, read, map, take);
//   // read.Next() -> std::shared_ptr<Chunk> (null: no more), map.Map(Chunk&),
//   // take.Take(Chunk&, const PipelineStop&)

#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "converters/common/road/pipeline/scheduler_handover.h"

// Stops the pipeline from its last stage.
class PipelineStop {
  public:
    // On one thread there is no scheduler to tell: the loop reads nothing more.
    PipelineStop() = default;
    explicit PipelineStop(oneapi::tbb::task_group_context& context) : context_(&context) {}
    void operator()() const {
        stopped_.store(true, std::memory_order_relaxed);
        if (context_ != nullptr) context_->cancel_group_execution();
    }
    // Read once the pipeline has ended.
    bool Stopped() const { return stopped_.load(std::memory_order_relaxed); }

  private:
    oneapi::tbb::task_group_context* context_ = nullptr;
    mutable std::atomic<bool> stopped_{false};  // by the last stage, which alone calls it
};

// The three stages on the calling thread, one item after the other: what the pipeline does with one
// token, with nothing of the scheduler's made or entered, so that a run on one thread holds the same
// memory whatever the machine's CPUs (the scheduler sizes its state for a thread by their count).
template <class Item, class Read, class Map, class Take>
void RunOnThisThread(Read& read, Map& map, Take& take) {
    const PipelineStop stop;
    while (!stop.Stopped()) {
        const std::shared_ptr<Item> item = read.Next();
        if (!item) return;
        map.Map(*item);
        take.Take(*item, stop);
    }
}

// Returns once every item read is taken, or the pipeline is stopped; a failure of `take` stops it and is
// rethrown here once it has ended. A pipeline that the scheduler stopped on its own, having kept nothing
// of why (a failure in one of its tasks, with no memory left to keep it), is a want of memory: items it
// dropped were never taken.
template <class Item, class Read, class Map, class Take>
void RunPipeline(oneapi::tbb::task_arena& arena, Read& read, Map& map, Take& take) {
    using Ref = std::shared_ptr<Item>;
    namespace tbb = oneapi::tbb;
    const auto threads = static_cast<std::size_t>(arena.max_concurrency());
    if (threads <= 1) return RunOnThisThread<Item>(read, map, take);
    const std::size_t tokens = 2 * threads;
    // The slots are taken in turn: of as many as there are items in flight, the next one is always free,
    // as the last stage ends the items in order.
    std::vector<Ref> slots(tokens);
    std::size_t nextSlot = 0;  // the reading stage's
    std::exception_ptr failure;
    bool dropped = false;  // the scheduler stopped the pipeline on its own

    const auto readItem = [&](tbb::flow_control& control) -> Ref* {
        Ref* const slot = &slots[nextSlot];
        nextSlot = (nextSlot + 1) % tokens;
        TakeOver(slot);
        *slot = read.Next();
        if (*slot) return slot;
        control.stop();
        return nullptr;
    };
    const auto mapItem = [&](Ref* slot) -> Ref* {
        map.Map(**slot);
        return slot;
    };
    HandOver(&arena);
    arena.execute(Scheduled(
        [&] {
            tbb::task_group_context context;
            const PipelineStop stop(context);
            const auto takeItem = [&](Ref* slot) {
                const Ref item = std::move(*slot);
                try {
                    take.Take(*item, stop);
                } catch (...) {
                    failure = std::current_exception();
                    stop();
                }
            };
            HandOver(&read);
            HandOver(&take);
            tbb::parallel_pipeline(
                tokens,
                tbb::make_filter<void, Ref*>(tbb::filter_mode::serial_in_order, Scheduled(readItem, &read)) &
                    tbb::make_filter<Ref*, Ref*>(tbb::filter_mode::parallel, Scheduled(mapItem)) &
                    tbb::make_filter<Ref*, void>(tbb::filter_mode::serial_in_order,
                                                 Scheduled(takeItem, &take)),
                context);
            dropped = context.is_group_execution_cancelled() && !stop.Stopped();
            TakeOver(&read);
            TakeOver(&take);
            // The items a stop left on their way end here.
            for (Ref& slot : slots) TakeOver(&slot);
        },
        &arena));
    TakeOver(&arena);
    if (failure) std::rethrow_exception(failure);
    if (dropped) throw std::bad_alloc();
}
