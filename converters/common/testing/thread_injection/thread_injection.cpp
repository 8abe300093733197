// Tests only: a library preloaded into a built program (LD_PRELOAD) that fails the n-th pthread_create of
// the run with EAGAIN, as a machine whose processes or address space are used up refuses a thread, so
// that a test can refuse each thread a conversion asks for, at whatever moment and on whichever thread it
// asks. It stands between the program's libraries (oneTBB's scheduler starts its workers through it) and
// the C library: every call is counted, whichever thread makes it, and handed to the next definition (the
// C library's, or a sanitizer's), found with dlsym(RTLD_NEXT), unless it is one that fails.
//
// Settings, read from the environment once:
//   QX_THREAD_CALL=n         the call that fails, from 1; unset or 0: none fails, calls are counted
//   QX_THREAD_LASTING=1      every call from the n-th on fails too (the machine gives no thread more)
//   QX_THREAD_REPORT=path    written as the process ends: "calls N", "failed F" (how many this library
//                            failed) and "refused R" (how many the machine itself refused)
//
// Nothing here allocates or formats through stdio: stack buffers, atomics and raw system calls.

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace {

struct Settings {
    uint64_t call = 0;  // 0: none fails
    bool lasting = false;
    const char* report = nullptr;
};

Settings settings;
std::atomic<int> settingsState{0};  // 0: not read, 1: being read, 2: read

uint64_t Number(const char* text) {
    uint64_t value = 0;
    for (const char* p = text; p != nullptr && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    return value;
}

const Settings& TheSettings() {
    if (settingsState.load(std::memory_order_acquire) == 2) return settings;
    int expected = 0;
    if (settingsState.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
        settings.call = Number(getenv("QX_THREAD_CALL"));
        const char* lasting = getenv("QX_THREAD_LASTING");
        settings.lasting = lasting != nullptr && *lasting == '1';
        settings.report = getenv("QX_THREAD_REPORT");
        settingsState.store(2, std::memory_order_release);
    } else {
        while (settingsState.load(std::memory_order_acquire) != 2) sched_yield();
    }
    return settings;
}

std::atomic<uint64_t> calls{0};
std::atomic<uint64_t> failed{0};
std::atomic<uint64_t> refused{0};

// A small text built in a stack buffer.
struct Line {
    char text[96];
    size_t size = 0;
    void Add(const char* s) {
        while (*s != '\0' && size + 1 < sizeof text) text[size++] = *s++;
    }
    void Add(uint64_t value) {
        char digits[24];
        size_t n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0 && size + 1 < sizeof text) text[size++] = digits[--n];
    }
};

void WriteReport() {
    const Settings& s = TheSettings();
    if (s.report == nullptr || *s.report == '\0') return;
    const int fd = static_cast<int>(
        syscall(SYS_openat, AT_FDCWD, s.report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd < 0) return;
    Line line;
    line.Add("calls ");
    line.Add(calls.load());
    line.Add("\nfailed ");
    line.Add(failed.load());
    line.Add("\nrefused ");
    line.Add(refused.load());
    line.Add("\n");
    for (size_t done = 0; done < line.size;) {
        const long n = syscall(SYS_write, fd, line.text + done, line.size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    syscall(SYS_close, fd);
}

__attribute__((constructor)) void Start() {
    TheSettings();
}

// After main and the program's static destructors (registered with atexit before this runs).
__attribute__((destructor)) void End() {
    WriteReport();
}

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

std::atomic<void*> next{nullptr};

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument) {
    const Settings& s = TheSettings();
    const uint64_t number = calls.fetch_add(1, std::memory_order_relaxed) + 1;
    if (s.call != 0 && (number == s.call || (s.lasting && number > s.call))) {
        failed.fetch_add(1, std::memory_order_relaxed);
        return EAGAIN;
    }
    void* real = next.load(std::memory_order_acquire);
    if (real == nullptr) {
        real = dlsym(RTLD_NEXT, "pthread_create");
        next.store(real, std::memory_order_release);
    }
    const int result = reinterpret_cast<Create>(real)(thread, attributes, routine, argument);
    if (result != 0) refused.fetch_add(1, std::memory_order_relaxed);
    return result;
}
