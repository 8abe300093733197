/*
 * Checks that the lines tagged from a source line are read by the converter's record layouts as
 * the record they came from. Take() plans each tagged line's cut through unitLines_ and passes the
 * results to Read(), which moves reading_ on and keeps the first mismatch as a verdict.
 * NoteRecord() then hands that verdict to the SourceCheck. The reading and the unit state carry
 * over from line to line, so lines must come in source order, with NoteRecord() called before the
 * next Take() resets the verdict.
 */
#include "converters/common/road/source/tagged_line_check.h"

#include <algorithm>

#include "converters/common/tagging/line_markers.h"
#include "converters/common/tagging/tagging_table.h"
#include "platform/console/utf8.h"

namespace {

// A line as the reading sees a piece of a cut: text without markers.
constexpr std::string_view kPieceLine = " ";

// Packs the two bytes into one index: "02" gives 0x30 << 8 | 0x32 = 0x3032. The casts keep bytes
// from 0x80 up from turning negative. The type must hold at least two bytes.
std::size_t TypeCode(std::string_view type) {
    return std::size_t{static_cast<unsigned char>(type[0])} << 8 | static_cast<unsigned char>(type[1]);
}

}  // namespace

TaggedLineCheck::TaggedLineCheck(const ConverterDescription& converter)
    : converter_(converter),
      syntax_(converter.newDocument()),
      unitLines_(converter.newUnitLines ? converter.newUnitLines() : std::make_unique<UnitLines>()) {
    // Without record layouts there is no reading, and neither unknown types nor misreadings are
    // looked for.
    if (!converter.records.empty()) reading_.emplace(*syntax_->rootCommand, converter.records);
    for (const quorix::layout::RecordLayout& record : converter.records) {
        if (record.type.size() == 2) knownTypes_.set(TypeCode(record.type));
    }
}

bool TaggedLineCheck::KnownType(std::string_view type) const {
    // The size is tested first, since TypeCode() reads two bytes unconditionally.
    return type.size() == 2 && knownTypes_[TypeCode(type)];
}

void TaggedLineCheck::Take(std::string_view line, std::string_view tagged, int64_t taggedLines,
                           bool bodyRecord, SourceCheck& check) {
    verdict_ = Verdict::kRead;
    if (check.RecordWithoutOwnerLine() != 0) return;  // the first fault is the one refused
    if (const std::string_view own = LineMarkers(line); !own.empty()) {
        check.NoteMarkerText(own);
        return;
    }
    const std::string_view type = TypeOf(line);
    lineType_ = type;
    // The verdict is set, but the tagged lines below still go through the reading, so that it
    // stands in the right place for the next source line.
    if (bodyRecord && reading_ && !KnownType(type)) {
        verdict_ = Verdict::kUnknownType;
        type_ = type;
    }
    const std::string_view unitMarker = converter_.unit.marker;
    bool noted = false;  // a made line's marker text: the first fault, refused
    ForEachTaggedLine(tagged, taggedLines, [&](std::string_view one, bool itself) {
        if (noted) return;
        // The tagging's own lines come before the line itself, which alone has a type to be read as.
        const std::string_view ownType = bodyRecord && itself ? type : std::string_view();
        if (HoldsMarker(one, unitMarker)) {
            unitLines_->StartUnit();
            started_ = true;
            Read(one, ownType, {});
            return;
        }
        const UnitLines::Cut cut = unitLines_->Plan(one);
        if (cut.made.empty()) {
            Read(one, ownType, {});
            return;
        }
        if (!cut.pieceMarkers.empty()) {
            check.NoteMarkerText(cut.pieceMarkers, cut.made);
            noted = true;
            return;
        }
        // The head holds the line's markers and its first columns; each piece is a line of text alone.
        if (cut.withHead) Read(one, ownType, {});
        for (int32_t piece = 0; piece < cut.pieces; ++piece) Read(kPieceLine, {}, cut.made);
    });
}

void TaggedLineCheck::Read(std::string_view line, std::string_view ownType, std::string_view made) {
    if (!started_ || !reading_) return;  // before the first unit: refused as belonging to none
    // The reading moves on for every line, also where the verdict is already settled or nothing is
    // expected of the line; the lines after it depend on that.
    const std::vector<quorix::layout::RecordReading::Made>& records = reading_->Next(line);
    if (verdict_ != Verdict::kRead || (ownType.empty() && made.empty())) return;
    const quorix::layout::RecordLayout* const madeRecord = made.empty() ? nullptr : MadeRecord(made);
    const auto expected = [&](const quorix::layout::RecordLayout& record) {
        if (!made.empty()) return &record == madeRecord;
        return record.type.size() == 2 && ownType.size() == 2 && TypeCode(record.type) == TypeCode(ownType);
    };
    // Accepted only as exactly one record, of text, not after markers, and the expected one. With
    // two text records that are both expected, the line is misread with readAs_ empty and read_
    // true.
    if (records.size() == 1 && records[0].ofText && !records[0].afterMarkers && expected(*records[0].record))
        return;
    verdict_ = Verdict::kMisread;
    type_ = lineType_;
    readAs_.clear();
    read_ = false;
    for (const quorix::layout::RecordReading::Made& record : records) {
        if (!record.ofText) continue;
        read_ = true;
        if (!expected(*record.record)) readAs_ = platform::console::ToUtf8(record.record->name);
    }
}

const quorix::layout::RecordLayout* TaggedLineCheck::MadeRecord(std::string_view name) {
    // The last lookup is kept by the name's address and length, not its characters, as the pieces
    // of one cut ask for the same name in a row.
    if (name.data() != madeName_.data() || name.size() != madeName_.size()) {
        madeName_ = name;
        madeRecord_ = nullptr;
        for (const quorix::layout::RecordLayout& record : converter_.records) {
            if (std::ranges::equal(record.name, name,
                                   [](char16_t a, char b) { return a == static_cast<unsigned char>(b); }))
                madeRecord_ = &record;
        }
    }
    // Null when no layout has the name; expected() then matches nothing and the piece counts as
    // misread.
    return madeRecord_;
}

void TaggedLineCheck::NoteRecord(SourceCheck& check) const {
    switch (verdict_) {
        case Verdict::kRead:
            break;
        case Verdict::kUnknownType:
            check.NoteUnknownType(type_);
            break;
        case Verdict::kMisread:
            check.NoteOutOfOrder(type_, readAs_, read_);
            break;
    }
}
