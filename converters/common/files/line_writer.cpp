#include "converters/common/files/line_writer.h"

#include "converters/common/files/work_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Lines are gathered and written in blocks of this size: one system call per block, none per line.
constexpr std::size_t kBufferSize = 1 << 16;

// Pages are let go in blocks of 8 MB, each handed to the disk as soon as it is written and let go two
// blocks later, when its writing is most likely done.
constexpr int64_t kBlockBytes = int64_t{8} << 20;
constexpr int64_t kBlocksBehind = 2;

// Writes every byte, going on after an interrupted call; false when a write fails.
bool WriteAll(int descriptor, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(descriptor, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

LineWriter::LineWriter() = default;

LineWriter::~LineWriter() {
    if (descriptor_ >= 0 && !borrowed_) ::close(descriptor_);
}

bool LineWriter::Open(const std::string& path, Mode mode) {
    Close();
    failed_ = false;
    if (mode == Mode::Replace) {
        descriptor_ = CreateWorkFile(path);
    } else {
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
        descriptor_ = ::open(path.c_str(), flags, 0666);
    }
    if (descriptor_ < 0) {
        failed_ = true;
        return false;
    }
    borrowed_ = false;
    written_ = 0;
    buffer_.clear();
    buffer_.reserve(kBufferSize);
    return true;
}

void LineWriter::Borrow(int descriptor) {
    Close();
    failed_ = descriptor < 0;
    descriptor_ = descriptor;
    borrowed_ = true;
    written_ = 0;
    buffer_.clear();
    buffer_.reserve(kBufferSize);
}

void LineWriter::OpenText(std::string& text) {
    Close();
    failed_ = false;
    text_ = &text;
}

void LineWriter::WriteOut(const char* p, std::size_t left) {
    if (failed_) return;
    if (!WriteAll(descriptor_, p, left)) {
        failed_ = true;
        return;
    }
    written_ += static_cast<int64_t>(left);
    if (end_ >= 0) LetGoUpTo(end_ + static_cast<int64_t>(left));
}

void LineWriter::LetWrittenPagesGo(int64_t keptBytes) {
    if (descriptor_ < 0) return;
    keptBytes_ = keptBytes;
    const off_t end = ::lseek(descriptor_, 0, SEEK_END);
    if (end < 0) return;  // then the kernel keeps them
    end_ = end;
    blocksStarted_ = end_ / kBlockBytes;
}

// What the kernel is told here changes no byte of the file, and a call it refuses leaves the pages
// cached: the answers are not looked at.
void LineWriter::LetGoUpTo(int64_t end) {
    end_ = end;
    for (; (blocksStarted_ + 1) * kBlockBytes <= end_; ++blocksStarted_) {
        const int64_t block = blocksStarted_ * kBlockBytes;
        if (block < keptBytes_) continue;
        ::sync_file_range(descriptor_, block, kBlockBytes, SYNC_FILE_RANGE_WRITE);
        const int64_t behind = block - kBlocksBehind * kBlockBytes;
        if (behind < keptBytes_) continue;
        // Pages still being written cannot go: their writing is waited for first.
        ::sync_file_range(descriptor_, behind, kBlockBytes,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        ::posix_fadvise(descriptor_, behind, kBlockBytes, POSIX_FADV_DONTNEED);
    }
}

void LineWriter::Flush() {
    WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void LineWriter::Write(std::string_view text) {
    if (text_ != nullptr) {
        text_->append(text);
        return;
    }
    if (!IsOpen()) {
        failed_ = true;
        return;
    }
    if (text.size() >= kBufferSize) {
        // A large piece goes out as it is, after what is waiting.
        Flush();
        WriteOut(text.data(), text.size());
        return;
    }
    buffer_.append(text);
    if (buffer_.size() >= kBufferSize) Flush();
}

void LineWriter::WriteLine(std::string_view text) {
    if (text_ != nullptr) {
        text_->append(text).append("\r\n", 2);
        return;
    }
    if (!IsOpen()) {
        failed_ = true;
        return;
    }
    buffer_.append(text);
    buffer_.push_back('\r');
    buffer_.push_back('\n');
    if (buffer_.size() >= kBufferSize) Flush();
}

bool LineWriter::Close() {
    if (text_ != nullptr) {
        text_ = nullptr;
        return !failed_;
    }
    if (descriptor_ < 0) return false;
    Flush();
    if (!borrowed_ && ::close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    borrowed_ = false;
    end_ = -1;
    return !failed_;
}
