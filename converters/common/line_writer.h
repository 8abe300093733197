#pragma once
// Buffered writing of a narrow text file; every line break written is CR LF. A failed write or close is
// remembered, so that the caller checks once, at Close.

#include <cstdio>
#include <string>
#include <string_view>

class LineWriter {
  public:
    enum class Mode { Truncate, Append };

    LineWriter() = default;
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    bool Open(const std::string& path, Mode mode);
    bool IsOpen() const { return file_ != nullptr; }

    void Write(std::string_view text);
    void WriteLine(std::string_view text);

    // Flushes and closes; true when the file was open and every write and the close succeeded.
    bool Close();
    bool Good() const { return file_ != nullptr && !failed_; }

  private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};
