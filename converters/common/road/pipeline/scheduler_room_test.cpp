// The scheduler's room on its own: a slot of the pipelines' arena that no thread comes to while the room
// is taken is not used where an allocation can fail, and the pipelines convert all the same.

#include "converters/common/road/pipeline/scheduler_room.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "converters/common/road/pipeline/pipeline_adapter.h"

namespace {

namespace tbb = oneapi::tbb;
using Clock = std::chrono::steady_clock;

// The slots that threads take in an arena, from when it is watched on.
class SlotsTaken : public tbb::task_scheduler_observer {
  public:
    explicit SlotsTaken(tbb::task_arena& arena) : task_scheduler_observer(arena) { observe(true); }
    ~SlotsTaken() override { observe(false); }
    void on_scheduler_entry(bool) override {
        const std::lock_guard<std::mutex> lock(mutex_);
        slots_.insert(tbb::this_task_arena::current_thread_index());
    }
    // Those taken since the last call.
    std::set<int> Take() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(slots_, {});
    }

  private:
    std::mutex mutex_;
    std::set<int> slots_;
};

// A worker of the scheduler's held in an arena of its own until let go: one that comes to the pipelines'
// arena only after the room was taken, as a worker held in the thread allowance's wait or late on a busy
// machine does.
class HeldWorker {
  public:
    HeldWorker() {
        arena_.enqueue([gate = gate_] {
            gate->store(1);
            gate->notify_all();
            for (int now = gate->load(); now < 2; now = gate->load()) gate->wait(now);
        });
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (gate_->load() == 0 && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HeldWorker() { LetGo(); }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

    bool Held() const { return gate_->load() == 1; }
    void LetGo() {
        gate_->store(2);
        gate_->notify_all();
    }

  private:
    std::shared_ptr<std::atomic<int>> gate_ = std::make_shared<std::atomic<int>>(0);
    tbb::task_arena arena_{2};
};

struct Item {
    int number = 0;
};

struct Numbers {
    int count = 0;
    int next = 0;
    std::shared_ptr<Item> Next() { return next < count ? std::make_shared<Item>(Item{next++}) : nullptr; }
};

// Each item waits, up to a while from the pipeline's start, until every thread the arena can have maps one
// beside it: every worker then takes a slot of the arena, the one that came late too.
struct Crowd {
    explicit Crowd(int threads) : threads(threads) {}
    void Map(Item&) {
        inside.fetch_add(1);
        while (inside.load() < threads && Clock::now() < until) std::this_thread::yield();
        inside.fetch_sub(1);
    }
    const int threads;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(500);
    std::atomic<int> inside{0};
};

struct Taken {
    std::vector<int> numbers;
    void Take(Item& item, const PipelineStop&) { numbers.push_back(item.number); }
};

TEST(SchedulerRoomTest, ASlotNoThreadReachesInTheWhileIsNotUsedWhereAnAllocationCanFail) {
#ifdef QX_THREAD_SANITIZER
    GTEST_SKIP() << "under ThreadSanitizer the room gives no pools";
#endif
    constexpr int kSlots = 4;
    constexpr int kItems = 64;
    struct Case {
        const char* name;
        bool allocationsCanFail;
    };
    const Case cases[] = {{"an allocation can fail", true}, {"no allocation fails", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three workers: one held elsewhere as the room is taken, so that a slot of the four is reached
        // by none.
        const tbb::global_control workers(tbb::global_control::max_allowed_parallelism, kSlots);
        HeldWorker late;
        ASSERT_TRUE(late.Held()) << "no worker came to hold";
        tbb::task_arena pipelines(kSlots);
        tbb::task_arena oneThread(1);
        SlotsTaken slots(pipelines);
        tbb::task_arena& used = TakeSchedulerRoom(pipelines, oneThread, c.allocationsCanFail);
        const std::set<int> reached = slots.Take();
        ASSERT_LT(reached.size(), std::size_t{kSlots}) << "the held worker reached the room";
        late.LetGo();

        Numbers read{.count = kItems};
        Crowd map(used.max_concurrency());
        Taken take;
        RunPipeline<Item>(used, read, map, take);
        std::vector<int> all(kItems);
        for (int i = 0; i < kItems; ++i) all[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(take.numbers, all);
        if (c.allocationsCanFail) {
            for (const int slot : slots.Take())
                EXPECT_TRUE(reached.contains(slot)) << "slot " << slot << " was used without its pool";
        } else {
            EXPECT_EQ(&used, &pipelines) << "without a bound the pipelines' arena is used as it is";
        }
    }
}

}  // namespace
