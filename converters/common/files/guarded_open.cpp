#include "converters/common/files/guarded_open.h"

#include "converters/common/files/work_files.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

// The system's own bound on the links of one path.
constexpr int kMostHops = 40;
// A missing last name that another process takes between the look and the make is looked at again.
constexpr int kMostTries = 40;

// The folder the next name stands in: one the walk opened, or the current folder.
struct Folder {
    OwnedDescriptor held;
    int Get() const { return held.Get() >= 0 ? held.Get() : AT_FDCWD; }
};

bool StatusOf(int folder, struct stat& st) {
    return (folder == AT_FDCWD ? ::stat(".", &st) : ::fstat(folder, &st)) == 0;
}

enum class Verdict { Allowed, Refused, Failed };

// The kernel's protected_symlinks, protected_regular and protected_fifos at their strictest: in a folder
// that its group or everyone may write, sticky or not, only the run's user's own or the folder owner's.
// Root is held to it as well, as the kernel holds it.
Verdict MayHave(int folder, const struct stat& standing) {
    if (standing.st_uid == ::geteuid()) return Verdict::Allowed;
    struct stat st {};
    if (!StatusOf(folder, st)) return Verdict::Failed;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || standing.st_uid == st.st_uid) return Verdict::Allowed;
    return Verdict::Refused;
}

// /proc's links lead to what a process holds (a pipe, a deleted file, a terminal), which no path may
// name: the system follows them, straight to the file.
bool InProc(int folder) {
    struct statfs fs {};
    return (folder == AT_FDCWD ? ::statfs(".", &fs) : ::fstatfs(folder, &fs)) == 0 &&
           fs.f_type == PROC_SUPER_MAGIC;
}

// The target of the link that `link` holds (opened O_PATH | O_NOFOLLOW): the link checked, whatever
// stands at its name by now.
bool ReadLink(int link, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The names of `path` onto `pending`, its first on top; a path that ends in '/' names a folder.
void PushNames(const std::string& path, std::vector<std::string>& pending) {
    std::vector<std::string> names;
    for (size_t at = 0; at < path.size();) {
        const size_t end = std::min(path.find('/', at), path.size());
        if (end > at) names.emplace_back(path, at, end - at);
        at = end + 1;
    }
    if (path.back() == '/') names.emplace_back(".");
    pending.insert(pending.end(), names.rbegin(), names.rend());
}

// An absolute path starts at the root; a relative one where the walk stands.
bool Start(const std::string& path, Folder& folder, std::string& shown) {
    if (path[0] != '/') return true;
    folder.held = OwnedDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    shown.assign(1, '/');
    return folder.held.Get() >= 0;
}

std::string Joined(const std::string& shown, const std::string& name) {
    if (shown.empty()) return name;
    return shown.back() == '/' ? shown + name : shown + "/" + name;
}

const char* KindOf(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISREG(st.st_mode)) return "a file";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";
}

// The file checked, opened with the flags asked: through the descriptor that holds it, so that no name
// is looked up again. Without /proc, by the name once more, without following it, and only if it is
// still the file checked.
int Reopen(const OwnedDescriptor& at, const struct stat& checked, int folder, const std::string& name,
           int flags) {
    const int reopen = flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW);
    const std::string self = "/proc/self/fd/" + std::to_string(at.Get());
    const int opened = ::open(self.c_str(), reopen);
    if (opened >= 0 || errno != ENOENT) return opened;
    OwnedDescriptor again(::openat(folder, name.c_str(), reopen | O_NOFOLLOW));
    struct stat st {};
    if (again.Get() < 0 || ::fstat(again.Get(), &st) != 0) return -1;
    if (st.st_dev != checked.st_dev || st.st_ino != checked.st_ino) {
        errno = ELOOP;
        return -1;
    }
    return again.Release();
}

}  // namespace

GuardedOpen OpenGuarded(const std::string& path, int flags, mode_t mode) {
    GuardedOpen result;
    const auto failed = [&result](int error) {
        result.error = error;
        return result;
    };
    if (path.empty()) return failed(ENOENT);
    // As the system: a file to make is never a folder.
    if ((flags & O_CREAT) != 0 && path.back() == '/') return failed(EISDIR);
    Folder folder;
    std::string shown;
    if (!Start(path, folder, shown)) return failed(errno);
    std::vector<std::string> pending;
    PushNames(path, pending);
    int hops = 0;
    int tries = 0;
    bool followed = false;
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        const bool last = pending.empty();
        const std::string here = Joined(shown, name);
        const auto refuse = [&](const struct stat& st) {
            const std::string where =
                !followed && last ? "its name" : here + (followed ? ", where its links lead" : "");
            result.refused = std::string(KindOf(st)) + " of uid " + std::to_string(st.st_uid) +
                             " stands at " + where + ", in a folder other users may write";
            return result;
        };
        OwnedDescriptor at(::openat(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (at.Get() < 0) {
            const int error = errno;
            if (error != ENOENT || !last || (flags & O_CREAT) == 0) return failed(error);
            // Made as the run's own, where nothing stands: a link or a file put there since is looked at.
            const int made = ::openat(folder.Get(), name.c_str(), flags | O_EXCL | O_NOFOLLOW, mode);
            if (made >= 0) {
                result.descriptor = made;
                result.reached = ::fstat(made, &result.found) == 0;
                return result;
            }
            if (errno != EEXIST || ++tries >= kMostTries) return failed(errno);
            pending.push_back(name);
            continue;
        }
        struct stat st {};
        if (::fstat(at.Get(), &st) != 0) return failed(errno);
        if (S_ISLNK(st.st_mode)) {
            if (++hops > kMostHops) return failed(ELOOP);
            const Verdict verdict = MayHave(folder.Get(), st);
            if (verdict == Verdict::Failed) return failed(errno);
            if (verdict == Verdict::Refused) return refuse(st);
            if (!InProc(folder.Get())) {
                std::string target;
                if (!ReadLink(at.Get(), target)) return failed(errno);
                if (target.empty()) return failed(ENOENT);
                if (!Start(target, folder, shown)) return failed(errno);
                PushNames(target, pending);
                followed = true;
                continue;
            }
            at = OwnedDescriptor(::openat(folder.Get(), name.c_str(), O_PATH | O_CLOEXEC));
            if (at.Get() < 0 || ::fstat(at.Get(), &st) != 0) return failed(errno);
        }
        if (!last) {
            if (!S_ISDIR(st.st_mode)) return failed(ENOTDIR);
            folder.held = std::move(at);
            shown = here;
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            const Verdict verdict = MayHave(folder.Get(), st);
            if (verdict == Verdict::Failed) return failed(errno);
            if (verdict == Verdict::Refused) return refuse(st);
        }
        result.reached = true;
        result.found = st;
        result.descriptor = Reopen(at, st, folder.Get(), name, flags);
        if (result.descriptor < 0) return failed(errno);
        return result;
    }
    return failed(ENOENT);
}
