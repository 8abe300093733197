#pragma once
// The record tagging of DUVARU: the markers that the DUVARU4 syntax splits on, chosen by a record's
// type and the type of the record before it. "@41#" opens an expediente and "@15#" a property piece;
// inside a piece the blocks of records "46", "47", "48" and "49" follow in this order, "@47#", "@48#"
// and "@49#" opening the next block. A record of a block writes the markers of the blocks it skips
// before its own; after an expediente record or a record of a later block it first opens a new piece. An
// expediente record first closes the blocks still missing in the open piece.

#include <memory>
#include <string>
#include <string_view>

#include "converters/common/tagging/record_tagging.h"
#include "converters/common/tagging/table_tagging.h"
#include "converters/common/tagging/tagging_table.h"

namespace duvaru {

// The markers in front of a record of type `current` after one of type `previous`; an empty type
// (a line of fewer than two characters) matches no listed type, and gets no markers itself.
std::string_view MarkersFor(std::string_view current, std::string_view previous);

// The record type of a line: its first two characters; empty for a shorter line.
std::string_view RecordType(std::string_view line);

// Tags every line by MarkersFor; a record of a property's blocks ("46" to "49") before the first
// property record "15" of its expediente belongs to no property and is refused.
std::unique_ptr<TaggingRule> NewTagging();

}  // namespace duvaru
