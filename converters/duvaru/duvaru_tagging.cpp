/*
 * Chooses the markers to write in front of each record from a table keyed by its type and the type
 * before it. `MarkersFor` looks up one pair, while `NewTagging` gives the same table, with the
 * ownership rule for property blocks, to the rule that tags whole lines. A change to a row
 * therefore affects both.
 */
#include "converters/duvaru/duvaru_tagging.h"

namespace duvaru {

namespace {

// The fallback row of a type has to stay below its specific rows, since it matches whatever came
// before.
constexpr PreviousType kAny = kAnyPrevious;
// A property record's type: second character "5", first not "4" (as "15").
constexpr PreviousType kPropertyType = SecondIsUnlessFirst("5", "4");

// clang-format off
constexpr TaggingRow kRows[] = {
    {"15", kAny,                 false, "@15#"},
    {"41", Is("46"),             false, "@47#@48#@49#@41#"},
    {"41", kPropertyType,        false, "@47#@48#@49#@41#"},
    {"41", Is("47"),             false, "@48#@49#@41#"},
    {"41", Is("48"),             false, "@49#@41#"},
    {"41", kAny,                 false, "@41#"},
    {"47", SecondIs("7"),        false, ""},
    {"47", IsEither("41", "48"), false, "@15#@47#"},
    {"47", Is("49"),             false, "@15#@47#"},
    {"47", kAny,                 false, "@47#"},
    {"48", SecondIs("8"),        false, ""},
    {"48", IsEither("41", "49"), false, "@15#@47#@48#"},
    {"48", Is("46"),             false, "@47#@48#"},
    {"48", kPropertyType,        false, "@47#@48#"},
    {"48", kAny,                 false, "@48#"},
    {"49", SecondIs("9"),        false, ""},
    {"49", Is("41"),             false, "@15#@47#@48#@49#"},
    {"49", Is("46"),             false, "@47#@48#@49#"},
    {"49", kPropertyType,        false, "@47#@48#@49#"},
    {"49", Is("47"),             false, "@48#@49#"},
    {"49", kAny,                 false, "@49#"},
};
// clang-format on

constexpr std::string_view kPropertyBlocks[] = {"46", "47", "48", "49"};
constexpr std::string_view kExpediente[] = {"41"};
// An expediente record "41" starts the wait for a "15": in 01, 41, 47 the "47" has no property yet
// and is refused.
constexpr RecordOwner kOwners[] = {{.openedBy = kExpediente,
                                    .ownerType = "15",
                                    .ownerName = "BIEN INMUEBLE",
                                    .ownedTypes = kPropertyBlocks}};

}  // namespace

std::string_view RecordType(std::string_view line) {
    // Without the size test a line "4" would give the type "4" instead of an empty one. The result
    // is a view into `line` and must not outlive it.
    return line.size() >= 2 ? line.substr(0, 2) : std::string_view();
}

std::string_view MarkersFor(std::string_view current, std::string_view previous) {
    const TaggingRow* row = FindTaggingRow(kRows, current, previous);
    // A pair without a row ("46" after "15") and a row with empty markers ("47" after "47") give
    // the same empty result.
    return row != nullptr ? row->markers : std::string_view();
}

std::unique_ptr<TaggingRule> NewTagging() {
    return std::make_unique<TableTagging>(kRows, kOwners);
}

}  // namespace duvaru
