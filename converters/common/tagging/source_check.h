#pragma once
// What a source must look like before anything is converted: a header record first, nothing after the
// trailer record, no carriage return inside a record, and no body record outside the record it belongs
// to, nor one that would be read as a record it is not. Each of these would otherwise give a
// destination that silently holds the wrong records (a property mapped as the header, records after the
// trailer dropped, a record cut in two by the parser, which ends lines at a lone CR too, a holder parsed
// as a property, a mistyped property read as a holder).

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// A standard exception, so that no mapping guard takes it for a failing record; the entry point reports
// it with its text, which names the source and the line.
class MalformedSourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SourceCheck {
  public:
    // How a message names the line of a number, e.g. "line 9"; the lines checked can be pieces of the
    // source's own lines (the multi-line fix-up), which a message names by the source's numbers.
    using LineName = std::function<std::string(int64_t lineNumber)>;
    explicit SourceCheck(std::string sourceName, LineName lineName = nullptr)
        : sourceName_(std::move(sourceName)), lineName_(std::move(lineName)) {}

    // The first line of the source.
    void CheckHeader(std::string_view firstLine) const;
    // Every line of the source in order, empty lines included; throws on the first fault. `line` may be
    // the start of a longer line: `returnCutOff` tells whether a byte cut off holds a carriage return.
    void CheckLine(std::string_view line, bool returnCutOff = false);
    // The number of the line checked last, counted from 1.
    int64_t LineNumber() const { return lineNumber_; }
    // Notes the line checked last as a record that stands outside the record it needs; the first one
    // noted is refused by CheckEnd: "line N (type TT) belongs to no <owner> record", a byte of the type
    // below 0x20 or 0x7F written as \xHH. The faults of the file's layout, which the scan may meet later,
    // come first.
    void NoteRecordWithoutOwner(std::string_view line, std::string_view owner);
    // Notes the line checked last as one whose own text holds a marker's characters where a line of the
    // body begins: at its own start (`madeRecord` empty), or at the start of a record the run makes of a
    // cut of it (e.g. "PORCENTAJES REPARTO"). Such a line would read as the tagging's markers and change
    // the units. Noted and refused as NoteRecordWithoutOwner: "line N begins with a marker's text
    // ("@53#")", "line N holds a marker's text ("@16#") at the start of a PORCENTAJES REPARTO record".
    void NoteMarkerText(std::string_view markers, std::string_view madeRecord = {});
    // Notes the line checked last as a body record the run would convert as a record it is not: a type
    // the format lacks ("line N (type TT) is not a record type of the format"), or a record of the format
    // where its order has it read otherwise ("line N (type TT) is out of the format's order: it would be
    // read as a TITULAR record"). `readAs` names the record that would read it; where none is named,
    // `read` tells whether its own record would, with markers in front of its text ("it would be read
    // with markers in front of its text"), or none would ("no record would read it"). Noted and refused
    // as NoteRecordWithoutOwner.
    void NoteUnknownType(std::string_view line);
    void NoteOutOfOrder(std::string_view line, std::string_view readAs, bool read);
    // The number of the line noted, 0 while none.
    int64_t RecordWithoutOwnerLine() const { return recordWithoutOwnerLine_; }
    // After the last line: throws for the record noted first.
    void CheckEnd() const;

  private:
    void NoteFault(std::string what);
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Name(int64_t lineNumber) const;

    std::string sourceName_;
    LineName lineName_;
    int64_t lineNumber_ = 0;
    int64_t trailerLine_ = 0;  // the number of the first "90" line met, 0 while none
    std::string notedFault_;   // the fault noted first, empty while none
    int64_t recordWithoutOwnerLine_ = 0;
};
