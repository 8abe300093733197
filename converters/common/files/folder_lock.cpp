#include "converters/common/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderLock::FolderLock(const std::function<void()>& waiting) {
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    int taken = ::flock(folder, LOCK_EX | LOCK_NB);
    if (taken != 0 && errno == EWOULDBLOCK) {
        if (waiting) waiting();
        do {
            taken = ::flock(folder, LOCK_EX);
        } while (taken != 0 && errno == EINTR);
    }
    if (taken != 0) {
        ::close(folder);
        return;
    }
    descriptor_ = folder;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}
