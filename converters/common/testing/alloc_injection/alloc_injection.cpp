// Tests only: a library preloaded into a built program (LD_PRELOAD) that refuses the n-th allocation of
// the run, once or from then on, so that a test can walk a want of memory over every allocation a
// conversion makes. It stands before the allocator the program links (oneTBB's proxy, the C library's, or
// a sanitizer's): malloc, calloc, realloc, the aligned forms and every operator new count the call, refuse
// it when it is the chosen one, and otherwise hand it to the next definition, found with dlsym(RTLD_NEXT).
// Nothing on the side of free is counted.
//
// Counting starts as the program's own code starts: at __libc_start_main, which the program's entry
// calls once the dynamic loader has loaded its libraries and run their constructors, and which then runs
// the program's own static constructors and main. What comes before (the loader's tables, the C++
// runtime's reserve for its exceptions, oneTBB's and the allocator's start-up) is the loader's to fail,
// before the program can say a word.
//
// A refused call gives what the real one gives for want of memory: a null pointer with ENOMEM, ENOMEM
// from posix_memalign, std::bad_alloc from a throwing operator new once the new-handler, where one is set,
// has had its go, and a null pointer from a nothrow one. An operator new that is passed on counts once:
// what the next definition calls in its turn (libstdc++'s calls malloc, its nothrow form the throwing one)
// is not counted again. What the C library allocates for the program inside its own functions (fopen's
// buffer, strdup) goes through malloc and counts.
//
// Settings, read from the environment as counting starts:
//   QX_ALLOC_CALL=n          the counted allocation that is refused, from 1; unset or 0: none, calls counted
//   QX_ALLOC_LASTING=1       every counted allocation after the n-th is refused too (memory that stays gone)
//   QX_ALLOC_BACKTRACE=1     the report holds the refused call's stack, taken by the C++ runtime's own
//                            unwinder (libgcc_s, loaded with libstdc++), not by the C library's
//                            backtrace: that one loads the unwinder again on its first use, allocating, as
//                            pthread_cancel does, and taken in advance it would spare the program that load
//   QX_ALLOC_REPORT=path     appended to: "failed <n> <family> <bytes>" as the n-th call is refused, with
//                            "backtrace <frames>" and a line a frame after it ("<object>(<symbol>+0x<at>)
//                            [+0x<offset in the object>]"); as the process ends,
//                            "calls N", a line "family <name> <count>" for each family that counted a
//                            call, and "refused <count>"
//
// The counted path calls nothing that allocates: atomics, a thread's own depth, stack buffers and raw
// system calls (the refused call's stack, taken outside the count, names its frames under the loader's
// lock). A call refused after the n-th waits until the n-th is in the report, which another thread may
// still be writing as this one ends the process. The next definitions are found on the first call; the
// memory that dlsym asks for meanwhile comes from a static buffer, which free and realloc recognise.

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

enum Family : int {
    kMalloc,
    kCalloc,
    kRealloc,
    kPosixMemalign,
    kAlignedAlloc,
    kMemalign,
    kValloc,
    kPvalloc,
    kNew,
    kNewArray,
    kNewNothrow,
    kNewArrayNothrow,
    kNewAligned,
    kNewArrayAligned,
    kNewAlignedNothrow,
    kNewArrayAlignedNothrow,
    kFamilies
};

constexpr const char* kFamilyNames[kFamilies] = {"malloc",
                                                 "calloc",
                                                 "realloc",
                                                 "posix_memalign",
                                                 "aligned_alloc",
                                                 "memalign",
                                                 "valloc",
                                                 "pvalloc",
                                                 "new",
                                                 "new[]",
                                                 "new_nothrow",
                                                 "new[]_nothrow",
                                                 "new_aligned",
                                                 "new[]_aligned",
                                                 "new_aligned_nothrow",
                                                 "new[]_aligned_nothrow"};

// ---------------------------------------------------------------------------------------------------
// Raw system calls and stack-built text: the library's own output, which allocates nothing.

