#pragma once
// Tests only: a line is read only as the record it is, through the built program. Every body line of the
// sample with a type the format lacks, or with the header's type, is refused naming the line, before the
// destination is touched; an empty line anywhere in the body is no record, and the source converts as
// the sample does; a line given another type of the format is refused where the format's order would
// read it as another record, and converts where the order reads it as itself.
//
//   record_order::ExpectStrangeTypesRefused(QX_PADRON_BIN, sample);

#include <cstddef>
#include <string>
#include <vector>

namespace record_order {

// Each body line with its type "99" or blanks, or cut to its first character (no record type of the
// format), or with "01" (the header's, which the format's order reads as the record of the place it
// stands in). The first unit's own line so changed may be refused instead for
// the records after it, which then belong to no unit.
void ExpectStrangeTypesRefused(const std::string& program, const std::string& samplePath);

// An empty line before each body line and before the trailer: the sample's run, byte for byte.
void ExpectEmptyLinesPassedOver(const std::string& program, const std::string& samplePath);

// A line of the sample (counted from 0) given `type`: refused with `message` (what follows
// "Exceptionstd: src: "), or, where it is empty, converting.
struct Retyped {
    std::string what;
    std::size_t line = 0;
    std::string type;
    std::string message = {};
};

void ExpectRetyped(const std::string& program, const std::string& samplePath,
                   const std::vector<Retyped>& rows);

}  // namespace record_order
