/*
 * Both functions open a writer on the group file, let the extraction write through it, close it
 * and return the extracted group; a failed open or close becomes a std::runtime_error that names
 * the file.
 */
#include "converters/common/testing/group_files_for_tests.h"

#include <stdexcept>

namespace {

void Closed(LineWriter& out, const std::string& path) {
    if (!out.Close()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

ExtractedGroup ExtractUnits(GroupExtraction& extraction, const std::string& groupFile, int32_t groupSize) {
    LineWriter out;
    if (!out.Open(groupFile, LineWriter::Mode::Append))
        throw std::runtime_error(groupFile + ": cannot be opened");
    const ExtractedGroup group = extraction.CopyUnits(out, groupSize);
    // Closed before the return, so that a group is handed back only once Close has succeeded.
    Closed(out, groupFile);
    return group;
}

ExtractedGroup WriteGroupFile(GroupExtraction& extraction, const std::string& groupFile,
                              const HeaderAndTrailer& lines, int32_t groupSize, LineWriter::Mode headerMode) {
    LineWriter out;
    if (!out.Open(groupFile, headerMode)) throw std::runtime_error(groupFile + ": cannot be opened");
    const ExtractedGroup group = extraction.WriteGroup(out, lines, groupSize);
    Closed(out, groupFile);
    return group;
}