void RawWrite(int fd, const char* p, size_t n) {
    while (n > 0) {
        const long done = syscall(SYS_write, fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;
        p += done;
        n -= static_cast<size_t>(done);
    }
}

struct Line {
    char text[4096 + 256];
    size_t size = 0;
    Line& Add(const char* s) {
        while (*s != '\0' && size + 1 < sizeof text) text[size++] = *s++;
        return *this;
    }
    Line& Add(uint64_t value) {
        char digits[24];
        size_t n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0 && size + 1 < sizeof text) text[size++] = digits[--n];
        return *this;
    }
};

// ---------------------------------------------------------------------------------------------------
// Settings.

struct Settings {
    uint64_t call = 0;  // 0: none is refused
    bool lasting = false;
    bool backtrace = false;
    const char* report = nullptr;
};

Settings settings;

uint64_t Number(const char* text) {
    uint64_t value = 0;
    for (const char* p = text; p != nullptr && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    return value;
}

bool On(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && value[0] == '1' && value[1] == '\0';
}

void ReadSettings() {
    settings.call = Number(getenv("QX_ALLOC_CALL"));
    settings.lasting = On("QX_ALLOC_LASTING");
    settings.backtrace = On("QX_ALLOC_BACKTRACE");
    const char* report = getenv("QX_ALLOC_REPORT");
    settings.report = report != nullptr && *report != '\0' ? report : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// The next definitions.

struct Next {
    void* (*malloc)(size_t);
    void* (*calloc)(size_t, size_t);
    void* (*realloc)(void*, size_t);
    void (*free)(void*);
    int (*posixMemalign)(void**, size_t, size_t);
    void* (*alignedAlloc)(size_t, size_t);
    void* (*memalign)(size_t, size_t);
    void* (*valloc)(size_t);
    void* (*pvalloc)(size_t);
    void* (*newPlain)(size_t);
    void* (*newArray)(size_t);
    void* (*newNothrow)(size_t, const std::nothrow_t&);
    void* (*newArrayNothrow)(size_t, const std::nothrow_t&);
    void* (*newAligned)(size_t, std::align_val_t);
    void* (*newArrayAligned)(size_t, std::align_val_t);
    void* (*newAlignedNothrow)(size_t, std::align_val_t, const std::nothrow_t&);
    void* (*newArrayAlignedNothrow)(size_t, std::align_val_t, const std::nothrow_t&);
};

Next next;
std::atomic<int> nextState{0};  // 0: not looked up, 1: being looked up, 2: found

// This thread's calls inside the library: while they are above 0 nothing is counted (what a passed-on
// operator new calls, the library's own stack taking); while it looks up the next definitions, memory
// comes from the static buffer. Initial-exec: the thread's storage is reached without an allocation.
__attribute__((tls_model("initial-exec"))) thread_local int depth = 0;
__attribute__((tls_model("initial-exec"))) thread_local bool lookingUp = false;

// dlsym's memory while the next definitions are looked up: each block after a header of its size.
constexpr size_t kBootstrapBytes = 64 << 10;
alignas(64) char bootstrap[kBootstrapBytes];
std::atomic<size_t> bootstrapUsed{0};

bool FromBootstrap(const void* p) {
    return p >= bootstrap && p < bootstrap + kBootstrapBytes;
}

void* Bootstrap(size_t size, size_t alignment = 16) {
    if (alignment < 16) alignment = 16;
    size_t at = bootstrapUsed.load(std::memory_order_relaxed);
    for (;;) {
        const size_t start = (at + sizeof(size_t) + alignment - 1) / alignment * alignment;
        const size_t end = start + size;
        if (end > kBootstrapBytes) return nullptr;
        if (bootstrapUsed.compare_exchange_weak(at, end, std::memory_order_relaxed)) {
            std::memcpy(bootstrap + start - sizeof(size_t), &size, sizeof(size_t));
            return bootstrap + start;  // zeroed: the buffer is never reused
        }
    }
}

size_t BootstrapSize(const void* p) {
    size_t size = 0;
    std::memcpy(&size, static_cast<const char*>(p) - sizeof(size_t), sizeof(size_t));
    return size;
}

template <typename F>
void Find(F& slot, const char* name) {
    slot = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void LookUp() {
    lookingUp = true;
    Find(next.malloc, "malloc");
    Find(next.calloc, "calloc");
    Find(next.realloc, "realloc");
    Find(next.free, "free");
    Find(next.posixMemalign, "posix_memalign");
    Find(next.alignedAlloc, "aligned_alloc");
    Find(next.memalign, "memalign");
    Find(next.valloc, "valloc");
    Find(next.pvalloc, "pvalloc");
    Find(next.newPlain, "_Znwm");
    Find(next.newArray, "_Znam");
    Find(next.newNothrow, "_ZnwmRKSt9nothrow_t");
    Find(next.newArrayNothrow, "_ZnamRKSt9nothrow_t");
    Find(next.newAligned, "_ZnwmSt11align_val_t");
    Find(next.newArrayAligned, "_ZnamSt11align_val_t");
    Find(next.newAlignedNothrow, "_ZnwmSt11align_val_tRKSt9nothrow_t");
    Find(next.newArrayAlignedNothrow, "_ZnamSt11align_val_tRKSt9nothrow_t");
    lookingUp = false;
}

// False while this thread looks the definitions up: the caller serves the call from the static buffer.
bool Ready() {
    if (nextState.load(std::memory_order_acquire) == 2) return true;
    if (lookingUp) return false;
    int expected = 0;
    if (nextState.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
        LookUp();
        nextState.store(2, std::memory_order_release);
    } else {
        while (nextState.load(std::memory_order_acquire) != 2) sched_yield();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// What the run has counted.

std::atomic<bool> counting{false};
std::atomic<uint64_t> calls{0};
std::atomic<uint64_t> familyCalls[kFamilies] = {};
std::atomic<uint64_t> refused{0};
std::atomic<bool> reported{false};  // the n-th call's refusal is in the report (its stack may follow)

class Inside {
  public:
    Inside() { ++depth; }
    ~Inside() { --depth; }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
};

Line& AddHex(Line& line, uintptr_t value) {
    char digits[20];
    size_t n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % 16];
        value /= 16;
    } while (value > 0);
    line.Add("0x");
    while (n > 0 && line.size + 1 < sizeof line.text) line.text[line.size++] = digits[--n];
    return line;
}

struct Stack {
    uintptr_t frames[64];
    int count = 0;
};

_Unwind_Reason_Code AddFrame(_Unwind_Context* context, void* stack) {
    Stack& s = *static_cast<Stack*>(stack);
    const uintptr_t at = _Unwind_GetIP(context);
    if (s.count == 64 || at == 0) return _URC_END_OF_STACK;
    s.frames[s.count++] = at;
    return _URC_NO_REASON;
}

// The refused call's stack, a line a frame, each named by its object and the nearest exported symbol.
void WriteStack(int fd) {
    const Inside inside;
    Stack stack;
    _Unwind_Backtrace(&AddFrame, &stack);
    Line header;
    header.Add("backtrace ").Add(static_cast<uint64_t>(stack.count)).Add("\n");
    RawWrite(fd, header.text, header.size);
    for (int i = 0; i < stack.count; ++i) {
        // The call's own instruction, not the one it returns to.
        const uintptr_t at = stack.frames[i] - (i > 0 ? 1 : 0);
        Dl_info info{};
        Line line;
        if (dladdr(reinterpret_cast<void*>(at), &info) != 0 && info.dli_fname != nullptr) {
            line.Add(info.dli_fname).Add("(");
            if (info.dli_sname != nullptr) {
                line.Add(info.dli_sname).Add("+");
                AddHex(line, at - reinterpret_cast<uintptr_t>(info.dli_saddr));
            }
            line.Add(") [+");
            AddHex(line, at - reinterpret_cast<uintptr_t>(info.dli_fbase)).Add("]\n");
        } else {
            line.Add("? [");
            AddHex(line, at).Add("]\n");
        }
        RawWrite(fd, line.text, line.size);
    }
}

void ReportRefusal(uint64_t number, int family, size_t bytes) {
    const int fd = settings.report == nullptr
                       ? -1
                       : static_cast<int>(syscall(SYS_openat, AT_FDCWD, settings.report,
                                                  O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    Line line;
    line.Add("failed ").Add(number).Add(" ").Add(kFamilyNames[family]).Add(" ").Add(bytes).Add("\n");
    if (fd >= 0) RawWrite(fd, line.text, line.size);
    // The stack after: taking it may wait for the loader's lock, which a thread refused later may hold.
    reported.store(true, std::memory_order_release);
    if (fd < 0) return;
    if (settings.backtrace) WriteStack(fd);
    syscall(SYS_close, fd);
}

// Counts a call of `family` for `bytes` and says whether it is refused.
bool Refuse(int family, size_t bytes) {
    if (depth > 0 || !counting.load(std::memory_order_acquire)) return false;
    const uint64_t number = calls.fetch_add(1, std::memory_order_relaxed) + 1;
    familyCalls[family].fetch_add(1, std::memory_order_relaxed);
    if (settings.call == 0 || number < settings.call) return false;
    if (number == settings.call) {
        refused.fetch_add(1, std::memory_order_relaxed);
        ReportRefusal(number, family, bytes);
        return true;
    }
    if (!settings.lasting) return false;
    refused.fetch_add(1, std::memory_order_relaxed);
    // The n-th call's line comes first: a later refusal on another thread may end the process.
    while (!reported.load(std::memory_order_acquire)) sched_yield();
    return true;
}

void* Refused() {
    errno = ENOMEM;
    return nullptr;
}

void WriteEnd() {
    if (settings.report == nullptr) return;
    const int fd = static_cast<int>(
        syscall(SYS_openat, AT_FDCWD, settings.report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd < 0) return;
    Line line;
    line.Add("calls ").Add(calls.load()).Add("\n");
    RawWrite(fd, line.text, line.size);
    for (int f = 0; f < kFamilies; ++f) {
        const uint64_t n = familyCalls[f].load();
        if (n == 0) continue;
        Line family;
        family.Add("family ").Add(kFamilyNames[f]).Add(" ").Add(n).Add("\n");
        RawWrite(fd, family.text, family.size);
    }
    Line refusals;
    refusals.Add("refused ").Add(refused.load()).Add("\n");
    RawWrite(fd, refusals.text, refusals.size);
    syscall(SYS_close, fd);
}

__attribute__((constructor)) void Start() {
    Ready();
}

// After main and the program's static destructors (registered with atexit after this library's).
__attribute__((destructor)) void End() {
    if (counting.load()) WriteEnd();
}

// An operator new that was refused: the new-handler, where there is one, may make room, and the call is
// made again, counted again, as libstdc++'s operator new does; without one, std::bad_alloc, or a null
// pointer from a nothrow form.
template <bool kNothrow, typename Again>
void* RefusedNew(int family, size_t bytes, Again again) noexcept(kNothrow) {
    for (;;) {
        const std::new_handler handler = std::get_new_handler();
        if constexpr (kNothrow) {
            if (handler == nullptr) return nullptr;
            try {
                handler();
            } catch (...) {
                return nullptr;
            }
        } else {
            if (handler == nullptr) throw std::bad_alloc();
            handler();
        }
        if (!Refuse(family, bytes)) return again();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The interposed functions.

extern "C" {

using StartMain = int (*)(int, char**, char**);
using LibcStartMain = int (*)(StartMain, int, char**, void (*)(), void (*)(), void (*)(), void*);

// The program's entry hands its main to the C library here: from now on its own code runs.
int __libc_start_main(StartMain main, int argc, char** argv, void (*init)(), void (*fini)(),
                      void (*rtldFini)(), void* stackEnd) {
    const auto real = reinterpret_cast<LibcStartMain>(dlsym(RTLD_NEXT, "__libc_start_main"));
    ReadSettings();
    counting.store(true, std::memory_order_release);
    return real(main, argc, argv, init, fini, rtldFini, stackEnd);
}

void* malloc(size_t size) {
    if (!Ready()) return Bootstrap(size);
    if (Refuse(kMalloc, size)) return Refused();
    return next.malloc(size);
}

void* calloc(size_t count, size_t size) {
    if (!Ready()) return size != 0 && count > SIZE_MAX / size ? nullptr : Bootstrap(count * size);
    if (Refuse(kCalloc, count * size)) return Refused();
    return next.calloc(count, size);
}

void* realloc(void* p, size_t size) {
    if (!Ready()) return Bootstrap(size);
    if (FromBootstrap(p)) {
        void* const moved = malloc(size);
        if (moved != nullptr) std::memcpy(moved, p, BootstrapSize(p) < size ? BootstrapSize(p) : size);
        return moved;
    }
    // realloc(p, 0) frees p: no allocation.
    if ((p == nullptr || size != 0) && Refuse(kRealloc, size)) return Refused();
    return next.realloc(p, size);
}

void free(void* p) {
    if (p == nullptr || FromBootstrap(p)) return;
    if (Ready()) next.free(p);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (!Ready()) {
        *out = Bootstrap(size, alignment);
        return *out != nullptr ? 0 : ENOMEM;
    }
    if (Refuse(kPosixMemalign, size)) return ENOMEM;
    return next.posixMemalign(out, alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    if (!Ready()) return Bootstrap(size, alignment);
    if (Refuse(kAlignedAlloc, size)) return Refused();
    return next.alignedAlloc(alignment, size);
}

void* memalign(size_t alignment, size_t size) {
    if (!Ready()) return Bootstrap(size, alignment);
    if (Refuse(kMemalign, size)) return Refused();
    return next.memalign(alignment, size);
}

void* valloc(size_t size) {
    if (!Ready()) return Bootstrap(size, 4096);
    if (Refuse(kValloc, size)) return Refused();
    return next.valloc(size);
}

void* pvalloc(size_t size) {
    if (!Ready()) return Bootstrap((size + 4095) / 4096 * 4096, 4096);
    if (Refuse(kPvalloc, size)) return Refused();
    return next.pvalloc(size);
}

}  // extern "C"

// Each operator new passes the call on to the next definition, which runs inside the library: what it
// allocates in its turn is not counted again.

void* operator new(std::size_t size) {
    Ready();
    const auto again = [size] {
        const Inside inside;
        return next.newPlain(size);
    };
    return Refuse(kNew, size) ? RefusedNew<false>(kNew, size, again) : again();
}

void* operator new[](std::size_t size) {
    Ready();
    const auto again = [size] {
        const Inside inside;
        return next.newArray(size);
    };
    return Refuse(kNewArray, size) ? RefusedNew<false>(kNewArray, size, again) : again();
}

void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    Ready();
    const auto again = [size, &tag] {
        const Inside inside;
        return next.newNothrow(size, tag);
    };
    return Refuse(kNewNothrow, size) ? RefusedNew<true>(kNewNothrow, size, again) : again();
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    Ready();
    const auto again = [size, &tag] {
        const Inside inside;
        return next.newArrayNothrow(size, tag);
    };
    return Refuse(kNewArrayNothrow, size) ? RefusedNew<true>(kNewArrayNothrow, size, again) : again();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    Ready();
    const auto again = [size, alignment] {
        const Inside inside;
        return next.newAligned(size, alignment);
    };
    return Refuse(kNewAligned, size) ? RefusedNew<false>(kNewAligned, size, again) : again();
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    Ready();
    const auto again = [size, alignment] {
        const Inside inside;
        return next.newArrayAligned(size, alignment);
    };
    return Refuse(kNewArrayAligned, size) ? RefusedNew<false>(kNewArrayAligned, size, again) : again();
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    Ready();
    const auto again = [size, alignment, &tag] {
        const Inside inside;
        return next.newAlignedNothrow(size, alignment, tag);
    };
    return Refuse(kNewAlignedNothrow, size) ? RefusedNew<true>(kNewAlignedNothrow, size, again) : again();
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    Ready();
    const auto again = [size, alignment, &tag] {
        const Inside inside;
        return next.newArrayAlignedNothrow(size, alignment, tag);
    };
    return Refuse(kNewArrayAlignedNothrow, size) ? RefusedNew<true>(kNewArrayAlignedNothrow, size, again)
                                                 : again();
}
