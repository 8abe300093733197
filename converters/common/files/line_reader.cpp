/*
 * Reads text line by line or in pieces of bounded length through one buffer, filled either from a
 * descriptor or by a callback that appends bytes. The unread bytes are those from pos_ up to end_,
 * and bufferStart_ is the input offset of the buffer's first byte, so Seek can tell which offsets
 * are still held. The reading methods ask Ensure for more bytes, which may move the buffer's
 * contents, so pointers into it must be taken again afterwards. An open method has to come first;
 * each closes the previous source.
 */
#include "converters/common/files/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "converters/common/files/work_files.h"

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

LineReader::~LineReader() {
    Close();
}

bool LineReader::Open(const std::string& path) {
    Close();
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    Start(descriptor, true, 0);
    // Set after Start, and after the Close above, which clears it. The path is captured by value
    // because the callback may run long after this call.
    failure_ = [path] { ThrowWorkFileReadError(path); };
    return true;
}

// The descriptor stays the caller's: Close leaves it open, and reading with pread does not move
// its file position.
void LineReader::OpenBorrowed(int descriptor, int64_t offset, ReadFailure failure) {
    Close();
    Start(descriptor, false, offset);
    failure_ = std::move(failure);
}

void LineReader::Start(int descriptor, bool owned, int64_t offset) {
    descriptor_ = descriptor;
    owned_ = owned;
    buffer_.resize(kBufferSize);
    pos_ = end_ = 0;
    bufferStart_ = offset;
    eof_ = failed_ = false;
}

void LineReader::OpenProduced(Produce produce) {
    Close();
    produce_ = std::move(produce);
    // The producer appends to the buffer, so it starts empty here, where a descriptor's buffer has
    // a fixed size.
    buffer_.clear();
    pos_ = end_ = lineStart_ = 0;
    bufferStart_ = 0;
    eof_ = failed_ = false;
}

void LineReader::Close() {
    if (descriptor_ >= 0 && owned_) ::close(descriptor_);
    descriptor_ = -1;
    owned_ = false;
    produce_ = nullptr;
    failure_ = nullptr;
    pos_ = end_ = 0;
}

void LineReader::Fail() {
    // Set before the callback, so that the state holds even if the callback throws; eof_ also ends
    // the filling loops when it returns.
    failed_ = eof_ = true;
    if (failure_) failure_();
}

bool LineReader::Produced(std::size_t count) {
    // Bytes from the current line's start are kept, so Seek can return to it although a producer
    // cannot be rewound. With lineStart_ 10 and pos_ 25, ten bytes go, leaving 0 and 15.
    const std::size_t from = std::min(lineStart_, pos_);
    if (from > 0) {
        buffer_.erase(0, from);
        bufferStart_ += static_cast<int64_t>(from);
        pos_ -= from;
        lineStart_ -= from;
    }
    while (buffer_.size() - pos_ < count && !eof_) {
        const std::size_t before = buffer_.size();
        if (!produce_(buffer_)) {
            Fail();
            break;
        }
        // A successful call that appends nothing marks the end of the input.
        if (buffer_.size() == before) eof_ = true;
    }
    end_ = buffer_.size();
    return end_ - pos_ >= count;
}

bool LineReader::Ensure(std::size_t count) {
    if (end_ - pos_ >= count) return true;
    if (eof_) return false;
    if (produce_ != nullptr) return Produced(count);
    if (descriptor_ < 0) return false;
    // Moving the unread bytes to the front makes room behind them; bufferStart_ grows by the same
    // amount, so the next pread offset stays right.
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        bufferStart_ += static_cast<int64_t>(pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    while (end_ - pos_ < count && !eof_) {
        const ssize_t got = ::pread(descriptor_, buffer_.data() + end_, buffer_.size() - end_,
                                    static_cast<off_t>(bufferStart_ + static_cast<int64_t>(end_)));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Fail();
        } else if (got == 0) {
            eof_ = true;
        } else {
            end_ += static_cast<std::size_t>(got);
        }
    }
    return end_ - pos_ >= count;
}

bool LineReader::AtEnd() {
    return !Ensure(1);
}

