#pragma once
// Buffered writing of a narrow text file; every line break written is CR LF. A failed write or close is
// remembered, so that the caller checks once, at Close. Only Close writes what is buffered.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class LineWriter {
  public:
    enum class Mode {
        Truncate,
        Append,
        // A new file in place of whatever stood at the name: for work files, see CreateWorkFile.
        Replace,
    };

    LineWriter();
    // Lets go of the file and drops what is buffered, writing nothing: its owner closes it on every path
    // where what was written is to stay, and checks the result there.
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    bool Open(const std::string& path, Mode mode);
    // Writes through a descriptor the caller owns and keeps open: Close flushes and leaves it open.
    void Borrow(int descriptor);
    // Appends what would go to a file to `text` as it is written, until Close.
    void OpenText(std::string& text);
    bool IsOpen() const { return descriptor_ >= 0 || text_ != nullptr; }
    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    // Flushes and closes; true when the file was open and every write and the close succeeded.
    bool Close();
    bool Good() const { return IsOpen() && !failed_; }
    // The bytes handed to the file since it was opened (or borrowed), as far as they were written.
    int64_t BytesWritten() const { return written_; }
    // For a file written once, front to back, and not read again by the run: once it is past its first
    // `keptBytes`, what is written goes to the disk as it comes and its pages leave the page cache, so
    // that a destination of many gigabytes does not fill the memory with pages nobody reads.
    static constexpr int64_t kKeptBytes = int64_t{1} << 30;
    void LetWrittenPagesGo(int64_t keptBytes = kKeptBytes);

  private:
    // Hands the buffered bytes to the file.
    void Flush();
    void WriteOut(const char* bytes, std::size_t count);
    void LetGoUpTo(int64_t end);

    int descriptor_ = -1;
    bool borrowed_ = false;
    int64_t written_ = 0;
    std::string* text_ = nullptr;
    bool failed_ = false;
    std::string buffer_;
    int64_t end_ = -1;  // where the file ends, while its pages are let go
    int64_t keptBytes_ = 0;
    int64_t blocksStarted_ = 0;
};
