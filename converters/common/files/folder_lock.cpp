#include "converters/common/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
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

// The user's own lock file, where no run holds it: made for the user alone, locked, and still at its
// name; -1 where another run holds it or it cannot be had.
int TakeOwn() {
    const std::string own(kOwnFolderLockFile);
    const int file = ::open(own.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (file < 0) {
        ThrowIfDescriptorLimit(errno, own);
        return -1;
    }
    struct stat opened {};
    if (::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
        NameLeadsTo(own, opened) == Named::ThisFile)
        return file;
    ::close(file);
    return -1;
}

}  // namespace

FolderLock::FolderLock(const Waiting& waiting) {
    std::string name(kFolderLockFile);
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
        // In the user's own folder a lock file that others may open (an earlier run's under a looser
        // umask, or one made while the folder was shared) is no run's lock. Where it is free, its holder
        // puts the user's own lock file in its place. Where another user's process holds it, every run
        // of the user's takes the user's own lock file beside it instead, and leaves the other as it
        // stands: no name is ever changed but by the run that holds its file, so no two runs can come
        // to hold the folder, and no other user can make a file there to change it.
        if (usersFolder && name == kFolderLockFile && OthersMayOpen(opened)) {
            if (::flock(file, LOCK_EX | LOCK_NB) == 0 && NameLeadsTo(name, opened) == Named::ThisFile) {
                const int own = TakeOwn();
                if (own >= 0) {
                    if (::rename(std::string(kOwnFolderLockFile).c_str(), name.c_str()) == 0) {
                        name_ = name;
                    } else {
                        name_ = kOwnFolderLockFile;
                    }
                    ::close(file);
                    descriptor_ = own;
                    return;
                }
                ::close(file);
                name = kOwnFolderLockFile;
                continue;
            }
            ::close(file);
            // Where a process of the user's or root's holds it, that may be a conversion that took it
            // before: it is waited for, looked at again a few times a second, and no other's lock is.
            if (HeldByTheUsers(opened)) {
                if (!told && waiting) waiting(std::string());
                told = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            name = kOwnFolderLockFile;
            continue;
        }
        int taken = ::flock(file, LOCK_EX | LOCK_NB);
        if (taken != 0 && errno == EWOULDBLOCK) {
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
            name_ = name;
            return;
        }
        ::close(file);
        if (named == Named::Unknown) return;
        name = kFolderLockFile;  // the name changed: looked at anew, from the first
    }
}

int FolderLock::Leave() {
    if (descriptor_ < 0) return 0;
    int error = 0;
    do {
        error = ::unlink(name_.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    } while (error == EINTR);
    ::close(std::exchange(descriptor_, -1));
    return error;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}
