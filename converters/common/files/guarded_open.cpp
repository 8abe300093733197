#include "converters/common/files/guarded_open.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "converters/common/files/descriptor_limit.h"
#include "converters/common/files/kernel_proc.h"
#include "converters/common/files/work_files.h"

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

// The run's user, and root, who may write every file of the user's already.
bool RunsOrRoots(uid_t uid) {
    return uid == ::geteuid() || uid == 0;
}

bool OthersMayWrite(const struct stat& folder) {
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

enum class Verdict { Allowed, Refused, ManyNames, Failed };

// A link is followed where it is the run's user's or root's, or where only they may write the folder it
// stands in. Another user's link is not, in that user's own folder neither: it would lead the run, as
// the user, into the user's own files.
Verdict MayFollow(int folder, const struct stat& link) {
    if (RunsOrRoots(link.st_uid)) return Verdict::Allowed;
    struct stat st {};
    if (!StatusOf(folder, st)) return Verdict::Failed;
    return RunsOrRoots(st.st_uid) && !OthersMayWrite(st) ? Verdict::Allowed : Verdict::Refused;
}

// What stands at the last name (a file, FIFO, socket or device) is opened where its folder is its
// owner's alone to write, where it is root's, or where it is the run's user's (with one name only, for
// the destination) or, for the source, the folder owner's: another user's file in a folder others may
// write could be a FIFO that holds the run, or a file that user reads while the run writes the user's
// data into it.
Verdict MayOpen(int folder, const struct stat& item, Use use) {
    if (item.st_uid == 0) return Verdict::Allowed;
    const bool users = item.st_uid == ::geteuid();
    if (users && use == Use::Read) return Verdict::Allowed;
    struct stat st {};
    if (!StatusOf(folder, st)) return Verdict::Failed;
    if (!OthersMayWrite(st)) return Verdict::Allowed;
    if (!users) return use == Use::Read && item.st_uid == st.st_uid ? Verdict::Allowed : Verdict::Refused;
    return S_ISREG(item.st_mode) && item.st_nlink > 1 ? Verdict::ManyNames : Verdict::Allowed;
}

// /proc's links lead to what a process holds (a pipe, a deleted file, a terminal), which no path may
// name: the system follows them, straight to the file.
bool InProc(int folder) {
    if (folder != AT_FDCWD) return IsKernelProc(folder);
    struct statfs fs {};
    return ::statfs(".", &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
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

bool Has(int flags, int wanted) {
    return (flags & wanted) == wanted;
}

// One path walked a name at a time from where it starts, each step opening one name without following
// it; a link's target is walked in its place.
class Walk {
  public:
    Walk(int flags, mode_t mode, Use use) : flags_(flags), mode_(mode), use_(use) {}
    GuardedOpen Run(const std::string& path);

  private:
    // Each step is true where the walk ended (`result_` says how), false where it goes on.
    bool Step(const std::string& name, bool last);
    bool Make(const std::string& name);
    bool Follow(const OwnedDescriptor& link);
    bool OpenLast(OwnedDescriptor& at, const struct stat& st, const std::string& name,
                  const std::string& here);
    bool Failed(int error);
    bool Refuse(const struct stat& st, const std::string& here, bool last, bool names = false);
    // An absolute path starts at the root; a relative one where the walk stands.
    bool Start(const std::string& path);
    int Reopen(OwnedDescriptor& at, const struct stat& checked, const std::string& name) const;
    int ReopenByName(const struct stat& checked, const std::string& name, int flags) const;

    const int flags_;
    const mode_t mode_;
    const Use use_;
    std::string path_;  // as given, for a limit's message
    GuardedOpen result_;
    Folder folder_;
    std::string shown_;  // the folder's path as the messages show it
    std::vector<std::string> pending_;
    int hops_ = 0;
    int tries_ = 0;
    bool followed_ = false;  // a link was followed: the names are its target's
};

GuardedOpen Walk::Run(const std::string& path) {
    path_ = path;
    if (path.empty()) {
        Failed(ENOENT);
    } else if (const int error = PathTooLong(path); error != 0) {
        Failed(error);
    } else if ((flags_ & O_CREAT) != 0 && path.back() == '/') {
        Failed(EISDIR);  // as the system: a file to make is never a folder
    } else if (!Start(path)) {
        Failed(errno);
    } else {
        PushNames(path, pending_);
        bool ended = false;
        while (!ended && !pending_.empty()) {
            const std::string name = std::move(pending_.back());
            pending_.pop_back();
            ended = Step(name, pending_.empty());
        }
        if (!ended) Failed(ENOENT);
    }
    return std::move(result_);
}

bool Walk::Start(const std::string& path) {
    if (path[0] != '/') return true;
    folder_.held = OwnedDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    shown_.assign(1, '/');
    return folder_.held.Get() >= 0;
}

bool Walk::Failed(int error) {
    ThrowIfDescriptorLimit(error, path_);
    result_.error = error;
    return true;
}

bool Walk::Refuse(const struct stat& st, const std::string& here, bool last, bool names) {
    const std::string where =
        !followed_ && last ? "its name" : here + (followed_ ? ", where its links lead" : "");
    const std::string named = names ? " with " + std::to_string(st.st_nlink) + " names" : "";
    result_.refused = std::string(KindOf(st)) + " of uid " + std::to_string(st.st_uid) + named +
                      " stands at " + where + ", in a folder other users may write";
    return Failed(EACCES);
}

bool Walk::Step(const std::string& name, bool last) {
    const std::string here = Joined(shown_, name);
    result_.placed = last && StatusOf(folder_.Get(), result_.folder);
    if (result_.placed) result_.lastName = name;
    OwnedDescriptor at(::openat(folder_.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (at.Get() < 0) {
        if (errno == ENOENT && last && (flags_ & O_CREAT) != 0) return Make(name);
        return Failed(errno);
    }
    struct stat st {};
    if (::fstat(at.Get(), &st) != 0) return Failed(errno);
    // As the system: a last name that stands is never made on demand, nor a link there followed.
    if (last && Has(flags_, O_CREAT | O_EXCL)) return Failed(EEXIST);
    if (S_ISLNK(st.st_mode)) {
        if (last && (flags_ & O_NOFOLLOW) != 0) return Failed(ELOOP);
        if (++hops_ > kMostHops) return Failed(ELOOP);
        const Verdict verdict = MayFollow(folder_.Get(), st);
        if (verdict == Verdict::Failed) return Failed(errno);
        if (verdict == Verdict::Refused) return Refuse(st, here, last);
        if (!InProc(folder_.Get())) return Follow(at);
        at = OwnedDescriptor(::openat(folder_.Get(), name.c_str(), O_PATH | O_CLOEXEC));
        if (at.Get() < 0 || ::fstat(at.Get(), &st) != 0) return Failed(errno);
    }
    if (last) return OpenLast(at, st, name, here);
    if (!S_ISDIR(st.st_mode)) return Failed(ENOTDIR);
    folder_.held = std::move(at);
    shown_ = here;
    return false;
}

bool Walk::Make(const std::string& name) {
    // Made as the run's own, where nothing stands: a link or a file put there since is looked at.
    const int made = ::openat(folder_.Get(), name.c_str(), flags_ | O_EXCL | O_NOFOLLOW, mode_);
    if (made >= 0) {
        result_.descriptor = made;
        result_.reached = ::fstat(made, &result_.found) == 0;
        return true;
    }
    if (errno != EEXIST || (flags_ & O_EXCL) != 0 || ++tries_ >= kMostTries) return Failed(errno);
    pending_.push_back(name);
    return false;
}

bool Walk::Follow(const OwnedDescriptor& link) {
    std::string target;
    if (!ReadLink(link.Get(), target)) return Failed(errno);
    if (target.empty()) return Failed(ENOENT);
    if (!Start(target)) return Failed(errno);
    PushNames(target, pending_);
    followed_ = true;
    return false;
}

bool Walk::OpenLast(OwnedDescriptor& at, const struct stat& st, const std::string& name,
                    const std::string& here) {
    if (S_ISDIR(st.st_mode)) {
        if ((flags_ & O_CREAT) != 0) return Failed(EISDIR);
    } else {
        const Verdict verdict = MayOpen(folder_.Get(), st, use_);
        if (verdict == Verdict::Failed) return Failed(errno);
        if (verdict != Verdict::Allowed) return Refuse(st, here, true, verdict == Verdict::ManyNames);
    }
    result_.reached = true;
    result_.found = st;
    result_.descriptor = Reopen(at, st, name);
    return result_.descriptor < 0 ? Failed(errno) : true;
}

// The file checked, opened with the flags asked: through the descriptor that holds it, so that no name
// is looked up again.
int Walk::Reopen(OwnedDescriptor& at, const struct stat& checked, const std::string& name) const {
    if ((flags_ & O_PATH) != 0) return at.Release();
    const int flags = flags_ & ~(O_CREAT | O_EXCL | O_NOFOLLOW);
    const int opened = OpenInProc("self/fd", std::to_string(at.Get()).c_str(), flags);
    if (opened >= 0 || errno != ENOENT) return opened;
    return ReopenByName(checked, name, flags);
}

// Without the kernel's /proc: by the name once more, without following it, and only if it is still the
// file checked. Nothing is emptied, and no FIFO put there since waited on, before that is known.
int Walk::ReopenByName(const struct stat& checked, const std::string& name, int flags) const {
    const bool fifo = S_ISFIFO(checked.st_mode);
    OwnedDescriptor again(
        ::openat(folder_.Get(), name.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | (fifo ? 0 : O_NONBLOCK)));
    struct stat st {};
    if (again.Get() < 0 || ::fstat(again.Get(), &st) != 0) return -1;
    if (st.st_dev != checked.st_dev || st.st_ino != checked.st_ino) {
        errno = ELOOP;
        return -1;
    }
    if (!fifo && (flags & O_NONBLOCK) == 0) {
        const int now = ::fcntl(again.Get(), F_GETFL);
        if (now < 0 || ::fcntl(again.Get(), F_SETFL, now & ~O_NONBLOCK) != 0) return -1;
    }
    if ((flags & O_TRUNC) != 0 && S_ISREG(st.st_mode) && ::ftruncate(again.Get(), 0) != 0) return -1;
    return again.Release();
}

}  // namespace

int PathTooLong(const std::string& path) {
    if (path.size() >= PATH_MAX) return ENAMETOOLONG;
    for (size_t at = 0; at < path.size();) {
        const size_t end = std::min(path.find('/', at), path.size());
        if (end - at > NAME_MAX) return ENAMETOOLONG;
        at = end + 1;
    }
    return 0;
}

GuardedOpen OpenGuarded(const std::string& path, int flags, mode_t mode, Use use) {
    return Walk(flags, mode, use).Run(path);
}

std::string WhyNotOpened(const GuardedOpen& opened) {
    if (!opened.refused.empty()) return opened.refused;
    return opened.error == ENAMETOOLONG ? std::generic_category().message(opened.error) : std::string();
}

GuardedOpen LookGuarded(const std::string& path, Use use) {
    GuardedOpen looked = OpenGuarded(path, O_PATH | O_CLOEXEC, 0666, use);
    if (looked.descriptor >= 0) ::close(std::exchange(looked.descriptor, -1));
    return looked;
}

bool SamePlace(const GuardedOpen& a, const GuardedOpen& b) {
    if (a.reached || b.reached)
        return a.reached && b.reached && a.found.st_dev == b.found.st_dev && a.found.st_ino == b.found.st_ino;
    return a.placed && b.placed && a.folder.st_dev == b.folder.st_dev && a.folder.st_ino == b.folder.st_ino &&
           a.lastName == b.lastName;
}

bool LeadsHereTo(const GuardedOpen& looked, const std::string& name) {
    struct stat st {};
    if (looked.placed && looked.lastName == name && ::stat(".", &st) == 0 &&
        st.st_dev == looked.folder.st_dev && st.st_ino == looked.folder.st_ino)
        return true;
    return looked.reached && ::stat(name.c_str(), &st) == 0 && st.st_dev == looked.found.st_dev &&
           st.st_ino == looked.found.st_ino;
}
