#pragma once
// Multi-line fix-up: a source whose first line runs past 1000 characters (records one after another
// without line breaks) is rewritten into "temp_multilinea" as lines of at most 1000 characters, and that
// file becomes the source.

#include <string>
#include <string_view>

#include "converters/common/files/source_file.h"

inline constexpr std::string_view kMultilineWorkFile = "temp_multilinea";

// True when the start of the first line (at most 1019 characters read into a zeroed buffer) has a
// character that is not a control character at position 1000 or 1010.
bool NeedsMultilineSplit(std::string_view firstLineStart);

// Rewrites the source when NeedsMultilineSplit holds for its first line and sets sourcePath to
// "temp_multilinea". Every source line is cut into pieces of 1000 characters, the shorter last piece
// kept, an empty line staying one empty line; nothing is lost. A source that cannot be opened is left
// to the caller's open check. Throws when the work file cannot be written. Every open of the source
// goes by `source`, and the copy must take it whole.
void SplitMultiline(std::string& sourcePath, WatchedFile& source);

// Where a line of the fix-up's file comes from: the source's line and which of its pieces it is.
struct SourcePiece {
    int64_t line = 0;    // from 1
    int64_t piece = 1;   // from 1
    int64_t pieces = 1;  // the pieces of that source line
};
// The piece that is line `lineNumber` of the fix-up's copy of `sourcePath` (read again to find it);
// past the source's end, the last piece the source has.
SourcePiece FindSourcePiece(const std::string& sourcePath, int64_t lineNumber);
