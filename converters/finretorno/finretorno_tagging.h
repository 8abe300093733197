#pragma once
// The record tagging of FIN return: the markers that the FINRETORNO4 syntax splits a group into
// expedientes ("@41#"), FINCA groups ("@11#") and the sections of a FINCA group on, by a record's type
// and the type of the line before it. A record of a later section than the one before it gets the
// markers of every section between; a record that opens an expediente, a FINCA group or a property
// piece first closes the sections still open. A list record right after an expediente record gets a
// line "@11#" of its own first, which opens a FINCA group without a FINCA record.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "converters/common/tagging/record_tagging.h"
#include "converters/common/tagging/table_tagging.h"
#include "converters/common/tagging/tagging_table.h"

namespace finretorno {

std::span<const TaggingRow> TaggingRows();

// The rule of one run: the table, and the refusal of a record before the record it needs.
std::unique_ptr<TaggingRule> NewTagging();

}  // namespace finretorno
