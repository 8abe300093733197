#include "converters/common/files/work_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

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

bool IsSameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (a.empty() || b.empty()) return false;  // an empty path names no file
    std::error_code ec;
    const fs::path pa(a);
    const fs::path pb(b);
    if (fs::exists(pa, ec) && fs::exists(pb, ec)) {
        bool same = fs::equivalent(pa, pb, ec);
        if (!ec) return same;
    }
    ec.clear();
    const fs::path ca = fs::weakly_canonical(fs::absolute(pa, ec), ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(fs::absolute(pb, ec), ec);
    if (ec) return false;
    return ca == cb;
}

namespace {

namespace fs = std::filesystem;

// Where a path puts its file: absolute, its folder's own links resolved, its last name kept as it is.
fs::path PlaceOf(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return {};
    const fs::path name = absolute.filename();
    if (name.empty() || name == "." || name == "..") return fs::weakly_canonical(absolute, ec);
    return fs::weakly_canonical(absolute.parent_path(), ec) / name;
}

}  // namespace

bool LeadsTo(const std::string& path, const std::string& place) {
    if (path.empty() || place.empty()) return false;
    const fs::path target = PlaceOf(place);
    if (target.empty()) return false;
    // As many links as the system follows before it gives up on a loop.
    constexpr int kMostLinks = 40;
    fs::path at = PlaceOf(path);
    for (int links = 0; !at.empty(); ++links) {
        if (at == target) return true;
        std::error_code ec;
        if (links == kMostLinks || !fs::is_symlink(fs::symlink_status(at, ec))) return false;
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) return false;
        at = PlaceOf(next.is_absolute() ? next : at.parent_path() / next);
    }
    return false;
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