// Appends to `piece`, and counts the limit from its length at entry. Full means the limit was
// reached with no line break right behind it, which includes the end of the input.
LineReader::PieceEnd LineReader::ReadPiece(std::string& piece, std::size_t maxLength) {
    const std::size_t start = piece.size();
    auto dropCr = [&] {
        if (piece.size() > start && piece.back() == '\r') piece.pop_back();
    };
    for (;;) {
        const std::size_t taken = piece.size() - start;
        // A break just behind a full piece is consumed with it: with a limit of 3, "abc\r\n" gives
        // "abc" and LineBreak, not Full followed by an empty piece.
        if (taken == maxLength) {
            if (!Ensure(1)) return PieceEnd::Full;
            if (buffer_[pos_] == '\n') {
                ++pos_;
                dropCr();
                return PieceEnd::LineBreak;
            }
            if (buffer_[pos_] == '\r' && Ensure(2) && buffer_[pos_ + 1] == '\n') {
                pos_ += 2;
                return PieceEnd::LineBreak;
            }
            return PieceEnd::Full;
        }
        if (!Ensure(1)) return PieceEnd::EndOfFile;
        const std::size_t want = std::min(end_ - pos_, maxLength - taken);
        const char* from = buffer_.data() + pos_;
        const void* lf = std::memchr(from, '\n', want);
        if (lf != nullptr) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - from);
            piece.append(from, length);
            pos_ += length + 1;
            dropCr();
            return PieceEnd::LineBreak;
        }
        piece.append(from, want);
        pos_ += want;
    }
}

// False means the input ended without an LF; `line` may still hold a last, unterminated line.
bool LineReader::ReadLine(std::string& line) {
    line.clear();
    lineStart_ = pos_;
    return ReadPiece(line, std::numeric_limits<std::size_t>::max()) == PieceEnd::LineBreak;
}

// The view points into the buffer when the whole line is there, otherwise into `spill`; it holds
// until the next read or until `spill` changes.
bool LineReader::ReadLine(std::string_view& line, std::string& spill) {
    lineStart_ = pos_;
    if (pos_ < end_) {
        const char* from = buffer_.data() + pos_;
        if (const void* lf = std::memchr(from, '\n', end_ - pos_)) {
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - from);
            pos_ += length + 1;
            if (length > 0 && from[length - 1] == '\r') --length;
            line = std::string_view(from, length);
            return true;
        }
    }
    const bool broken = ReadLine(spill);
    line = spill;
    return broken;
}

bool LineReader::ReadLineCut(std::string_view& line, std::string& spill, std::size_t maxLength,
                             bool& returnPassed) {
    returnPassed = false;
    lineStart_ = pos_;
    if (pos_ < end_) {
        const char* from = buffer_.data() + pos_;
        if (const void* lf = std::memchr(from, '\n', end_ - pos_)) {
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - from);
            pos_ += length + 1;
            if (length > 0 && from[length - 1] == '\r') --length;
            if (length > maxLength) {
                // With a limit of 4, "abcd\ref\n" is cut to "abcd" and reports the CR; "abcd\r\n"
                // does not, as its CR went with the line break.
                returnPassed = std::memchr(from + maxLength, '\r', length - maxLength) != nullptr;
                length = maxLength;
            }
            line = std::string_view(from, length);
            return true;
        }
    }
    // The kept characters go into `spill`, as the buffer moves under them while the rest is read.
    spill.clear();
    const PieceEnd end = ReadPiece(spill, maxLength);
    line = spill;
    if (end != PieceEnd::Full) return end == PieceEnd::LineBreak;
    return PassLine(returnPassed);
}

bool LineReader::PassLine(bool& returnPassed) {
    bool heldReturn = false;  // the last character passed is a CR, which an LF right after it takes along
    for (;;) {
        if (!Ensure(1)) {
            returnPassed = returnPassed || heldReturn;
            return false;
        }
        const char* from = buffer_.data() + pos_;
        const std::size_t available = end_ - pos_;
        const void* lf = std::memchr(from, '\n', available);
        const std::size_t length =
            lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : available;
        if (length > 0) {
            // A CR held from the previous buffer counts once another character follows it. This
            // buffer's last character is left out of the search, since an LF may come next.
            if (heldReturn || std::memchr(from, '\r', length - 1) != nullptr) returnPassed = true;
            heldReturn = from[length - 1] == '\r';
        }
        if (lf != nullptr) {
            pos_ += length + 1;
            return true;
        }
        pos_ += length;
    }
}

bool LineReader::Seek(int64_t offset) {
    if (produce_ != nullptr) {
        if (offset < bufferStart_) return false;
        while (offset > bufferStart_ + static_cast<int64_t>(end_)) {
            // Gives up the current line, so that Produced can drop all that is held while skipping
            // forward.
            pos_ = lineStart_ = end_;
            if (!Ensure(1)) return false;
        }
        pos_ = lineStart_ = static_cast<std::size_t>(offset - bufferStart_);
        return true;
    }
    if (descriptor_ < 0 || offset < 0) return false;
    // Within what the buffer holds: it is not read again.
    if (offset >= bufferStart_ && offset <= bufferStart_ + static_cast<int64_t>(end_)) {
        pos_ = static_cast<std::size_t>(offset - bufferStart_);
        // The end may have been met before; clearing the mark lets Ensure read on from here.
        eof_ = false;
        return true;
    }
    // Empties the buffer without reading; an offset past the end still succeeds here, and the next
    // read finds the end.
    pos_ = end_ = 0;
    bufferStart_ = offset;
    eof_ = false;
    return true;
}
