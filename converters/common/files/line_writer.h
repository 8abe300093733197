#pragma once
// Buffered writing of a narrow text file; every line break written is CR LF. A failed write or close is
// remembered, so that the caller checks once, at Close.

#include <memory>
#include <string>
#include <string_view>

class LineWriter {
  public:
    enum class Mode {
        Truncate,
        Append,
        // A new file in place of the old one: for work files, see ReplaceWorkFile.
        Replace,
    };

    LineWriter();
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    bool Open(const std::string& path, Mode mode);
    // Appends what would go to a file to `text` as it is written, until Close.
    void OpenText(std::string& text);
    bool IsOpen() const { return descriptor_ >= 0 || text_ != nullptr; }
    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    // Flushes and closes; true when the file was open and every write and the close succeeded.
    bool Close();
    bool Good() const { return IsOpen() && !failed_; }

  private:
    // Hands the buffered bytes to the file.
    void Flush();
    void WriteOut(const char* bytes, std::size_t count);

    int descriptor_ = -1;
    std::string* text_ = nullptr;
    bool failed_ = false;
    std::string buffer_;
};
