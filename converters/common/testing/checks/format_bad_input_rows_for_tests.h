#pragma once
// Tests only: the rows of the bad-input table that depend on a converter's own records, built from a
// small description of its format (which record opens a unit, which records need an owner before them,
// the REPARTO record and its pieces, the markers its tagging writes). They run through the same check
// as the shared rows (bad_input_table_for_tests.h); a row that knows how many units its source holds
// also asserts that a successful run converted each of them once. QX_SHARED_BAD_INPUT_TESTS(kProgram,
// kFormat) instantiates them beside the shared rows.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/testing/checks/bad_input_table_for_tests.h"

namespace bad_input {

// A record that needs another before it in its scope: a FINCA group's records their FINCA, a
// property's blocks their property record.
struct Owner {
    std::string_view name;                    // as the refusal names it, e.g. "FINCA"
    std::vector<std::string_view> between{};  // the records written between the unit line and an orphan
    std::vector<std::string_view> owned{};
};

struct Format {
    std::string_view unitType;            // the record that opens a unit: "41", "11" or "53"
    std::vector<std::string_view> types;  // the record types of a unit, unit type first
    // The record that a unit's list records sit under (FIN return and FIN input: "11"); empty: none.
    std::string_view fincaType = {};
    std::string_view propertyType = {};          // "15"; empty: no property blocks
    std::vector<std::string_view> blockTypes{};  // the records of a property's blocks
    std::vector<Owner> owners{};
    std::string_view repartoType = {};  // "16"; empty: no REPARTO cut
    size_t shareStart = 54;             // the record column (from 0) where the share pieces start
    size_t pieceWidth = 59;
    size_t maxPieces = 15;
    std::vector<std::string_view> markers{};  // the markers the tagging writes or looks for
    // Pairs against section order that the tagging still tells apart (e.g. a block after a later block,
    // which opens a property piece whose first line, the block record, the syntax reads as the property
    // record): only a clean outcome is asserted for them.
    std::vector<std::pair<std::string_view, std::string_view>> pairsAgainstOrder{};
    // The name of the unit's record, as a refusal names it: "EXPEDIENTE", "FINCA", "BIEN INMUEBLE".
    std::string_view unitName = {};
    // A record that the mapping refuses once columns from `failingColumn` hold letters.
    std::string_view failingType = {};
    size_t failingColumn = 0;
    // The failing unit's report: its position and identifier lines, e.g. "  - Posicion Expediente ....
    // no. ", and where the identifier stands in the unit line.
    std::string_view positionLine = {};
    std::string_view idLine = {};
    size_t idColumn = 0;
    size_t idWidth = 0;
};

std::vector<Case> FormatCases(const Program& program, const Format& format);

}  // namespace bad_input
