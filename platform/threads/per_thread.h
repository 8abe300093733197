#pragma once
// An object that each thread has for itself, made on the thread's first use and deleted as the thread
// ends. A thread_local object with a destructor has it registered on each thread's first use, in memory
// the C library allocates then and without which it ends the process; a key of the threads library
// holds the object without memory of its own, so that a thread without room for its object is told so
// by std::bad_alloc.

#include <pthread.h>

#include <memory>
#include <new>
#include <system_error>

namespace platform {

template <class T>
class PerThread {
  public:
    PerThread() {
        if (const int error = pthread_key_create(&key_, &Delete); error != 0)
            throw std::system_error(error, std::generic_category(), "pthread_key_create");
    }
    // The key stays with the process: threads that outlive the object still end with theirs.
    PerThread(const PerThread&) = delete;
    PerThread& operator=(const PerThread&) = delete;

    // The calling thread's object, made on its first call.
    T& Get() {
        if (T* const kept = Find()) return *kept;
        auto made = std::make_unique<T>();
        if (pthread_setspecific(key_, made.get()) != 0) throw std::bad_alloc();
        return *made.release();
    }
    // The calling thread's object; null before its first Get.
    T* Find() const { return static_cast<T*>(pthread_getspecific(key_)); }

  private:
    static void Delete(void* object) { delete static_cast<T*>(object); }

    pthread_key_t key_{};
};

}  // namespace platform
