#include "converters/common/files/work_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <system_error>

#include "converters/common/files/descriptor_limit.h"

namespace {

// How often a name that another process keeps taking is taken off again before the run gives up on it.
constexpr int kMostAttempts = 16;

// A look-up or a removal that the machine failed: its own cause, never another's file.
[[noreturn]] void ThrowNotRemoved(const std::string& path, int error) {
    if (error == ENOMEM) throw std::bad_alloc();
    throw WorkFileError(WorkFileNotRemoved(path, error));
}

// Only these say that the name is another's, or its folder closed to the run; any other failed removal
// is the machine's.
bool Refused(int error) {
    return error == EPERM || error == EACCES;
}

// Whether what stands at the name may be removed by this run. Read off the folder and the file rather
// than tried, so that nothing is removed before the run knows it can have every name.
bool MayRemove(const std::string& path, const struct stat& standing) {
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        if (Refused(errno)) return false;
        ThrowNotRemoved(path, errno);
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        // A folder on a file system mounted read-only is one the run may not change.
        if (Refused(errno) || errno == EROFS) return false;
        ThrowNotRemoved(path, errno);
    }
    const uid_t user = ::geteuid();
    if ((st.st_mode & S_ISVTX) == 0 || user == 0) return true;
    return standing.st_uid == user || st.st_uid == user;
}

}  // namespace

void ClaimWorkFileName(const std::string& path) {
    struct stat standing {};
    if (::lstat(path.c_str(), &standing) != 0) {
        // Nothing there, or a folder on the way that the file's own creation reports.
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES) return;
        ThrowNotRemoved(path, errno);
    }
    if (!MayRemove(path, standing)) ThrowWorkFileNameTaken(path);
}

int CreateWorkFile(const std::string& path) {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const int removal = ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
        if (removal == ENOMEM) throw std::bad_alloc();
        if (removal == EINTR) continue;
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) return descriptor;
        const int opening = errno;
        if (opening == ENOMEM) throw std::bad_alloc();
        ThrowIfDescriptorLimit(opening, path);
        if (opening == EINTR) continue;
        // A removal the machine failed is the first failure, whatever the creation met after it.
        if (removal != 0 && !Refused(removal)) ThrowNotRemoved(path, removal);
        if (opening != EEXIST) {
            errno = opening;
            return -1;
        }
        // Something stands at the name again: put back by another process, or never removed.
        if (removal != 0) ThrowWorkFileNameTaken(path);
    }
    ThrowWorkFileNameTaken(path);
}

OwnedDescriptor::~OwnedDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool EmptyWorkFile(const std::string& path) {
    const int descriptor = CreateWorkFile(path);
    return descriptor >= 0 && ::close(descriptor) == 0;
}

int RemoveFileQuietly(const std::string& path) {
    return (std::remove(path.c_str()) == 0 || errno == ENOENT) ? 0 : errno;
}

std::string WorkFileNotRemoved(const std::string& path, int error) {
    return path + ": the work file could not be removed: " + std::generic_category().message(error);
}

void ThrowWorkFileWriteError(const std::string& path) {
    throw WorkFileError(path + ": the work file could not be written");
}

void ThrowWorkFileReadError(const std::string& path) {
    throw WorkFileError(path + ": the work file could not be read");
}

void ThrowWorkFileNameTaken(const std::string& path) {
    throw WorkFileError(path +
                        ": the work file cannot be made: a file the run may not remove stands at its name");
}
