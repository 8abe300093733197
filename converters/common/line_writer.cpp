#include "converters/common/line_writer.h"

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

LineWriter::~LineWriter() {
    Close();
}

bool LineWriter::Open(const std::string& path, Mode mode) {
    Close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (file_ == nullptr) {
        failed_ = true;
        return false;
    }
    std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
    return true;
}

void LineWriter::Write(std::string_view text) {
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void LineWriter::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

bool LineWriter::Close() {
    if (file_ == nullptr) return false;
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}
