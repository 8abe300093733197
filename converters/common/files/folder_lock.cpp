#include "converters/common/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "converters/common/files/descriptor_limit.h"
#include "converters/common/files/lock_holders.h"

namespace {

enum class Named { ThisFile, AnotherFile, Unknown };

// Whether the lock file's name still leads to the file locked: the run that let the lock go removed the
// name first, and another run may have made the file anew since.
Named NameLeadsTo(const std::string& name, const struct stat& locked) {
    struct stat named {};
    if (::lstat(name.c_str(), &named) != 0) return errno == ENOENT ? Named::AnotherFile : Named::Unknown;
    return locked.st_dev == named.st_dev && locked.st_ino == named.st_ino ? Named::ThisFile
                                                                          : Named::AnotherFile;
}

bool UsersOrRoots(int64_t uid) {
    return uid == static_cast<int64_t>(::geteuid()) || uid == 0;
}

// Only the run's user or root may write the current folder: only they may make or remove its names.
bool FolderIsTheUsers() {
    struct stat folder {};
    return ::stat(".", &folder) == 0 && UsersOrRoots(folder.st_uid) &&
           (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A lock file that another user may open, and so lock.
bool OthersMayOpen(const struct stat& file) {
    return (file.st_mode & (S_IRWXG | S_IRWXO)) != 0 || !UsersOrRoots(file.st_uid);
}

// One of the user's or root's processes holds the lock: a conversion, to be waited for. Not where the
// kernel does not say who holds it: that may be any process that opened the file.
bool HeldByTheUsers(const struct stat& file) {
    const std::optional<std::vector<LockHolder>> holders = FlockHolders(file);
    if (!holders) return false;
    for (const LockHolder& holder : *holders)
        if (UsersOrRoots(holder.uid)) return true;
    return false;
}

// Whom a run waits for, where the kernel says it; the run's own process holds nothing it waits on.
std::string WhomFor(const struct stat& file) {
    const std::optional<std::vector<LockHolder>> holders = FlockHolders(file);
    if (!holders) return {};
    std::vector<LockHolder> others;
    for (const LockHolder& holder : *holders)
        if (holder.pid != ::getpid()) others.push_back(holder);
    return Whom(others);
}

}  // namespace

FolderLock::FolderLock(const Waiting& waiting) {
    const std::string name(kFolderLockFile);
    bool told = false;
    for (;;) {
        const bool usersFolder = FolderIsTheUsers();
        // A link at the name fails the open, and is neither followed nor removed; a FIFO there is opened
        // without waiting for a writer, then let go below. In the user's own folder no other user may
        // open the file made, whatever the umask; in a shared one every user's run must.
        int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          usersFolder ? 0600 : 0666);
        // Another user's lock file, which its umask left unwritable to this one: a lock needs no write.
        if (file < 0 && errno == EACCES)
            file = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) {
            if (errno == EINTR) continue;
            ThrowIfDescriptorLimit(errno, name);
            return;
        }
        // A FIFO or a device is no file of a run's: removing it at the end would take it from its owner.
        struct stat opened {};
        if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(file);
            return;
        }
        int taken = ::flock(file, LOCK_EX | LOCK_NB);
        const bool busy = taken != 0 && errno == EWOULDBLOCK;
        // In the user's own folder a file others may open is replaced by one of the run's own, where it
        // is free (as its holder would) or held by no process of the user's or root's. A name that
        // cannot be removed leaves the file as it is.
        if (usersFolder && OthersMayOpen(opened) && (taken == 0 || (busy && !HeldByTheUsers(opened))) &&
            NameLeadsTo(name, opened) == Named::ThisFile && ::unlink(name.c_str()) == 0) {
            ::close(file);
            continue;
        }
        if (busy) {
            if (!told && waiting) waiting(usersFolder ? std::string() : WhomFor(opened));
            told = true;
            do {
                taken = ::flock(file, LOCK_EX);
            } while (taken != 0 && errno == EINTR);
        }
        // The file is not removed where no lock was had: another run may hold it after all, and would
        // then share the folder with a third.
        const Named named = taken == 0 ? NameLeadsTo(name, opened) : Named::Unknown;
        if (named == Named::ThisFile) {
            descriptor_ = file;
            return;
        }
        ::close(file);
        if (named == Named::Unknown) return;
    }
}

int FolderLock::Leave() {
    if (descriptor_ < 0) return 0;
    const std::string name(kFolderLockFile);
    int error = 0;
    do {
        error = ::unlink(name.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    } while (error == EINTR);
    ::close(std::exchange(descriptor_, -1));
    return error;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}
