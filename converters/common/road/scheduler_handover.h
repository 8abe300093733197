#pragma once
// Where work passes from one thread to another through the scheduler (oneTBB): a ThreadSanitizer build
// is told so, as the scheduler's own library is not built for it and its hand-overs are unseen there.
// Every other build compiles these to nothing.

#if defined(__SANITIZE_THREAD__)
#define QX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QX_THREAD_SANITIZER 1
#endif
#endif

#ifdef QX_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
inline char handOverPoint;
#endif

// What this thread did so far is seen by whoever takes over after it.
inline void HandOver() {
#ifdef QX_THREAD_SANITIZER
    __tsan_release(&handOverPoint);
#endif
}

// This thread sees what was handed over before.
inline void TakeOver() {
#ifdef QX_THREAD_SANITIZER
    __tsan_acquire(&handOverPoint);
#endif
}
