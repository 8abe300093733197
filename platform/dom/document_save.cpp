/*
 * Writes a document, or bytes that are ready, to a file or a string. The path overloads open the
 * file and pass the descriptor on to the descriptor overloads, whose FileSink owns it from then
 * on. Output runs from WriteDocument into a sink: FileSink sends it to the descriptor, StringSink
 * gathers it in memory.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/com/com_error.h"
#include "platform/dom/document.h"
#include "platform/dom/xml_writer.h"

namespace platform::dom {

using platform::com::ComError;
using platform::com::ResultFromErrno;

namespace {

class FileSink : public ByteSink {
  public:
    // Takes the descriptor, which it closes.
    explicit FileSink(int descriptor) : fd_(descriptor) {}
    ~FileSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void Drain(std::string_view bytes) override {
        const char* p = bytes.data();
        size_t left = bytes.size();
        // One write may take fewer bytes than asked: of 10 bytes with 4 taken, p moves on by 4 and
        // 6 stay for the next pass. EINTR repeats the same write.
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw ComError(ResultFromErrno(errno));
            }
            p += n;
            left -= static_cast<size_t>(n);
        }
    }

    void Write(std::string_view bytes) { Drain(bytes); }

    void Close() {
        const int fd = fd_;
        // Cleared before the close, so that when the close fails and this throws, the destructor
        // does not close the same number again.
        fd_ = -1;
        if (::close(fd) != 0) throw ComError(ResultFromErrno(errno));
    }

  private:
    int fd_ = -1;
};

class StringSink : public ByteSink {
  public:
    StringSink() = default;
    // Takes over the caller's buffer so that its storage can serve again; the old content is
    // dropped.
    explicit StringSink(std::string&& reuse) : text(std::move(reuse)) { text.clear(); }
    void Drain(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

int OpenToSave(const std::string& path) {
    if (path.empty()) throw ComError(platform::com::E_INVALIDARG);
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) throw ComError(ResultFromErrno(errno));
    return descriptor;
}

}  // namespace

void Document::Save(const std::string& path) const {
    Save(path, SaveLayout{});
}

void Document::Save(const std::string& path, const SaveLayout& layout) const {
    Save(OpenToSave(path), layout);
}

void Document::Save(const std::string& path, const SaveLayout& layout, std::string& bytes) const {
    Save(OpenToSave(path), layout, bytes);
}

void Document::Save(int descriptor, const SaveLayout& layout) const {
    FileSink sink(descriptor);
    WriteDocument(*this, sink, layout);
    sink.Close();
}

void Document::Save(int descriptor, const SaveLayout& layout, std::string& bytes) const {
    FileSink file(descriptor);
    StringSink sink(std::move(bytes));
    try {
        WriteDocument(*this, sink, layout);
    } catch (...) {
        // As the streamed save would have left it: what was written before the failure.
        file.Write(sink.text);
        bytes = std::move(sink.text);
        throw;
    }
    // Handed back before the file is written, so the caller has the whole text even when the write
    // or the close throws.
    bytes = std::move(sink.text);
    file.Write(bytes);
    file.Close();
}

void Document::SaveBytes(const std::string& path, std::string_view bytes) {
    SaveBytes(OpenToSave(path), bytes);
}

void Document::SaveBytes(int descriptor, std::string_view bytes) {
    FileSink file(descriptor);
    file.Write(bytes);
    file.Close();
}

std::string Document::SaveToString(const SaveLayout& layout, std::size_t expectedBytes) const {
    StringSink sink;
    // Only a hint: a larger document still fits, as text grows when needed.
    sink.text.reserve(expectedBytes);
    WriteDocument(*this, sink, layout);
    return std::move(sink.text);
}

}  // namespace platform::dom
