#pragma once
// The cut of a REPARTO line for the group work file: its head (the markers and the record's first
// columns, up to its share list) on one line, then each share of the list on a line of its own, which
// the syntax reads as records of their own. Positions count from the marker that opens the REPARTO
// part; columns the line lacks are blanks.

#include <cstdint>
#include <string>
#include <string_view>

#include "converters/common/line_writer.h"

struct RepartoCut {
    std::string_view marker;  // e.g. "@16#"; the record starts after it
    int32_t keyAt = 0;        // the key's position after the marker's start
    int32_t keyWidth = 0;
    int32_t headLength = 0;  // the head: this many characters after the marker's start
    int32_t pieceWidth = 0;
    int32_t maxPieces = 0;
    int32_t lineLimit = 0;  // a piece starts only below this line position
};

// The key of a REPARTO line (blanks where the line is short).
std::string RepartoKey(std::string_view line, const RepartoCut& cut);
// Writes the head (unless `withHead` is false: the pieces then join the previous REPARTO line's
// record) and the pieces, up to the first blank or missing piece.
void WriteRepartoCut(std::string_view line, const RepartoCut& cut, bool withHead, LineWriter& out);
