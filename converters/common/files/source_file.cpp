#include "converters/common/files/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "converters/common/files/guarded_open.h"
#include "converters/common/files/line_reader.h"
#include "converters/common/files/work_files.h"

namespace {

FileStamp StampOf(const struct stat& st) {
    return {st.st_dev,
            st.st_ino,
            static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec),
            static_cast<int64_t>(st.st_ctim.tv_sec),
            static_cast<int64_t>(st.st_ctim.tv_nsec)};
}

bool SameFile(const struct stat& st, const FileStamp& stamp) {
    return st.st_dev == stamp.device && st.st_ino == stamp.inode;
}

void CloseIfOpen(int descriptor) {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace

SourceFile::SourceFile(std::string path) {
    source_.path = std::move(path);
    // Never through what another user put in a folder others may write.
    const GuardedOpen opened = OpenGuarded(source_.path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (const std::string why = WhyNotOpened(opened); !why.empty()) throw SourceNotOpened(source_.path, why);
    const int descriptor = opened.descriptor;
    struct stat st {};
    const auto notRegular = [&] {
        throw SourceFileError(source_.path + ": the source is not a regular file");
    };
    if (descriptor < 0) {
        // A socket cannot be opened at all; a missing or unreadable source is the first-line check's.
        if (opened.reached && !S_ISREG(opened.found.st_mode) && !S_ISDIR(opened.found.st_mode)) notRegular();
        return;
    }
    if (::fstat(descriptor, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(descriptor);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(descriptor);
        notRegular();
    }
    // A regular file's reads never wait; the flag goes, so that they are read as any file.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    source_.descriptor = descriptor;
    source_.stamp = StampOf(st);
}

SourceFile::~SourceFile() {
    CloseIfOpen(source_.descriptor);
    CloseIfOpen(copy_.descriptor);
    CloseIfOpen(writing_);
}

bool SourceFile::ReadSource(LineReader& reader, Look look) const {
    if (!IsOpen()) return false;
    Read(source_, reader, look);
    return true;
}

bool SourceFile::ReadTagged(LineReader& reader, Look look) const {
    if (!IsOpen()) return false;
    Read(Tagged(), reader, look);
    return true;
}

void SourceFile::Read(const Watched& file, LineReader& reader, Look look) const {
    if (look == Look::Checked) Unchanged(file);
    const bool copy = &file == &copy_;
    reader.OpenBorrowed(file.descriptor, 0, [this, copy] { ReadFailed(copy); });
}

bool SourceFile::Reads(dev_t device, ino_t inode) const {
    for (const Watched* file : {&source_, &copy_}) {
        if (file->descriptor >= 0 && file->stamp.device == device && file->stamp.inode == inode) return true;
    }
    return false;
}

bool SourceFile::StartCopy(const std::string& path) {
    CloseIfOpen(writing_);
    writing_ = CreateWorkFile(path);
    copy_.path = path;
    copyFailed_ = writing_ < 0;
    return !copyFailed_;
}

bool SourceFile::WriteToCopy(std::string_view bytes) {
    while (!copyFailed_ && !bytes.empty()) {
        const ssize_t n = ::write(writing_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            copyFailed_ = true;
        } else {
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }
    return !copyFailed_;
}

bool SourceFile::CopyMade(int64_t sourceBytes) {
    if (sourceBytes != source_.stamp.size) Changed();
    Unchanged(source_);
    struct stat st {};
    if (copyFailed_ || ::fstat(writing_, &st) != 0) return false;
    copy_.descriptor = writing_;
    copy_.stamp = StampOf(st);
    writing_ = -1;
    return true;
}

void SourceFile::TaggedReadToEnd(int64_t bytes) const {
    if (bytes != Tagged().stamp.size) Changed();
    Unchanged(Tagged());
}

void SourceFile::TaggedUnchanged() const {
    Unchanged(Tagged());
}

void SourceFile::AppendLineBreak() {
    Watched& file = Tagged();
    const bool copy = &file == &copy_;
    if (copy) {
        // The copy is the run's own, made for reading and writing: never reached by its name.
        ssize_t written = 0;
        do {
            written = ::pwrite(file.descriptor, "\r\n", 2, static_cast<off_t>(file.stamp.size));
        } while (written < 0 && errno == EINTR);
    } else {
        // By the name, as the descriptor only reads; without waiting on a FIFO put in the file's place,
        // and never through what another user put there since.
        const int out = OpenGuarded(file.path, O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC).descriptor;
        if (out >= 0) {
            struct stat st {};
            if (::fstat(out, &st) == 0 && SameFile(st, file.stamp)) {
                [[maybe_unused]] const ssize_t written = ::write(out, "\r\n", 2);
            }
            ::close(out);
        }
    }
    struct stat st {};
    if (::fstat(file.descriptor, &st) != 0) ReadFailed(copy);
    const FileStamp now = StampOf(st);
    if (now != file.stamp && now.size != file.stamp.size + 2) Changed();
    if (!copy) {
        const GuardedOpen named = LookGuarded(file.path);
        if (!named.reached) {
            if (LeadsNowhere(named)) Changed();
            ReadFailed(false);
        }
        if (!SameFile(named.found, now)) Changed();
    }
    file.stamp = now;
}

void SourceFile::UnchangedByName() const {
    UnchangedByName(source_);
    // The copy is a work file: what another process puts at its name is none of the run's, and the run
    // reads only the file it made, through its descriptor.
    if (Copied()) Unchanged(copy_);
}

void SourceFile::Unchanged(const Watched& file) const {
    struct stat st {};
    // A look that fails is a failed read of that file, not a change.
    const bool copy = &file == &copy_;
    if (::fstat(file.descriptor, &st) != 0) ReadFailed(copy);
    const FileStamp now = StampOf(st);
    // The copy's name may be taken off by another process in a folder it may write, which changes the
    // file's change time and nothing of what the run reads: only its bytes count.
    if (copy ? now.size != file.stamp.size || now.modifiedSeconds != file.stamp.modifiedSeconds ||
                   now.modifiedNanoseconds != file.stamp.modifiedNanoseconds
             : now != file.stamp)
        Changed();
}

void SourceFile::ReadFailed(bool copy) const {
    if (copy) ThrowWorkFileReadError(copy_.path);
    throw SourceFileError(source_.path + ": the source could not be read");
}

void SourceFile::UnchangedByName(const Watched& file) const {
    // By the walk that opened it, so that the look finds what the open would.
    const GuardedOpen named = LookGuarded(file.path);
    if (!named.reached) {
        if (LeadsNowhere(named)) Changed();
        ReadFailed(&file == &copy_);
    }
    if (StampOf(named.found) != file.stamp) Changed();
}

void SourceFile::Changed() const {
    throw SourceFileError(source_.path + ": the source changed during the conversion");
}

SourceFileError SourceNotOpened(const std::string& path, const std::string& why) {
    return SourceFileError(path + ": the source is not opened: " + why);
}
