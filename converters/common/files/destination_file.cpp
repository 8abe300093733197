#include "converters/common/files/destination_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>

#include "converters/common/files/guarded_open.h"
#include "converters/common/files/kernel_proc.h"

DestinationFile::~DestinationFile() {
    Close();
}

bool DestinationFile::Open(const IsRunFile& isRunFile) {
    // Not truncated at the open: the file may still be another run's until the lock says otherwise.
    // Without waiting: a FIFO that nobody reads would hold the run, and the folder, for ever.
    // Never through what another user put in a folder others may write.
    const GuardedOpen opened =
        OpenGuarded(path_, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666, Use::Write);
    if (const std::string why = WhyNotOpened(opened); !why.empty())
        refused_ = DestinationNotOpened(path_, why);
    descriptor_ = opened.descriptor;
    if (descriptor_ < 0) return false;
    const int flags = ::fcntl(descriptor_, F_GETFL);
    struct stat st {};
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        ::fstat(descriptor_, &st) != 0) {
        Close();
        return false;
    }
    regular_ = S_ISREG(st.st_mode);
    // Checked by what was opened, not by the name, which a link put there since could lead elsewhere.
    if (regular_ && isRunFile && isRunFile(st.st_dev, st.st_ino)) {
        Close();
        return false;
    }
    // A terminal or /dev/null is shared by nature, and no file of a run.
    if (!regular_) return true;
    // Any answer but "held": a file system without locks, written without one.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw DestinationFileError(path_ + ": the destination is locked by another process");
    }
    // An empty file is left as it is: a file system may take a file emptied by a truncation for one
    // being rewritten in place, and hand all its pages to the disk when it is closed (ext4's and XFS's
    // allocation on close), which the run would wait for before its closing line.
    if (::fstat(descriptor_, &st) == 0 && st.st_size == 0) return true;
    if (::ftruncate(descriptor_, 0) != 0) return false;
    // The file system forgets the truncation when a file of it is closed: one opened through the
    // run's own descriptor (the very file, whatever its name leads to now), neither read nor written.
    // Without /proc the close at the end flushes, and nothing else changes.
    const int settling =
        OpenInProc("self/fd", std::to_string(descriptor_).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (settling >= 0) ::close(settling);
    return true;
}

namespace {

// A look-up the machine failed: the destination's own error, never a change of it.
bool LookUpFailed(int error) {
    if (error == ENOMEM) throw std::bad_alloc();
    return false;
}

}  // namespace

bool DestinationFile::CheckUnchanged() const {
    const std::string changed = path_ + ": the destination changed during the conversion";
    if (descriptor_ < 0) throw DestinationFileError(changed);
    struct stat written {};
    if (::fstat(descriptor_, &written) != 0) return LookUpFailed(errno);
    // By the walk that opened it, so that the look finds what the open would.
    const GuardedOpen looked = LookGuarded(path_, Use::Write);
    if (!looked.reached) {
        // A name that leads to no file any more, or through what the open would refuse, is a change; any
        // other failed look-up is the machine's.
        if (!LeadsNowhere(looked)) return LookUpFailed(looked.error);
        throw DestinationFileError(changed);
    }
    const struct stat& named = looked.found;
    if (written.st_dev != named.st_dev || written.st_ino != named.st_ino ||
        (regular_ && static_cast<int64_t>(written.st_size) != written_))
        throw DestinationFileError(changed);
    return true;
}

bool DestinationFile::Close() {
    if (descriptor_ < 0) return true;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    return closed;
}

std::string DestinationNotOpened(const std::string& path, const std::string& why) {
    return path + ": the destination is not opened: " + why;
}

bool NamesTheConsole(const std::string& path) {
    const GuardedOpen looked = LookGuarded(path, Use::Write);
    if (!looked.reached) return false;
    const struct stat& named = looked.found;
    for (const int stream : {1, 2}) {
        struct stat console {};
        if (::fstat(stream, &console) != 0 || S_ISCHR(console.st_mode)) continue;
        if (console.st_dev == named.st_dev && console.st_ino == named.st_ino) return true;
    }
    return false;
}
