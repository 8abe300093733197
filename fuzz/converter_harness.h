#pragma once
// The one harness behind every converter's fuzz targets. A target names its converter's description
// and calls one of these from LLVMFuzzerTestOneInput; the bytes are one of the driver's group work
// files (decoded in code page 1252, byte-order marks honoured, parsed as the road's Load parses).

#include <cstddef>
#include <cstdint>

#include "converters/common/road/description/converter_description.h"

namespace fuzz_support {

// The converter's syntax over arbitrary text. Whatever the text, every record node that the parse makes
// holds the fields of its layout in the layout's order (every field with a command, or a subsequence
// when the layout skips blank fields), and every field is a piece of one line, no wider than its row and
// trimmed at its right end; at most one header and one trailer record. A failure aborts.
int FuzzParse(const ConverterDescription& converter, const uint8_t* data, size_t size);

// The whole mapping road of one run: parse, the header mapping and the body mapping each into its own
// document, each saved to a file, and the two joined line by line into a destination by the driver's own
// join. Every saved document and the joined destination must be well-formed; a failure of one of the
// runtime's exception families is an expected outcome, any other exception a fault.
int FuzzMapping(const ConverterDescription& converter, const uint8_t* data, size_t size);

}  // namespace fuzz_support
