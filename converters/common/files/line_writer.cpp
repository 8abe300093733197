#include "converters/common/files/line_writer.h"

#include "converters/common/files/work_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Lines are gathered and written in blocks of this size: one system call per block, none per line.
constexpr std::size_t kBufferSize = 1 << 16;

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
    Close();
}

bool LineWriter::Open(const std::string& path, Mode mode) {
    Close();
    failed_ = false;
    if (mode == Mode::Replace) ReplaceWorkFile(path);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    descriptor_ = ::open(path.c_str(), flags, 0666);
    if (descriptor_ < 0) {
        failed_ = true;
        return false;
    }
    buffer_.clear();
    buffer_.reserve(kBufferSize);
    return true;
}

void LineWriter::OpenText(std::string& text) {
    Close();
    failed_ = false;
    text_ = &text;
}

void LineWriter::WriteOut(const char* p, std::size_t left) {
    if (!failed_ && !WriteAll(descriptor_, p, left)) failed_ = true;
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
    if (::close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    return !failed_;
}
