/*
 * Checks a source line by line and raises its faults in two ways: a fault of the layout throws at
 * once, while a misplaced or misread record is only noted and throws in CheckEnd. The notes take
 * their number from the last CheckLine call, so a line is checked before it is noted, and CheckEnd
 * comes after the last line.
 */
#include "converters/common/tagging/source_check.h"

#include "converters/common/errors/record_report.h"

namespace {

// A record type as a message shows it: a control byte escaped, so that the message is never cut at it.
std::string ShownType(std::string_view type) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : type) {
        // Where char is signed, a byte such as 0xD3 would be negative, pass as a control byte and
        // index kHex out of range.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) {
            shown += "\\x";
            shown += kHex[code >> 4];
            shown += kHex[code & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

void SourceCheck::CheckHeader(std::string_view firstLine) const {
    if (!firstLine.starts_with("01")) Fail("the first line is not a header record (type 01)");
}

void SourceCheck::CheckLine(std::string_view line, bool returnCutOff) {
    // Counted before any test, so that empty lines keep the numbers in step with the source and a
    // message names the current line.
    ++lineNumber_;
    if (returnCutOff || line.find('\r') != std::string_view::npos)
        Fail(Name(lineNumber_) + " holds a carriage return inside the record");
    if (line.empty()) return;
    // Tested before the trailer is recorded below: the first "90" line passes, and a second one
    // fails like any other line after it.
    if (trailerLine_ != 0)
        Fail(Name(lineNumber_) + " follows the trailer record (type 90) of " + Name(trailerLine_));
    if (line.starts_with("90")) trailerLine_ = lineNumber_;
}

void SourceCheck::NoteRecordWithoutOwner(std::string_view line, std::string_view owner) {
    if (!notedFault_.empty()) return;
    NoteFault(Name(lineNumber_) + " (type " + ShownType(line.substr(0, 2)) + ") belongs to no " +
              std::string(owner) + " record");
}

void SourceCheck::NoteUnknownType(std::string_view line) {
    if (!notedFault_.empty()) return;
    NoteFault(Name(lineNumber_) + " (type " + ShownType(line.substr(0, 2)) +
              ") is not a record type of the format");
}

void SourceCheck::NoteOutOfOrder(std::string_view line, std::string_view readAs, bool read) {
    if (!notedFault_.empty()) return;
    std::string how;
    // A named record takes precedence: `read` matters only when `readAs` is empty.
    if (!readAs.empty()) {
        how = "it would be read as a " + std::string(readAs) + " record";
    } else if (read) {
        how = "it would be read with markers in front of its text";
    } else {
        how = "no record would read it";
    }
    NoteFault(Name(lineNumber_) + " (type " + ShownType(line.substr(0, 2)) +
              ") is out of the format's order: " + how);
}

void SourceCheck::NoteMarkerText(std::string_view markers, std::string_view madeRecord) {
    if (!notedFault_.empty()) return;
    // Markers are "@", digits and "#": nothing to escape, but a line of them is shown by its start.
    constexpr std::size_t kShown = 24;
    // Markers of 30 characters are shown as their first 24 and "..."; exactly 24 are shown in
    // full.
    std::string shown(markers.substr(0, kShown));
    if (markers.size() > kShown) shown += "...";
    NoteFault(Name(lineNumber_) + (madeRecord.empty()
                                       ? " begins with a marker's text (\"" + shown + "\")"
                                       : " holds a marker's text (\"" + shown + "\") at the start of a " +
                                             std::string(madeRecord) + " record"));
}

void SourceCheck::NoteFault(std::string what) {
    // The text is complete here, line name included, because lineNumber_ will have moved on by
    // CheckEnd. Being non-empty, it also tells the Note methods that a fault is already held.
    notedFault_ = std::move(what);
    recordWithoutOwnerLine_ = lineNumber_;
}

void SourceCheck::CheckEnd() const {
    if (!notedFault_.empty()) Fail(notedFault_);
}

void SourceCheck::Fail(const std::string& what) const {
    throw MalformedSourceError(sourceName_ + ": " + what);
}

std::string SourceCheck::Name(int64_t lineNumber) const {
    return lineName_ ? lineName_(lineNumber) : "line " + DecimalText(lineNumber);
}
