#include "platform/threads/per_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> ended{0};

struct Counted {
    int uses = 0;
    ~Counted() { ++ended; }
};

// Each thread has its own object from its first use on, the same at every later use, and the object
// ends with its thread.
TEST(PerThread, EachThreadKeepsItsOwnUntilItEnds) {
    static platform::PerThread<Counted> perThread;
    EXPECT_EQ(perThread.Find(), nullptr);
    Counted& mine = perThread.Get();
    ++mine.uses;
    EXPECT_EQ(&perThread.Get(), &mine);
    EXPECT_EQ(perThread.Find(), &mine);

    const int before = ended.load();
    const Counted* theirs = nullptr;
    std::thread other([&] {
        EXPECT_EQ(perThread.Find(), nullptr);
        theirs = &perThread.Get();
        EXPECT_EQ(theirs->uses, 0);
    });
    other.join();
    EXPECT_NE(theirs, &mine);
    EXPECT_EQ(ended.load(), before + 1);
    EXPECT_EQ(perThread.Get().uses, 1);
}

}  // namespace
