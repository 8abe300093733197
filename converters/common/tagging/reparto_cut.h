#pragma once
// The cut of a REPARTO line for the group work file: its head (the markers and the record's first
// columns, up to its share list) on one line, then each share of the list on a line of its own, which
// the syntax reads as records of their own. Positions count from the marker that opens the REPARTO
// part; columns the line lacks are blanks.
//
// The key tells a REPARTO line that continues the record before it: one part, or two (FIN input's
// `noec` and `tmov`), compared together. A converter may write only the first characters of each piece.

#include <cstdint>
#include <string>
#include <string_view>

#include "converters/common/files/line_writer.h"

// What the syntax reads each piece as.
inline constexpr std::string_view kRepartoPieceRecord = "PORCENTAJES REPARTO";

struct RepartoCut {
    std::string_view marker;  // e.g. "@16#"; the record starts after it
    int32_t keyAt = 0;        // the key's position after the marker's start
    int32_t keyWidth = 0;
    int32_t headLength = 0;  // the head: this many characters after the marker's start
    int32_t pieceWidth = 0;
    int32_t maxPieces = 0;
    int32_t lineLimit = 0;    // a piece starts only below this line position
    int32_t secondKeyAt = 0;  // the key's second part, after the marker's start; width 0: none
    int32_t secondKeyWidth = 0;
    int32_t writtenWidth = 0;  // the characters of a piece that are written; 0: the whole piece
};

// The record columns a cut reads at most, counted from the first after the marker: the head's and every
// piece's.
constexpr int32_t RepartoCutWidth(const RepartoCut& cut) {
    return cut.headLength - static_cast<int32_t>(cut.marker.size()) + cut.maxPieces * cut.pieceWidth;
}

// The key of a REPARTO line, its parts one after the other (blanks where the line is short).
std::string RepartoKey(std::string_view line, const RepartoCut& cut);
// Writes the head (unless `withHead` is false: the pieces then join the previous REPARTO line's
// record) and the pieces, up to the first blank or missing piece; a piece is blank by all its width,
// however little of it is written.
void WriteRepartoCut(std::string_view line, const RepartoCut& cut, bool withHead, LineWriter& out);
// The pieces WriteRepartoCut writes of a line, and the markers' characters that would begin the first of
// them that begins with them (empty: none does).
struct RepartoPieces {
    int32_t count = 0;
    std::string_view markers;
};
RepartoPieces CountRepartoPieces(std::string_view line, const RepartoCut& cut);
