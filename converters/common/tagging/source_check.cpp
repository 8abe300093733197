#include "converters/common/tagging/source_check.h"

#include "converters/common/errors/record_report.h"

namespace {

// A record type as a message shows it: a control byte escaped, so that the message is never cut at it.
std::string ShownType(std::string_view type) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : type) {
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
    ++lineNumber_;
    if (returnCutOff || line.find('\r') != std::string_view::npos)
        Fail(Name(lineNumber_) + " holds a carriage return inside the record");
    if (line.empty()) return;
    if (trailerLine_ != 0)
        Fail(Name(lineNumber_) + " follows the trailer record (type 90) of " + Name(trailerLine_));
    if (line.starts_with("90")) trailerLine_ = lineNumber_;
}

void SourceCheck::NoteRecordWithoutOwner(std::string_view line, std::string_view owner) {
    if (!recordWithoutOwner_.empty()) return;
    recordWithoutOwner_ = Name(lineNumber_) + " (type " + ShownType(line.substr(0, 2)) + ") belongs to no " +
                          std::string(owner) + " record";
    recordWithoutOwnerLine_ = lineNumber_;
}

void SourceCheck::CheckEnd() const {
    if (!recordWithoutOwner_.empty()) Fail(recordWithoutOwner_);
}

void SourceCheck::Fail(const std::string& what) const {
    throw MalformedSourceError(sourceName_ + ": " + what);
}

std::string SourceCheck::Name(int64_t lineNumber) const {
    return lineName_ ? lineName_(lineNumber) : "line " + DecimalText(lineNumber);
}
