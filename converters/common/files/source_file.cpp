#include "converters/common/files/source_file.h"

#include <sys/stat.h>

#include <optional>

namespace {

FileStamp StampOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

std::optional<FileStamp> StampOfDescriptor(int descriptor) {
    struct stat st {};
    if (descriptor < 0 || ::fstat(descriptor, &st) != 0) return std::nullopt;
    return StampOf(st);
}

}  // namespace

void RefuseIrregularSource(const std::string& path, const std::string& sourceName) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw SourceFileError(sourceName + ": the source is not a regular file");
}

void WatchedFile::Opened(int descriptor) {
    const std::optional<FileStamp> now = StampOfDescriptor(descriptor);
    if (!now) Changed();
    if (!stamped_) {
        stamp_ = *now;
        stamped_ = true;
    } else if (*now != stamp_) {
        Changed();
    }
}

void WatchedFile::ReadToEnd(int descriptor, int64_t bytes) const {
    if (bytes != stamp_.size) Changed();
    Unchanged(descriptor);
}

void WatchedFile::Unchanged(int descriptor) const {
    if (StampOfDescriptor(descriptor) != stamp_) Changed();
}

void WatchedFile::UnchangedByName() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0 || StampOf(st) != stamp_) Changed();
}

void WatchedFile::Appended(int64_t bytes) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) Changed();
    const FileStamp now = StampOf(st);
    const bool same = now.device == stamp_.device && now.inode == stamp_.inode;
    if (!same || (now != stamp_ && now.size != stamp_.size + bytes)) Changed();
    stamp_ = now;
}

void WatchedFile::Changed() const {
    throw SourceFileError(sourceName_ + ": the source changed during the conversion");
}
