// Tests only: a library preloaded into a built program (LD_PRELOAD) that fails the n-th I/O call of the
// run, so that a test can walk a failing disk over every call a conversion makes. It stands between the
// program and the C library: each interposed function counts the call when it is of a chosen family and
// on one of the run's files, fails it when it is the chosen one, and otherwise hands it to the next
// definition (the C library's, or a sanitizer's), found with dlsym(RTLD_NEXT).
//
// A run's files are those under the folder it starts in (its work files, its folder's lock, the source
// and the destination that a test puts there) and under the paths QX_FAULT_PATHS names: a file is told
// by where it is, not by where the machine's files are not, so that a test's folder under /dev/shm, or a
// TMPDIR under /usr, is counted as any other. Descriptors 0-2 (the console) are not counted, nor are
// descriptors that lead to no path (pipes, sockets), nor what oneTBB and the C library read to learn
// the machine (/proc, /sys, /etc, the libraries), which lies outside the run's folder. What glibc calls
// inside itself (fopen's own open, fclose's own close, the console's fwrite, realpath's lstat) does not
// go through these symbols: those are counted once, as the call the program made.
//
// Settings, read from the environment once:
//   QX_FAULT_CALL=n          the counted call that fails, from 1; unset or 0: none fails, calls are counted
//   QX_FAULT_FAMILIES=a,b    the families counted (default: all): read pread write pwrite open fopen fstat
//                            ftruncate close fclose flock unlink (remove too) rename fallocate stat lstat
//                            fstatat statx fcntl
//   QX_FAULT_PATHS=a:b       absolute paths (files or folders) of the run's besides its starting folder
//   QX_FAULT_KIND=k          EIO (default), ENOSPC, EFBIG, EINTR, an errno's number, or "short": a read or
//                            write that does half its count, at least one byte (a call of one byte, or a
//                            call of another family, is then left as it is)
//   QX_FAULT_LASTING=1       from the n-th call on, every counted call on the same file fails too (a bad
//                            sector, a disk gone): the error kinds only
//   QX_FAULT_REPORT=path     written as the process ends: "calls N", a line "family <name> <count>" for
//                            each family that counted a call, and "failed <n> <family> <how> <path>"
//                            (how: the errno's name, "short" or "untouched") or "failed none"
//   QX_FAULT_TRACE=path      a line "<n> <family> <path>" appended for each counted call, as it is made
//
// Nothing here allocates, formats through stdio or calls an interposed function: the counted path is
// stack buffers, atomics and raw system calls, so that no call of the library recurses into it.

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

enum Family : int {
    kRead,
    kPread,
    kWrite,
    kPwrite,
    kOpen,
    kFopen,
    kFstat,
    kFtruncate,
    kClose,
    kFclose,
    kFlock,
    kUnlink,
    kRename,
    kFallocate,
    kStat,
    kLstat,
    kFstatat,
    kStatx,
    kFcntl,
    kFamilies
};

constexpr const char* kFamilyNames[kFamilies] = {
    "read",  "pread",  "write",  "pwrite",    "open", "fopen", "fstat",   "ftruncate", "close", "fclose",
    "flock", "unlink", "rename", "fallocate", "stat", "lstat", "fstatat", "statx",     "fcntl"};

constexpr size_t kPathBytes = 4096;

// ---------------------------------------------------------------------------------------------------
// Raw system calls: the library's own I/O, which nothing counts.

long RawWrite(int fd, const char* p, size_t n) {
    while (n > 0) {
        const long done = syscall(SYS_write, fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return -1;
        p += done;
        n -= static_cast<size_t>(done);
    }
    return 0;
}

int RawOpen(const char* path, int flags) {
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags | O_CLOEXEC, 0644));
}

