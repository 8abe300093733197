#include "converters/common/files/work_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

bool EmptyFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    return std::fclose(file) == 0;
}

void ReplaceWorkFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool EmptyWorkFile(const std::string& path) {
    ReplaceWorkFile(path);
    return EmptyFile(path);
}

bool RemoveFileQuietly(const std::string& path) {
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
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
