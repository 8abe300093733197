#pragma once
// The record tagging of FIN output: the markers that the FINSALIDA4 syntax splits a group into fincas
// ("@11#") and the sections of a finca on, by a record's type and the type of the line before it. A
// record of a later section than the one before it gets the markers of every section between, so that
// the syntax, which cuts each section at the first marker of its kind, finds it where it belongs; a
// record after an inner section first closes that section.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "converters/common/tagging/record_tagging.h"
#include "converters/common/tagging/table_tagging.h"
#include "converters/common/tagging/tagging_table.h"

namespace finsalida {

std::span<const TaggingRow> TaggingRows();

// Tags every line by the table; a record of a property ("46", "47", "48") before the first BIEN
// INMUEBLE record of its finca belongs to no property and is refused.
std::unique_ptr<TaggingRule> NewTagging();

}  // namespace finsalida