// A small text built in a stack buffer.
struct Line {
    char text[kPathBytes + 128];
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

// ---------------------------------------------------------------------------------------------------
// Settings.

struct Settings {
    uint64_t call = 0;  // 0: none fails
    bool counted[kFamilies] = {};
    bool shortCount = false;
    int error = EIO;
    bool lasting = false;
    const char* report = nullptr;
    const char* trace = nullptr;
    const char* paths = nullptr;   // QX_FAULT_PATHS
    char folder[kPathBytes] = {};  // where the run started; empty: unknown
};

Settings settings;
std::atomic<int> settingsState{0};  // 0: not read, 1: being read, 2: read

bool Equal(const char* a, size_t n, const char* b) {
    return std::strlen(b) == n && std::strncmp(a, b, n) == 0;
}

int ErrorNamed(const char* text) {
    struct Named {
        const char* name;
        int value;
    };
    static constexpr Named kNamed[] = {{"EIO", EIO},       {"ENOSPC", ENOSPC}, {"EFBIG", EFBIG},
                                       {"EINTR", EINTR},   {"EDQUOT", EDQUOT}, {"EROFS", EROFS},
                                       {"EACCES", EACCES}, {"ENOMEM", ENOMEM}, {"EMFILE", EMFILE}};
    for (const Named& named : kNamed)
        if (std::strcmp(text, named.name) == 0) return named.value;
    int value = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
    return value > 0 ? value : EIO;
}

const char* ErrorName(int error) {
    switch (error) {
        case EIO:
            return "EIO";
        case ENOSPC:
            return "ENOSPC";
        case EFBIG:
            return "EFBIG";
        case EINTR:
            return "EINTR";
        case EDQUOT:
            return "EDQUOT";
        case EROFS:
            return "EROFS";
        case EACCES:
            return "EACCES";
        case ENOMEM:
            return "ENOMEM";
        case EMFILE:
            return "EMFILE";
        default:
            return "errno";
    }
}

void ReadSettings() {
    Settings s;
    if (const char* call = getenv("QX_FAULT_CALL"))
        for (const char* p = call; *p >= '0' && *p <= '9'; ++p)
            s.call = s.call * 10 + static_cast<uint64_t>(*p - '0');
    const char* families = getenv("QX_FAULT_FAMILIES");
    if (families == nullptr || *families == '\0') {
        for (bool& counted : s.counted) counted = true;
    } else {
        for (const char* p = families; *p != '\0';) {
            const char* end = p;
            while (*end != '\0' && *end != ',') ++end;
            for (int f = 0; f < kFamilies; ++f)
                if (Equal(p, static_cast<size_t>(end - p), kFamilyNames[f])) s.counted[f] = true;
            p = *end == ',' ? end + 1 : end;
        }
    }
    if (const char* kind = getenv("QX_FAULT_KIND"); kind != nullptr && *kind != '\0') {
        if (std::strcmp(kind, "short") == 0)
            s.shortCount = true;
        else
            s.error = ErrorNamed(kind);
    }
    if (const char* lasting = getenv("QX_FAULT_LASTING")) s.lasting = *lasting == '1';
    s.report = getenv("QX_FAULT_REPORT");
    s.trace = getenv("QX_FAULT_TRACE");
    s.paths = getenv("QX_FAULT_PATHS");
    if (syscall(SYS_getcwd, s.folder, kPathBytes) <= 0 || s.folder[0] != '/') s.folder[0] = '\0';
    settings = s;
}

const Settings& TheSettings() {
    int state = settingsState.load(std::memory_order_acquire);
    if (state == 2) return settings;
    int expected = 0;
    if (settingsState.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
        ReadSettings();
        settingsState.store(2, std::memory_order_release);
    } else {
        while (settingsState.load(std::memory_order_acquire) != 2) sched_yield();
    }
    return settings;
}

// ---------------------------------------------------------------------------------------------------
// What the run has counted.

std::atomic<uint64_t> calls{0};
std::atomic<uint64_t> familyCalls[kFamilies] = {};
// The failed call, once there is one: written by the thread that failed it before `failedSet`.
std::atomic<bool> failedSet{false};
uint64_t failedNumber = 0;
int failedFamily = 0;
const char* failedHow = "";
char failedPath[kPathBytes] = {};
std::atomic<int> traceFd{-1};

// Under `folder` of `size` bytes, or the very path; the root holds every path.
bool Under(const char* path, const char* folder, size_t size) {
    while (size > 1 && folder[size - 1] == '/') --size;
    if (size == 1 && folder[0] == '/') return path[0] == '/';
    return size > 0 && std::strncmp(path, folder, size) == 0 && (path[size] == '/' || path[size] == '\0');
}

// An absolute path of the run's: under the folder it started in, or under one of QX_FAULT_PATHS.
bool OfTheRun(const char* path) {
    const Settings& s = TheSettings();
    if (s.folder[0] != '\0' && Under(path, s.folder, std::strlen(s.folder))) return true;
    for (const char* p = s.paths; p != nullptr && *p != '\0';) {
        const char* end = std::strchr(p, ':');
        const size_t size = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
        if (p[0] == '/' && Under(path, p, size)) return true;
        p = end != nullptr ? end + 1 : p + size;
    }
    return false;
}

// The absolute path of an open descriptor, " (deleted)" taken off; false for one that leads to no path.
bool PathOfDescriptor(int fd, char* out) {
    char link[40];
    Line name;
    name.Add("/proc/self/fd/");
    name.Add(static_cast<uint64_t>(fd));
    std::memcpy(link, name.text, name.size);
    link[name.size] = '\0';
    const long n = syscall(SYS_readlinkat, AT_FDCWD, link, out, kPathBytes - 1);
    if (n <= 0) return false;
    out[n] = '\0';
    constexpr char kDeleted[] = " (deleted)";
    constexpr size_t kDeletedSize = sizeof kDeleted - 1;
    if (static_cast<size_t>(n) > kDeletedSize && std::strcmp(out + n - kDeletedSize, kDeleted) == 0)
        out[n - kDeletedSize] = '\0';
    return out[0] == '/';
}

// A path as the run names it, made absolute from the current folder (or `dirfd`'s) so that the report
// and the lasting failure name one file whatever the spelling.
bool AbsolutePath(int dirfd, const char* path, char* out) {
    if (path == nullptr) return false;
    if (path[0] == '/') {
        const size_t n = std::strlen(path);
        if (n >= kPathBytes) return false;
        std::memcpy(out, path, n + 1);
        return true;
    }
    size_t at = 0;
    if (dirfd == AT_FDCWD) {
        const long n = syscall(SYS_getcwd, out, kPathBytes);
        if (n <= 0) return false;
        at = std::strlen(out);
    } else {
        if (!PathOfDescriptor(dirfd, out)) return false;
        at = std::strlen(out);
    }
    const size_t n = std::strlen(path);
    if (at + 1 + n >= kPathBytes) return false;
    out[at] = '/';
    std::memcpy(out + at + 1, path, n + 1);
    return true;
}

void Trace(uint64_t number, int family, const char* path) {
    const Settings& s = TheSettings();
    if (s.trace == nullptr) return;
    int fd = traceFd.load(std::memory_order_acquire);
    if (fd < 0) {
        const int opened = RawOpen(s.trace, O_WRONLY | O_CREAT | O_APPEND);
        if (opened < 0) return;
        int expected = -1;
        if (traceFd.compare_exchange_strong(expected, opened)) {
            fd = opened;
        } else {
            syscall(SYS_close, opened);
            fd = expected;
        }
    }
    Line line;
    line.Add(number);
    line.Add(" ");
    line.Add(kFamilyNames[family]);
    line.Add(" ");
    line.Add(path);
    line.Add("\n");
    RawWrite(fd, line.text, line.size);
}

// What becomes of one call.
enum class Verdict { Pass, Fail, Shorten };

// Counts a call of `family` on `path` (absolute, or nullptr when it is none of the run's) and says what
// becomes of it. `shortable`: a read or a write of two bytes or more.
Verdict Decide(int family, const char* path, bool shortable) {
    const Settings& s = TheSettings();
    if (path == nullptr || !OfTheRun(path) || !s.counted[family]) return Verdict::Pass;
    const uint64_t number = calls.fetch_add(1, std::memory_order_relaxed) + 1;
    familyCalls[family].fetch_add(1, std::memory_order_relaxed);
    Trace(number, family, path);
    if (s.call == 0) return Verdict::Pass;
    if (number == s.call) {
        Verdict verdict = Verdict::Fail;
        failedHow = ErrorName(s.error);
        if (s.shortCount) {
            verdict = shortable ? Verdict::Shorten : Verdict::Pass;
            failedHow = shortable ? "short" : "untouched";
        }
        failedNumber = number;
        failedFamily = family;
        std::strncpy(failedPath, path, kPathBytes - 1);
        failedSet.store(true, std::memory_order_release);
        return verdict;
    }
    if (s.lasting && !s.shortCount && number > s.call && failedSet.load(std::memory_order_acquire) &&
        std::strcmp(failedPath, path) == 0)
        return Verdict::Fail;
    return Verdict::Pass;
}

// A call on a descriptor: the console's and those that lead to no path of the run's are not counted.
Verdict DecideOnDescriptor(int family, int fd, bool shortable) {
    if (fd <= 2) return Verdict::Pass;
    const Settings& s = TheSettings();
    if (!s.counted[family]) return Verdict::Pass;
    char path[kPathBytes];
    return Decide(family, PathOfDescriptor(fd, path) ? path : nullptr, shortable);
}

Verdict DecideOnPath(int family, int dirfd, const char* given) {
    const Settings& s = TheSettings();
    if (!s.counted[family]) return Verdict::Pass;
    char path[kPathBytes];
    return Decide(family, AbsolutePath(dirfd, given, path) ? path : nullptr, false);
}

int FailedError() {
    return TheSettings().error;
}

size_t Half(size_t count) {
    return count / 2 > 0 ? count / 2 : 1;
}

// The next definition of a symbol, found once.
template <typename F>
F Next(std::atomic<void*>& slot, const char* name) {
    void* found = slot.load(std::memory_order_acquire);
    if (found == nullptr) {
        found = dlsym(RTLD_NEXT, name);
        slot.store(found, std::memory_order_release);
    }
    return reinterpret_cast<F>(found);
}

// A call on a path (`dirfd`'s, or the current folder's); with AT_EMPTY_PATH an empty path is `dirfd`'s
// own file.
Verdict DecideAt(int family, int dirfd, const char* path, int flags) {
    if (path != nullptr && path[0] == '\0' && (flags & AT_EMPTY_PATH) != 0)
        return dirfd == AT_FDCWD ? DecideOnPath(family, AT_FDCWD, ".")
                                 : DecideOnDescriptor(family, dirfd, false);
    return DecideOnPath(family, dirfd, path);
}

// A call on a stream: its descriptor's file; a null stream is none of the run's.
Verdict DecideOnStream(int family, FILE* stream) {
    return stream != nullptr ? DecideOnDescriptor(family, fileno(stream), false) : Verdict::Pass;
}

// The count of a read or a write, wherever the function takes it: a shortened call is handed half of it.
struct Count {
    size_t value;
};

template <typename T>
T Argument(T given, Verdict) {
    return given;
}

size_t Argument(Count count, Verdict verdict) {
    return verdict == Verdict::Shorten ? Half(count.value) : count.value;
}

// Whether a failed call is not made at all, or made and then failed (close and fclose, below).
enum class Failing { Instead, After };

// What an interposed function does with its verdict: a failed call returns the family's failure (-1,
// or a null stream) with the error set; any other is the next definition's call, with the same
// arguments but a shortened call's Count. `Self` is the interposed function, whose type the next
// definition has; each one has a slot of its own.
template <auto Self, Failing failing, typename... Args>
auto Handed(const char* name, Verdict verdict, Args... args) {
    using Result = decltype(Self(Argument(args, verdict)...));
    static std::atomic<void*> next{};
    const auto real = Next<decltype(Self)>(next, name);
    if (verdict != Verdict::Fail) return real(Argument(args, verdict)...);
    if constexpr (failing == Failing::After) real(Argument(args, verdict)...);
    errno = FailedError();
    if constexpr (std::is_pointer_v<Result>)
        return static_cast<Result>(nullptr);
    else
        return static_cast<Result>(-1);
}

#define QX_HANDED(name, verdict, ...) Handed<&name, Failing::Instead>(#name, verdict, __VA_ARGS__)
#define QX_HANDED_THEN_FAILED(name, verdict, ...) Handed<&name, Failing::After>(#name, verdict, __VA_ARGS__)

// The argument after `last` of a variadic interposed function as a `type`, where `present`, or else
// `type{}`: read in that function's own body, as va_start must be.
#define QX_TRAILING(type, name, last, present) \
    type name{};                               \
    if (present) {                             \
        va_list trailing;                      \
        va_start(trailing, last);              \
        name = va_arg(trailing, type);         \
        va_end(trailing);                      \
    }

// open's mode is passed where the call may create a file.
bool TakesMode(int flags) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

void WriteReport() {
    const Settings& s = TheSettings();
    if (s.report == nullptr || *s.report == '\0') return;
    const int fd = RawOpen(s.report, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return;
    Line line;
    line.Add("calls ");
    line.Add(calls.load());
    line.Add("\n");
    RawWrite(fd, line.text, line.size);
    for (int f = 0; f < kFamilies; ++f) {
        const uint64_t n = familyCalls[f].load();
        if (n == 0) continue;
        Line family;
        family.Add("family ");
        family.Add(kFamilyNames[f]);
        family.Add(" ");
        family.Add(n);
        family.Add("\n");
        RawWrite(fd, family.text, family.size);
    }
    Line failed;
    failed.Add("failed ");
    if (failedSet.load(std::memory_order_acquire)) {
        failed.Add(failedNumber);
        failed.Add(" ");
        failed.Add(kFamilyNames[failedFamily]);
        failed.Add(" ");
        failed.Add(failedHow);
        failed.Add(" ");
        failed.Add(failedPath);
    } else {
        failed.Add("none");
    }
    failed.Add("\n");
    RawWrite(fd, failed.text, failed.size);
    syscall(SYS_close, fd);
}

__attribute__((constructor)) void Start() {
    TheSettings();
}

// After main and the program's static destructors (registered with atexit before this runs).
__attribute__((destructor)) void End() {
    WriteReport();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The interposed functions. The programs import read, pread, write, pwrite, open, fopen, fstat,
// ftruncate, close, fclose, flock, unlink, remove, fallocate, stat, lstat and fcntl, and libstdc++ stat
// and lstat (nm -D --undefined-only, glibc 2.36); the other names of each family are here for what
// another build or a library might call. readv and writev are used by none of them.

extern "C" {

ssize_t read(int fd, void* buffer, size_t count) {
    return QX_HANDED(read, DecideOnDescriptor(kRead, fd, count >= 2), fd, buffer, Count{count});
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    return QX_HANDED(pread, DecideOnDescriptor(kPread, fd, count >= 2), fd, buffer, Count{count}, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset) {
    return QX_HANDED(pread64, DecideOnDescriptor(kPread, fd, count >= 2), fd, buffer, Count{count}, offset);
}

ssize_t write(int fd, const void* buffer, size_t count) {
    return QX_HANDED(write, DecideOnDescriptor(kWrite, fd, count >= 2), fd, buffer, Count{count});
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return QX_HANDED(pwrite, DecideOnDescriptor(kPwrite, fd, count >= 2), fd, buffer, Count{count}, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    return QX_HANDED(pwrite64, DecideOnDescriptor(kPwrite, fd, count >= 2), fd, buffer, Count{count}, offset);
}

int open(const char* path, int flags, ...) {
    QX_TRAILING(int, mode, flags, TakesMode(flags));
    return QX_HANDED(open, DecideOnPath(kOpen, AT_FDCWD, path), path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    QX_TRAILING(int, mode, flags, TakesMode(flags));
    return QX_HANDED(open64, DecideOnPath(kOpen, AT_FDCWD, path), path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    QX_TRAILING(int, mode, flags, TakesMode(flags));
    return QX_HANDED(openat, DecideOnPath(kOpen, dirfd, path), dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    QX_TRAILING(int, mode, flags, TakesMode(flags));
    return QX_HANDED(openat64, DecideOnPath(kOpen, dirfd, path), dirfd, path, flags, mode);
}

FILE* fopen(const char* path, const char* how) {
    return QX_HANDED(fopen, DecideOnPath(kFopen, AT_FDCWD, path), path, how);
}

FILE* fopen64(const char* path, const char* how) {
    return QX_HANDED(fopen64, DecideOnPath(kFopen, AT_FDCWD, path), path, how);
}

// glibc 2.33 and later export fstat itself (and fstat64, the same function on 64-bit systems); programs
// built against older ones call __fxstat.
int fstat(int fd, struct stat* status) {
    return QX_HANDED(fstat, DecideOnDescriptor(kFstat, fd, false), fd, status);
}

int fstat64(int fd, struct stat64* status) {
    return QX_HANDED(fstat64, DecideOnDescriptor(kFstat, fd, false), fd, status);
}

int __fxstat(int version, int fd, struct stat* status) {
    return QX_HANDED(__fxstat, DecideOnDescriptor(kFstat, fd, false), version, fd, status);
}

int __fxstat64(int version, int fd, struct stat64* status) {
    return QX_HANDED(__fxstat64, DecideOnDescriptor(kFstat, fd, false), version, fd, status);
}

int ftruncate(int fd, off_t length) {
    return QX_HANDED(ftruncate, DecideOnDescriptor(kFtruncate, fd, false), fd, length);
}

int ftruncate64(int fd, off64_t length) {
    return QX_HANDED(ftruncate64, DecideOnDescriptor(kFtruncate, fd, false), fd, length);
}

// A close that fails has released its descriptor all the same, as Linux's does.
int close(int fd) {
    return QX_HANDED_THEN_FAILED(close, DecideOnDescriptor(kClose, fd, false), fd);
}

int fclose(FILE* stream) {
    return QX_HANDED_THEN_FAILED(fclose, DecideOnStream(kFclose, stream), stream);
}

int flock(int fd, int operation) {
    return QX_HANDED(flock, DecideOnDescriptor(kFlock, fd, false), fd, operation);
}

int unlink(const char* path) {
    return QX_HANDED(unlink, DecideOnPath(kUnlink, AT_FDCWD, path), path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    return QX_HANDED(unlinkat, DecideOnPath(kUnlink, dirfd, path), dirfd, path, flags);
}

// remove is unlink (or rmdir) by another name, and glibc's calls its own unlink.
int remove(const char* path) {
    return QX_HANDED(remove, DecideOnPath(kUnlink, AT_FDCWD, path), path);
}

int rename(const char* from, const char* to) {
    return QX_HANDED(rename, DecideOnPath(kRename, AT_FDCWD, from), from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    return QX_HANDED(renameat, DecideOnPath(kRename, fromDir, from), fromDir, from, toDir, to);
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    return QX_HANDED(fallocate, DecideOnDescriptor(kFallocate, fd, false), fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
    return QX_HANDED(fallocate64, DecideOnDescriptor(kFallocate, fd, false), fd, mode, offset, length);
}

// The stat family, by name and at a folder: glibc 2.33 and later export each one itself (and its 64
// names, the same functions on 64-bit systems); std::filesystem calls stat and lstat. fstatat is the
// system's newfstatat.
int stat(const char* path, struct stat* status) {
    return QX_HANDED(stat, DecideOnPath(kStat, AT_FDCWD, path), path, status);
}

int stat64(const char* path, struct stat64* status) {
    return QX_HANDED(stat64, DecideOnPath(kStat, AT_FDCWD, path), path, status);
}

int lstat(const char* path, struct stat* status) {
    return QX_HANDED(lstat, DecideOnPath(kLstat, AT_FDCWD, path), path, status);
}

int lstat64(const char* path, struct stat64* status) {
    return QX_HANDED(lstat64, DecideOnPath(kLstat, AT_FDCWD, path), path, status);
}

int fstatat(int dirfd, const char* path, struct stat* status, int flags) {
    return QX_HANDED(fstatat, DecideAt(kFstatat, dirfd, path, flags), dirfd, path, status, flags);
}

int fstatat64(int dirfd, const char* path, struct stat64* status, int flags) {
    return QX_HANDED(fstatat64, DecideAt(kFstatat, dirfd, path, flags), dirfd, path, status, flags);
}

int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* status) {
    return QX_HANDED(statx, DecideAt(kStatx, dirfd, path, flags), dirfd, path, flags, mask, status);
}

// fcntl's third argument, where the command has one, is an int or a pointer, each passed in a word:
// taken as a pointer and handed on as it came, as glibc's own fcntl does. The locks (F_SETLK, F_OFD_*)
// and the descriptor's flags (F_GETFD, F_SETFL) are one family.
int fcntl(int fd, int command, ...) {
    QX_TRAILING(void*, argument, command, true);
    return QX_HANDED(fcntl, DecideOnDescriptor(kFcntl, fd, false), fd, command, argument);
}

int fcntl64(int fd, int command, ...) {
    QX_TRAILING(void*, argument, command, true);
    return QX_HANDED(fcntl64, DecideOnDescriptor(kFcntl, fd, false), fd, command, argument);
}

}  // extern "C"
