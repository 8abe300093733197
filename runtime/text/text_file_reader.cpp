#include "runtime/text/text_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "runtime/text/input_decoding.h"
#include "runtime/text/text_exception.h"
#include "runtime/text/text_file_path.h"

namespace quorix::text::trel {

namespace {

// Closes the file on every path out of ReadTextFile, also when decoding raises.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int Get() const { return descriptor_; }

  private:
    int descriptor_;
};

// Reads up to size bytes into buffer; the bytes read, or -1 when the read fails.
int64_t ReadWhole(int descriptor, char* buffer, int64_t size) {
    int64_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(descriptor, buffer + done, static_cast<size_t>(size - done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

}  // namespace

bool ReadTextFile(const std::u16string& path, std::u16string& text, int32_t codePage, int32_t byteOrder) {
    const std::string narrow = NarrowPath(path);
    OpenFile file(::open(narrow.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    const bool statusKnown = file.Get() >= 0 && ::fstat(file.Get(), &status) == 0;
    if (file.Get() < 0 || (statusKnown && S_ISDIR(status.st_mode))) {
        throw CTextException(u"Unable to open file '" + path + u"'.");
    }
    if (!statusKnown || status.st_size <= 0) return false;

    const int64_t size = status.st_size;
    // Not zero-filled: the read overwrites what it keeps.
    const std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(size)]);
    const int64_t read = ReadWhole(file.Get(), bytes.get(), size);
    if (read < 0) throw CTextException(u"Unable to read file '" + path + u"'.");

    DecodeInput(read, bytes.get(), text, codePage, byteOrder);
    return true;
}

}  // namespace quorix::text::trel
