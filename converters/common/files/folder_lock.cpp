#include "converters/common/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "converters/common/files/descriptor_limit.h"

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

}  // namespace

FolderLock::FolderLock(const std::function<void()>& waiting) {
    const std::string name(kFolderLockFile);
    bool told = false;
    for (;;) {
        // A link at the name fails the open, and is neither followed nor removed; a FIFO there is opened
        // without waiting for a writer, then let go below.
        int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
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
        if (taken != 0 && errno == EWOULDBLOCK) {
            if (!told && waiting) waiting();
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
