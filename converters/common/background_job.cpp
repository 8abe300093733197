#include "converters/common/background_job.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The job's thread allocates from the one heap the run already uses: with a heap of its own, memory
// the job frees stays reserved there beside what the caller holds.
void ShareOneHeap() {
#if defined(__GLIBC__)
    static const bool once = [] { return mallopt(M_ARENA_MAX, 1) == 1; }();
    (void)once;
#endif
}
}  // namespace

BackgroundJob::~BackgroundJob() {
    {
        std::unique_lock<std::mutex> hold(lock_);
        changed_.wait(hold, [this] { return queue_.empty() && !running_; });
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundJob::Start(std::function<void()> work) {
    {
        // Under the lock: pieces may be given from several threads.
        const std::lock_guard<std::mutex> hold(lock_);
        if (failure_ == nullptr) queue_.push_back(std::move(work));
        if (!thread_.joinable()) {
            ShareOneHeap();
            thread_ = std::thread([this] { Run(); });
        }
    }
    changed_.notify_all();
}

void BackgroundJob::Wait() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return queue_.empty() && !running_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BackgroundJob::Run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        hold.unlock();
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        work = nullptr;
        hold.lock();
        if (failure) {
            failure_ = failure;
            // The dropped pieces end outside the lock: what they hold may take locks of its own, which
            // a thread giving a piece may hold. The job counts as running until they have.
            std::deque<std::function<void()>> dropped;
            dropped.swap(queue_);
            hold.unlock();
            dropped.clear();
            hold.lock();
        }
        running_ = false;
        changed_.notify_all();
    }
}
