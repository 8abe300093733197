// Tests only: the program that the allocation-injection library's tests run under it. Each argument is
// one step ("malloc", "threads 8 2000"); each step makes its allocations and prints one line, "<step>:
// <what it got>", so that a test sees which call was refused and how the caller was told. The probe's
// own work allocates nothing (no stream, no string): the steps' calls, and one static object's, are the
// run's every counted allocation.

#include <errno.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The program's own static object, made before main: its allocation is the run's first.
struct Early {
    Early() : block(std::malloc(16)) {}
    ~Early() { std::free(block); }
    void* block;
};
const Early early;

void Print(const char* text) {
    const size_t n = strlen(text);
    for (size_t done = 0; done < n;) {
        const ssize_t put = ::write(1, text + done, n - done);
        if (put <= 0) return;
        done += static_cast<size_t>(put);
    }
}

const char* Got(void* p) {
    if (p != nullptr) {
        std::free(p);
        return "ok";
    }
    return errno == ENOMEM ? "ENOMEM" : "null";
}

// An operator new's block is left to the process's end.
template <typename New>
const char* Thrown(New allocate) {
    try {
        void* const p = allocate();
        return p != nullptr ? "ok" : "null";
    } catch (const std::bad_alloc&) {
        return "bad_alloc";
    }
}

// A block of 16 bytes grown to a megabyte: a refused realloc leaves the block as it was.
const char* Realloc() {
    char* const block = static_cast<char*>(std::malloc(16));
    if (block == nullptr) return "malloc refused";
    std::memcpy(block, "0123456789abcde", 16);
    void* const grown = std::realloc(block, 1 << 20);
    if (grown != nullptr) {
        std::free(grown);
        return "ok";
    }
    const bool kept = errno == ENOMEM && std::memcmp(block, "0123456789abcde", 16) == 0;
    std::free(block);
    return kept ? "ENOMEM, block kept" : "block lost";
}

const char* PosixMemalign() {
    void* p = nullptr;
    const int result = posix_memalign(&p, 64, 100);
    if (result == 0) {
        std::free(p);
        return "ok";
    }
    return result == ENOMEM ? "ENOMEM" : "error";
}

const char* Fopen() {
    std::FILE* const file = std::fopen("/dev/null", "r");
    if (file == nullptr) return errno == ENOMEM ? "ENOMEM" : "error";
    std::fclose(file);
    return "ok";
}

// `threads` threads at once each make `count` allocations: how many were refused. The threads are the
// probe's own and all started before any of them allocates, so that every start's allocations (the C
// library's for the thread) come before the threads' own: the n-th call is then the same allocation in
// every run. A scheduler's would not do: it starts its workers one from another while the first already
// allocate, and starts none on one CPU.
struct Allocating {
    int count;
    std::atomic<bool> go{false};
    std::atomic<int> failed{0};
};

void* Allocate(void* argument) {
    Allocating& work = *static_cast<Allocating*>(argument);
    while (!work.go.load(std::memory_order_acquire)) sched_yield();
    for (int i = 0; i < work.count; ++i) {
        void* const p = std::malloc(32);
        if (p == nullptr) ++work.failed;
        std::free(p);
    }
    return nullptr;
}

char threadsResult[32];
const char* Threads(int threads, int count) {
    constexpr int kMostThreads = 64;
    if (threads < 1 || threads > kMostThreads) return "bad thread count";
    Allocating work{count};
    pthread_t started[kMostThreads];
    int running = 0;
    while (running < threads && pthread_create(&started[running], nullptr, Allocate, &work) == 0) ++running;
    work.go.store(true, std::memory_order_release);
    for (int i = 0; i < running; ++i) pthread_join(started[i], nullptr);
    if (running < threads) return "a thread was refused";
    std::snprintf(threadsResult, sizeof threadsResult, "%d refused", work.failed.load());
    return threadsResult;
}

const char* Step(int argc, char** words) {
    const char* what = words[0];
    const auto is = [what](const char* name) { return strcmp(what, name) == 0; };
    if (is("malloc")) return Got(std::malloc(100));
    if (is("calloc")) return Got(std::calloc(10, 10));
    if (is("realloc")) return Realloc();
    if (is("posix_memalign")) return PosixMemalign();
    if (is("aligned_alloc")) return Got(aligned_alloc(64, 128));
    if (is("memalign")) return Got(memalign(64, 100));
    if (is("valloc")) return Got(valloc(100));
    if (is("pvalloc")) return Got(pvalloc(100));
    if (is("strdup")) return Got(strdup("text"));
    if (is("fopen")) return Fopen();
    constexpr std::align_val_t kAlign{64};
    if (is("new")) return Thrown([] { return ::operator new(100); });
    if (is("new[]")) return Thrown([] { return ::operator new[](100); });
    if (is("new_nothrow")) return Thrown([] { return ::operator new(100, std::nothrow); });
    if (is("new[]_nothrow")) return Thrown([] { return ::operator new[](100, std::nothrow); });
    if (is("new_aligned")) return Thrown([] { return ::operator new(100, kAlign); });
    if (is("new[]_aligned")) return Thrown([] { return ::operator new[](100, kAlign); });
    if (is("new_aligned_nothrow")) return Thrown([] { return ::operator new(100, kAlign, std::nothrow); });
    if (is("new[]_aligned_nothrow"))
        return Thrown([] { return ::operator new[](100, kAlign, std::nothrow); });
    if (is("threads") && argc == 3) return Threads(atoi(words[1]), atoi(words[2]));
    return "unknown step";
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The step's words, split in place at its blanks.
        char* words[8];
        int count = 0;
        for (char* p = strtok(argv[i], " "); p != nullptr && count < 8; p = strtok(nullptr, " "))
            words[count++] = p;
        if (count == 0) continue;
        const char* const got = Step(count, words);
        for (int w = 0; w < count; ++w) {
            Print(w > 0 ? " " : "");
            Print(words[w]);
        }
        Print(": ");
        Print(got);
        Print("\n");
    }
    return 0;
}
