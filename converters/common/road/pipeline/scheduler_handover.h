#pragma once
// Where work passes from one thread to another through the scheduler (oneTBB): a ThreadSanitizer build
// is told so, as the scheduler's own library is not built for it and its hand-overs are unseen there.
// Each hand-over is told on the address of what passes (a chunk and the slot that carries it, a stage's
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
    if (point != nullptr) __tsan_release(const_cast<void*>(point));
#endif
}

// This thread sees what was handed over at `point` before.
inline void TakeOver([[maybe_unused]] const void* point) {
#ifdef QX_THREAD_SANITIZER
    if (point != nullptr) __tsan_acquire(const_cast<void*>(point));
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

// Storage that the scheduler gives from one of the road's values to another: the value made in it takes
// it over from the one that ended there.
class HandOverPlace {
  public:
    HandOverPlace() { TakeOver(this); }
    ~HandOverPlace() { HandOver(this); }
    HandOverPlace(const HandOverPlace&) = delete;
    HandOverPlace& operator=(const HandOverPlace&) = delete;
};

// A function that the scheduler calls on one of its threads (a stage's, a task's, an arena's): it keeps a
// copy of its own, which is handed over on its own address, and each call takes it over there before it
// reads what the function holds. Each call also goes on from where the call before on `state` ended (a
// serial stage's own state; null: none), and hands over the pointer it is given and the one it returns
// (the slot an item travels in) to the next stage. The same type in every build; the hand-overs compile
// to nothing but under ThreadSanitizer.
template <class F>
class ScheduledFunction {
  public:
    ScheduledFunction(F function, const void* state) : function_(std::move(function)), state_(state) {
        HandOver(&place_);
    }
    ScheduledFunction(const ScheduledFunction& from)
        : function_((TakeOver(&from.place_), from.function_)), state_(from.state_) {
        HandOver(&place_);
    }
    ScheduledFunction(ScheduledFunction&& from) noexcept
        : function_((TakeOver(&from.place_), std::move(from.function_))), state_(from.state_) {
        HandOver(&place_);
    }
    ScheduledFunction& operator=(const ScheduledFunction&) = delete;

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        TakeOver(&place_);
        const HandOverGuard state(state_);
        (TakeOverPointer(args), ...);
        if constexpr (std::is_void_v<decltype(function_(std::forward<Args>(args)...))>) {
            function_(std::forward<Args>(args)...);
            (HandOverPointer(args), ...);
        } else {
            decltype(auto) result = function_(std::forward<Args>(args)...);
            HandOverPointer(result);
            return result;
        }
    }

  private:
    template <class T>
    static void TakeOverPointer(const T& argument) {
        if constexpr (std::is_pointer_v<T>) TakeOver(argument);
    }
    template <class T>
    static void HandOverPointer(const T& argument) {
        if constexpr (std::is_pointer_v<T>) HandOver(argument);
    }

    HandOverPlace place_;  // made before the function and ended after it
    F function_;
    const void* state_;
};

template <class F>
ScheduledFunction<std::decay_t<F>> Scheduled(F&& function, const void* state = nullptr) {
    return ScheduledFunction<std::decay_t<F>>(std::forward<F>(function), state);
}
