#pragma once
// What the scan checks of each line as the tagging wrote it and the group extraction will copy it: a
// line whose own text, or a line the run makes of a cut of it, begins with a marker's characters (it
// would read as tagged); and the record the syntax reads each line of a unit as (record_reading.h),
// which must be the record of the line's own type: a type the format lacks, or a record that its
// order would have read by another type's layout, would convert as a record it is not.

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "converters/common/road/description/converter_description.h"
#include "converters/common/syntax/record_reading.h"
#include "converters/common/tagging/source_check.h"
#include "converters/common/tagging/unit_lines.h"

class TaggedLineCheck {
  public:
    // The converter outlives the object.
    explicit TaggedLineCheck(const ConverterDescription& converter);

    // One line of the source: `tagged` is what the tagging wrote of it (`taggedLines` lines, each ended
    // by CR LF; the line itself last), `bodyRecord` whether the line is one (neither the header, nor the
    // trailer). A marker's text is noted on `check` at once; the line's record is told by NoteRecord,
    // after the checks that name the record a line belongs to. The syntax's reading starts at the first
    // unit: a record before it belongs to none.
    void Take(std::string_view line, std::string_view tagged, int64_t taggedLines, bool bodyRecord,
              SourceCheck& check);
    // Notes on `check` a body record of the line last taken that is not read as itself.
    void NoteRecord(SourceCheck& check) const;

  private:
    // The records the syntax makes of one line as a group holds it, against what it should be read as:
    // its type's record (`ownType`), or the record named `made` for a line of the run's own making.
    void Read(std::string_view line, std::string_view ownType, std::string_view made);
    bool KnownType(std::string_view type) const;
    // The layout of the record named `name`, looked up once for each name.
    const quorix::layout::RecordLayout* MadeRecord(std::string_view name);

    const ConverterDescription& converter_;
    std::unique_ptr<quorix::text::trel::CTextDocument> syntax_;  // the command tree's owner
    std::unique_ptr<UnitLines> unitLines_;
    // What reads each line; none for a converter that does not describe its records.
    std::optional<quorix::layout::RecordReading> reading_;
    std::bitset<1 << 16> knownTypes_;  // the format's record types, by their two bytes
    bool started_ = false;
    std::string_view madeName_;
    const quorix::layout::RecordLayout* madeRecord_ = nullptr;

    // What the line last taken is: an unknown type, or how its record was read wrong.
    enum class Verdict { kRead, kUnknownType, kMisread } verdict_ = Verdict::kRead;
    std::string_view lineType_;  // the first two characters of the line being taken
    std::string type_;           // of the line noted
    std::string readAs_;
    bool read_ = false;
};
