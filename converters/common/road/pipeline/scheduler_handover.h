#pragma once
// Where work passes from one thread to another through the scheduler (oneTBB): a ThreadSanitizer build
// is told so, as the scheduler's own library is not built for it and its hand-overs are unseen there.
// Each hand-over is told on the address of what passes (a chunk and the token that carries it, a stage's
// state, the scheduler's copy of a function it calls, the arena), so that only what is handed over is
// seen, and a race between work that merely ran at different times is still reported. Every other build
// compiles these to nothing.

#if defined(__SANITIZE_THREAD__)
#define QX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QX_THREAD_SANITIZER 1
#endif
#endif

#include <type_traits>
#include <utility>

#ifdef QX_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

// What this thread did so far is seen by whoever takes over at `point` after it.
inline void HandOver([[maybe_unused]] const void* point) {
#ifdef QX_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(point));
#endif
}

// This thread sees what was handed over at `point` before.
inline void TakeOver([[maybe_unused]] const void* point) {
#ifdef QX_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(point));
#endif
}

// For as long as it lives: takes over at `point` as it starts and hands over there as it ends, so that
// each call that holds one goes on from where the call before at `point` ended.
class HandOverGuard {
  public:
    explicit HandOverGuard([[maybe_unused]] const void* point)
#ifdef QX_THREAD_SANITIZER
        : point_(point)
#endif
    {
        TakeOver(point);
    }
    ~HandOverGuard() {
#ifdef QX_THREAD_SANITIZER
        HandOver(point_);
#endif
    }
    HandOverGuard(const HandOverGuard&) = delete;
    HandOverGuard& operator=(const HandOverGuard&) = delete;

  private:
#ifdef QX_THREAD_SANITIZER
    const void* point_;
#endif
};

#ifdef QX_THREAD_SANITIZER
// Storage that the scheduler gives from one of the road's values to another: the value made in it takes
// it over from the one that ended there.
class HandOverPlace {
  public:
    HandOverPlace() { TakeOver(this); }
    ~HandOverPlace() { HandOver(this); }
    HandOverPlace(const HandOverPlace&) = delete;
    HandOverPlace& operator=(const HandOverPlace&) = delete;
};
#endif

// A value that one pipeline stage gives the next. The pipeline keeps it in storage of its own (its token)
// in between, written after the stage's call has ended and read before the next one starts: the token
// is handed over on its own address. Made from what a stage returns, and turned into what the next one
// takes; elsewhere just the value. The token is ended after the last stage's call, and its storage given
// back to the scheduler's allocator, which may give it to any thread for anything once the pipeline is
// over: whoever goes on after a pipeline takes over from every value of the type as it ended
// (TakeOverEnded).
#ifdef QX_THREAD_SANITIZER
template <class T>
class HandedOver {
  public:
    HandedOver(T value) : value_(std::move(value)) { HandOver(&place_); }
    HandedOver(HandedOver&& from) noexcept : value_((TakeOver(&from.place_), std::move(from.value_))) {
        HandOver(&place_);
    }
    HandedOver& operator=(HandedOver&&) = delete;
    ~HandedOver() { TakeOver(&place_); }
    operator T() && {
        TakeOver(&place_);
        return std::move(value_);
    }

    // Where every value of the type hands over as it has ended.
    static const void* Ended() { return &ended_; }

  private:
    struct Ending {
        ~Ending() { HandOver(Ended()); }
    };
    inline static char ended_ = 0;

    Ending ending_;        // ended last
    HandOverPlace place_;  // made before the value and ended after it
    T value_;
};

template <class T>
void TakeOverEnded() {
    TakeOver(HandedOver<T>::Ended());
}
#else
template <class T>
using HandedOver = T;

template <class T>
void TakeOverEnded() {}
#endif

// A function that the scheduler calls on one of its threads (a stage's, a task's, an arena's): it keeps a
// copy of its own, which is handed over on its own address, and each call takes it over there before it
// reads what the function holds. What the calls do is handed over by the function itself. Elsewhere the
// function as it is.
#ifdef QX_THREAD_SANITIZER
template <class F>
class ScheduledFunction {
  public:
    explicit ScheduledFunction(F function) : function_(std::move(function)) { HandOver(&place_); }
    ScheduledFunction(const ScheduledFunction& from) : function_((TakeOver(&from.place_), from.function_)) {
        HandOver(&place_);
    }
    ScheduledFunction(ScheduledFunction&& from) noexcept
        : function_((TakeOver(&from.place_), std::move(from.function_))) {
        HandOver(&place_);
    }
    ScheduledFunction& operator=(const ScheduledFunction&) = delete;
    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        TakeOver(&place_);
        return function_(std::forward<Args>(args)...);
    }

  private:
    HandOverPlace place_;  // made before the function and ended after it
    F function_;
};

template <class F>
ScheduledFunction<std::decay_t<F>> Scheduled(F&& function) {
    return ScheduledFunction<std::decay_t<F>>(std::forward<F>(function));
}
#else
template <class F>
F&& Scheduled(F&& function) {
    return std::forward<F>(function);
}
#endif
