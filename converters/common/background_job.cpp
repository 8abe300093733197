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
    if (thread_.joinable()) thread_.join();
}

void BackgroundJob::Start(std::function<void()> work) {
    Wait();
    ShareOneHeap();
    thread_ = std::thread([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            failure_ = std::current_exception();
        }
    });
}

void BackgroundJob::Wait() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}
