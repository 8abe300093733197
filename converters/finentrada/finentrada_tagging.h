#pragma once
// The record tagging of FIN input: the markers that the FINENTRADA4 syntax splits a group into
// expedientes ("@41#"), FINCA groups ("@11#"), the sections of a FINCA group and the pieces of a
// property ("@47#", "@48#", "@49#") on, by a record's type and the type of the line before it. A record
// of a later section than the one before it gets the markers of every section between; a record that
// opens an expediente, a FINCA group or a property first closes the sections still open. A list record
// right after an expediente record gets a line "@11#" of its own first, which opens a FINCA group
// without a FINCA record.

#include <memory>
#include <span>

#include "converters/common/tagging/record_tagging.h"
#include "converters/common/tagging/tagging_table.h"

namespace finentrada {

std::span<const TaggingRow> TaggingRows();

// Tags every line by the table; a list record of an expediente before its first FINCA record belongs
// to no FINCA and is refused.
std::unique_ptr<TaggingRule> NewTagging();

}  // namespace finentrada
