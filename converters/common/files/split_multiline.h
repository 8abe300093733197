#pragma once
// Multi-line fix-up: a source whose first line runs past 1000 characters (records one after another
// without line breaks) is rewritten into "temp_multilinea" as lines of at most 1000 characters, and that
// file becomes the source.

#include <string>
#include <string_view>

#include "converters/common/files/line_reader.h"
#include "converters/common/files/source_file.h"

inline constexpr std::string_view kMultilineWorkFile = "temp_multilinea";

// True when the start of the first line (at most 1019 characters read into a zeroed buffer) has a
// character that is not a control character at position 1000 or 1010.
bool NeedsMultilineSplit(std::string_view firstLineStart);

// Rewrites the source into "temp_multilinea" when NeedsMultilineSplit holds for its first line; the copy
// then becomes the file the run tags. Every source line is cut into pieces of 1000 characters, the
// shorter last piece kept, an empty line staying one empty line; nothing is lost. A source without
// descriptor is left to the caller's open check. Throws when the work file cannot be written, and
// SourceFileError when the copy did not take the source whole.
void SplitMultiline(SourceFile& source);

// Where a line of the fix-up's file comes from: the source's line and which of its pieces it is.
struct SourcePiece {
    int64_t line = 0;    // from 1
    int64_t piece = 1;   // from 1
    int64_t pieces = 1;  // the pieces of that source line
};
// The piece that is line `lineNumber` of the fix-up's copy of the source that `source` reads from its
// start (read again to find it); past the source's end, the last piece the source has.
SourcePiece FindSourcePiece(LineReader& source, int64_t lineNumber);
