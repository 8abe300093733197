#pragma once
// The two standard streams as byte writers. Narrow text goes out as its bytes; UTF-16 text is encoded
// as UTF-8. Each line is flushed as it ends, and a write to one stream first flushes what the other
// still holds, so that stdout and stderr interleave in the order written. A writer allocates nothing.

#include <cstdio>
#include <string>
#include <string_view>

namespace platform::console {

class Writer {
  public:
    explicit Writer(std::FILE* stream) : stream_(stream) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Write(std::string_view bytes);
    void Write(std::u16string_view text);
    void Write(const char* bytes) { Write(std::string_view(bytes)); }
    void Write(const char16_t* text) { Write(std::u16string_view(text)); }

    // The text, a "\n", then a flush.
    void WriteLine(std::string_view bytes);
    void WriteLine(std::u16string_view text);
    void WriteLine(const char* bytes) { WriteLine(std::string_view(bytes)); }
    void WriteLine(const char16_t* text) { WriteLine(std::u16string_view(text)); }
    void WriteLine() { WriteLine(std::string_view()); }

    void Flush();

    // The writer whose pending output is flushed before this one writes (stdout for stderr and back).
    void SetPeer(Writer* peer) { peer_ = peer; }

  private:
    void Put(std::string_view bytes);

    std::FILE* stream_;
    Writer* peer_ = nullptr;
    bool pending_ = false;
};

// The writers of the process's standard output and standard error.
Writer& Out();
Writer& Err();

}  // namespace platform::console
