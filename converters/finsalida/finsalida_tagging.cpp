/*
 * Supplies the data for a table-driven tagging rule: the current record type and the previous
 * line's type select a row, whose markers go in front of the line. Types without a row, such as
 * "12" or "46", get no markers and stay in the section already open. A separate ownership table
 * refuses property records that have no property to belong to.
 */
#include "converters/finsalida/finsalida_tagging.h"

namespace finsalida {

namespace {

// Fits every previous type, even none, so its row must come last for its type: the first fitting
// row wins. "17" after "47" also fits SecondIs("7"), which would write nothing; the earlier "47"
// row gives "@48#@16#@17#".
constexpr PreviousType kAny = kAnyPrevious;

// A "16" or "17" that skips sections, a "17" right after a "47" and a "48" right after a "15" write
// the markers of the sections they skip: with fewer, the syntax would read them as records of the
// section before.
// clang-format off
constexpr TaggingRow kRows[] = {
    {"11", Is("16"),             false, "@17#@11#"},
    {"11", Is("47"),             false, "@48#@16#@17#@11#"},
    {"11", Is("48"),             false, "@16#@17#@11#"},
    {"11", kAny,                 false, "@11#"},
    {"13", SecondIs("3"),        false, ""},
    {"13", kAny,                 false, "@13#"},
    {"14", SecondIs("4"),        false, ""},
    {"14", IsEither("11", "12"), false, "@13#@14#"},
    {"14", kAny,                 false, "@14#"},
    {"15", IsEither("11", "12"), false, "@13#@14#@1515#@15#"},
    {"15", Is("13"),             false, "@14#@1515#@15#"},
    {"15", Is("14"),             false, "@1515#@15#"},
    {"15", kAny,                 false, "@15#"},
    {"16", Is("46"),             false, "@47#@48#@16#"},
    {"16", Is("47"),             false, "@48#@16#"},
    {"16", IsEither("11", "12"), false, "@13#@14#@1515#@16#"},
    {"16", Is("13"),             false, "@14#@1515#@16#"},
    {"16", Is("14"),             false, "@1515#@16#"},
    {"16", kAny,                 false, "@16#"},
    {"17", Is("47"),             false, "@48#@16#@17#"},
    {"17", SecondIs("7"),        false, ""},
    {"17", Is("46"),             false, "@47#@48#@16#@17#"},
    {"17", IsEither("48", "15"), false, "@16#@17#"},
    {"17", IsEither("11", "12"), false, "@13#@14#@1515#@16#@17#"},
    {"17", Is("13"),             false, "@14#@1515#@16#@17#"},
    {"17", Is("14"),             false, "@1515#@16#@17#"},
    {"17", kAny,                 false, "@17#"},
    {"47", SecondIs("7"),        false, ""},
    {"47", kAny,                 false, "@47#"},
    {"48", SecondIs("8"),        false, ""},
    {"48", IsEither("46", "15"), false, "@47#@48#"},
    {"48", kAny,                 false, "@48#"},
};
// clang-format on

constexpr std::string_view kPropertyBlocks[] = {"46", "47", "48"};
// Each "11" starts ownership afresh: in 11, 15, 46, 11, 48 the "48" is refused, because the "15"
// belongs to the finca before.
constexpr std::string_view kFinca[] = {"11"};
constexpr RecordOwner kOwners[] = {
    {.openedBy = kFinca, .ownerType = "15", .ownerName = "BIEN INMUEBLE", .ownedTypes = kPropertyBlocks}};

}  // namespace

// The view stays valid for the whole run, since the rows are static.
std::span<const TaggingRow> TaggingRows() {
    return kRows;
}

// The rule depends on the line before, so one instance must receive a source's lines in order.
std::unique_ptr<TaggingRule> NewTagging() {
    return std::make_unique<TableTagging>(kRows, kOwners);
}

}  // namespace finsalida
