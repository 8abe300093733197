#pragma once
// The line scan of a prepared source: one pass that keeps the header line (the first line) and the
// trailer line (the last non-empty line, when it is a "90" record) and hands every line up to the last
// non-empty one, in order, to the record tagging. Empty lines at the end are ignored.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "converters/common/files/line_reader.h"

struct SourceScan {
    std::string headerLine;      // the first line
    std::string trailerLine;     // the last non-empty line, when it is not the first and begins with "90";
                                 // else empty: a source without trailer has none, with or without a
                                 // final line break
    int64_t lines = 0;           // lines up to and including the last non-empty one
    bool endsWithBreak = false;  // the file's last byte is a line break (or the file is empty)
};

// The same scan a line at a time, for a reader that takes the lines as it needs them.
class SourceLines {
  public:
    // Every line whole; or, given `kept`, every line cut to its first `kept` bytes, the header and the
    // trailer line too: what a record can be read from. A cut line is still read to its end.
    explicit SourceLines(LineReader& source, std::size_t kept = std::string_view::npos)
        : source_(source), kept_(kept) {}

    // The next line for the tagging, valid until the next call; false after the last.
    bool Next(std::string_view& line);
    // The line handed on last was cut, and a byte of it past those kept is a carriage return.
    bool CarriageReturnCutOff() const { return returnCutOff_; }
    // What the scan found so far; whole once Next returned false.
    const SourceScan& Scan() const { return scan_; }

  private:
    // Reads the next line, cut where it must be; true when it ended at a line break.
    bool Read(std::string_view& line, bool& returnCutOff);

    LineReader& source_;
    const std::size_t kept_;
    SourceScan scan_;
    std::string spill_;
    bool returnCutOff_ = false;
    bool heldReturnCutOff_ = false;
    std::string_view held_;  // a non-empty line that waits for the empty lines before it; empty: none
    bool ended_ = false;
    int64_t heldEmpty_ = 0;
    int64_t index_ = 0;
};

// Reads source from its current position to its end. An empty line reaches onLine only when a
// non-empty line follows it.
SourceScan ScanSource(LineReader& source, const std::function<void(std::string_view line)>& onLine);
