#pragma once
// Buffered reading of a narrow text file by lines or by pieces of a line. A line ends at LF; one CR
// directly before the LF is dropped with it. Bytes are passed through untouched. Positions are 64-bit
// byte offsets from the start of the file. A file is read by positional reads from the reader's own
// position, so that several readers of one descriptor never move each other. A read that fails is
// never taken for the file's end: the reader's failure, which names the file, is thrown.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class LineReader {
  public:
    // How a piece read ended.
    enum class PieceEnd {
        Full,       // maxLength characters were taken; the line goes on
        LineBreak,  // the line ended at a line break, which was consumed
        EndOfFile,  // the file ended; the piece holds what was left, possibly nothing
    };

    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // What a failed read throws, naming the file read; without one, the reader only ends, Failed().
    using ReadFailure = std::function<void()>;

    // A failed read of the file throws WorkFileError "<path>: the work file could not be read".
    bool Open(const std::string& path);
    // Reads an open descriptor that stays the caller's, from `offset`; Close leaves it open.
    void OpenBorrowed(int descriptor, int64_t offset, ReadFailure failure);
    // Reads the bytes that `produce` appends to the string it is given, a line or more at a call, instead
    // of a file's; false from it after a failed read of what it produces from (a producer that names its
    // file throws instead). A seek goes forward only, or back to the start of the line read last, which
    // the buffer then keeps.
    using Produce = std::function<bool(std::string& into)>;
    void OpenProduced(Produce produce);
    bool IsOpen() const { return descriptor_ >= 0 || produce_ != nullptr; }
    // The open file's descriptor; -1 for none, or for a produced stream.
    int Descriptor() const { return descriptor_; }
    void Close();

    // Reads the next line into line (replacing its content). True when the line ended at a line break,
    // false when the read met the end of the file (line then holds the text after the last break).
    bool ReadLine(std::string& line);
    // The same as ReadLine, without copying when the line lies whole in the buffer: the view is then
    // into the buffer, else into `spill`. It is valid until the next read.
    bool ReadLine(std::string_view& line, std::string& spill);

    // The same as ReadLine's view, cut to the line's first `maxLength` characters: the rest of the line
    // is read and passed over, and `returnPassed` tells whether a character passed over is a CR (one
    // directly before the LF goes with the line break, as ever).
    bool ReadLineCut(std::string_view& line, std::string& spill, std::size_t maxLength, bool& returnPassed);

    // Appends at most maxLength characters of the current line to piece. A line break that directly
    // follows a full piece is consumed with it (the result is then LineBreak), so a line of exactly
    // maxLength characters is one piece.
    PieceEnd ReadPiece(std::string& piece, std::size_t maxLength);

    // True when no byte is left to read.
    bool AtEnd();
    // True after a read error of the underlying file (thrown as its failure, where it has one).
    bool Failed() const { return failed_; }

    int64_t Position() const { return bufferStart_ + static_cast<int64_t>(pos_); }
    // Reading goes on from offset; bytes the buffer holds are taken from it.
    bool Seek(int64_t offset);

  private:
    // Makes at least count bytes available from pos_ when the file still holds them.
    bool Ensure(std::size_t count);
    // Reads past the rest of the current line and its break, as ReadLineCut's rest; true when a line
    // break ended it.
    bool PassLine(bool& returnPassed);

    // A produced stream's next bytes, with the start of the line read last kept before them.
    bool Produced(std::size_t count);

    // Makes a fresh start at the first byte of a file.
    void Start(int descriptor, bool owned, int64_t offset);
    // The read failed: the reader ends, and its failure is thrown.
    void Fail();

    int descriptor_ = -1;
    bool owned_ = false;  // the descriptor is closed with the reader
    Produce produce_;
    ReadFailure failure_;
    std::string buffer_;
    std::size_t pos_ = 0;
    std::size_t lineStart_ = 0;  // in a produced stream: where the line read last began in the buffer
    std::size_t end_ = 0;
    int64_t bufferStart_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};
