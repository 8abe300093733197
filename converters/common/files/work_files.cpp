#include "converters/common/files/work_files.h"

#include <unistd.h>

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

void RemoveFileQuietly(const std::string& path) {
    std::remove(path.c_str());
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

void ThrowWorkFileWriteError(const std::string& path) {
    throw WorkFileError(path + ": the work file could not be written");
}

void ThrowWorkFileReadError(const std::string& path) {
    throw WorkFileError(path + ": the work file could not be read");
}
