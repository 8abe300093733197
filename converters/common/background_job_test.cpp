/*
 * Checks the order, failure and shutdown rules of BackgroundJob with real threads. Short sleeps
 * hold a piece back so that the test's thread reaches its next call first. Results are read after
 * Wait or after the job's destructor, either of which returns only once the pieces given have
 * ended, so plain variables written by a piece can be read there without a lock.
 */
#include "converters/common/background_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BackgroundJob, WaitReturnsAfterTheWorkAndRaisesItsFailureOnce) {
    BackgroundJob job;
    job.Wait();  // nothing started: returns at once

    std::atomic<bool> done{false};
    job.Start([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        done = true;
    });
    job.Wait();
    EXPECT_TRUE(done);

    job.Start([] { throw std::runtime_error("disk full"); });
    try {
        job.Wait();
        ADD_FAILURE() << "the job's failure was not raised";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "disk full");
    }
    // The wait before swapped the kept exception for null, so this one returns normally; a second
    // throw would fail the test.
    job.Wait();  // raised once only
}

TEST(BackgroundJob, PiecesRunOneAfterTheOtherInTheirOrder) {
    BackgroundJob job;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        job.Start([&order, i] {
            // The sleeps shrink from 5 ms to 1 ms, so pieces run side by side would tend to finish
            // in reverse order.
            std::this_thread::sleep_for(std::chrono::milliseconds(5 - i));
            order.push_back(i);
        });
    }
    job.Wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(BackgroundJob, AFailureDropsThePiecesQueuedAfterIt) {
    BackgroundJob job;
    bool ran = false;
    job.Start([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        throw std::runtime_error("first");
    });
    // Dropped either way: if queued before the throw, Run clears it; if given after, Start
    // discards it while the failure is still kept.
    job.Start([&] { ran = true; });
    EXPECT_THROW(job.Wait(), std::runtime_error);
    EXPECT_FALSE(ran);
    job.Start([&] { ran = true; });  // after the wait, pieces run again
    job.Wait();
    EXPECT_TRUE(ran);
}

// What a dropped piece holds may take a lock that a thread giving the job a piece holds meanwhile: the
// piece must end outside the job's own lock, or neither thread goes on.
TEST(BackgroundJob, ADroppedPieceEndsWhileAnotherThreadGivesThePieceAfterIt) {
    std::mutex held;
    std::atomic<bool> holding{false};
    std::atomic<bool> ended{false};
    struct TakesTheLock {
        TakesTheLock(std::mutex& held, std::atomic<bool>& ended) : held(held), ended(ended) {}
        TakesTheLock(const TakesTheLock&) = delete;
        TakesTheLock& operator=(const TakesTheLock&) = delete;
        std::mutex& held;
        std::atomic<bool>& ended;
        ~TakesTheLock() {
            const std::lock_guard<std::mutex> hold(held);
            ended = true;
        }
    };
    // Declared after held and ended, so that its destructor joins the thread before they go.
    BackgroundJob job;
    job.Start([&] {
        while (!holding) std::this_thread::yield();
        throw std::runtime_error("first");
    });
    auto piece = std::make_shared<TakesTheLock>(held, ended);
    job.Start([piece] {});
    // Leaves the closure given to the job as the last owner, so the destructor runs where the job
    // drops the piece.
    piece.reset();
    {
        const std::lock_guard<std::mutex> hold(held);
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the job is dropping the piece
        // Start needs the job's lock while this thread owns held, which the dropped piece's
        // destructor is waiting for.
        job.Start([] {});
    }
    EXPECT_THROW(job.Wait(), std::runtime_error);
    EXPECT_TRUE(ended);
}

TEST(BackgroundJob, EndingWaitsForTheWorkAndDropsItsFailure) {
    std::atomic<bool> done{false};
    {
        BackgroundJob job;
        job.Start([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
            throw std::runtime_error("dropped");
        });
    }
    EXPECT_TRUE(done);
}

}  // namespace
