#pragma once
// Tests only: the record that the scan says reads a line (record_reading.h) is the record the syntax
// reads it as. Random bodies of a converter's record types, of types it lacks and in any order, are
// tagged and copied as a group work file holds them, told line by line to the reading and parsed with
// the converter's syntax: the records of the parse, in order, are those the reading told, each with
// markers in front of its text where the reading said so.
//
//   record_reading::ExpectReadAsParsed(PadronConverter(), 3000, 1);

#include <cstdint>

#include "converters/common/road/description/converter_description.h"

namespace record_reading {

void ExpectReadAsParsed(const ConverterDescription& converter, int32_t bodies, uint64_t seed);

}  // namespace record_reading
