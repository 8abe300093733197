#include "converters/common/road/pipeline/thread_allowance.h"

#include "converters/common/road/pipeline/scheduler_handover.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// A probe thread stays until it is cancelled (pause is a cancellation point), so that every one
// started stands beside the others; it holds nothing, so cancelling it leaves nothing behind.
void* StayUntilCancelled(void*) {
    for (;;) pause();
}

}  // namespace

int StartableThreads(int count, std::size_t stackSize) {
    pthread_attr_t attributes;
    if (count <= 0 || pthread_attr_init(&attributes) != 0) return 0;
    std::vector<pthread_t> started;
    if (stackSize == 0 || pthread_attr_setstacksize(&attributes, stackSize) == 0) {
        for (int i = 0; i < count; ++i) {
            pthread_t thread;
            if (pthread_create(&thread, &attributes, StayUntilCancelled, nullptr) != 0) break;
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
    const auto stackSize = global_control::active_value(global_control::thread_stack_size);
    threads_ = 1 + StartableThreads(wanted - 1, stackSize);
#endif
    limit_.emplace(global_control::max_allowed_parallelism, static_cast<std::size_t>(threads_));
}
