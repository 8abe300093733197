/*
 * Decides which group markers go in front of a record line, from its own type and the type of the
 * record before it, and which record types need an owner. One table holds the markers, a second
 * the ownership rules, and NewTagging hands both to a table-driven rule. The markers also stand in
 * for sections the input skips, so that the syntax's fixed chain of cuts finds them in order.
 */
#include "converters/finretorno/finretorno_tagging.h"

namespace finretorno {

namespace {

// Matches whatever came before, so its row closes each type's group. Rows can overlap and run from
// narrow to wide: a 41 after a 46 also fits FirstIs("4") and SecondIs("6"), but needs the Is("46")
// row, which adds the @47#, @48#, @16# and @17# not yet written. The flag is true just where a 12
// to 17 record directly follows a 41, with no 11 between. Type 46 has no row of its own.
constexpr PreviousType kAny = kAnyPrevious;

// clang-format off
constexpr TaggingRow kRows[] = {
    {"41", Is("46"),             false, "@47#@48#@16#@17#@41#"},
    {"41", Is("47"),             false, "@48#@16#@17#@41#"},
    {"41", Is("48"),             false, "@16#@17#@41#"},
    {"41", FirstIs("4"),         false, "@41#"},
    {"41", SecondIs("6"),        false, "@17#@41#"},
    {"41", kAny,                 false, "@41#"},
    {"11", Is("46"),             false, "@47#@48#@16#@17#@11#"},
    {"11", Is("47"),             false, "@48#@16#@17#@11#"},
    {"11", Is("48"),             false, "@16#@17#@11#"},
    {"11", FirstIs("4"),         false, "@11#"},
    {"11", SecondIs("6"),        false, "@17#@11#"},
    {"11", kAny,                 false, "@11#"},
    {"12", SecondIs("2"),        false, ""},
    {"12", Is("41"),             true,  ""},
    {"12", kAny,                 false, ""},
    {"13", SecondIs("3"),        false, ""},
    {"13", Is("41"),             true,  "@13#"},
    {"13", kAny,                 false, "@13#"},
    {"14", SecondIs("4"),        false, ""},
    {"14", IsEither("11", "12"), false, "@13#@14#"},
    {"14", Is("41"),             true,  "@13#@14#"},
    {"14", kAny,                 false, "@14#"},
    {"15", Is("46"),             false, "@47#@48#@15#"},
    {"15", Is("47"),             false, "@48#@15#"},
    {"15", Is("41"),             true,  "@13#@14#@1515#@15#"},
    {"15", IsEither("11", "12"), false, "@13#@14#@1515#@15#"},
    {"15", Is("13"),             false, "@14#@1515#@15#"},
    {"15", Is("14"),             false, "@1515#@15#"},
    {"15", kAny,                 false, "@15#"},
    {"16", Is("46"),             false, "@47#@48#@16#"},
    {"16", Is("47"),             false, "@48#@16#"},
    {"16", Is("41"),             true,  "@13#@14#@1515#@16#"},
    {"16", IsEither("11", "12"), false, "@13#@14#@1515#@16#"},
    {"16", Is("13"),             false, "@14#@1515#@16#"},
    {"16", Is("14"),             false, "@1515#@16#"},
    {"16", kAny,                 false, "@16#"},
    {"17", Is("17"),             false, ""},
    {"17", Is("46"),             false, "@47#@48#@16#@17#"},
    {"17", Is("47"),             false, "@48#@16#@17#"},
    {"17", IsEither("48", "15"), false, "@16#@17#"},
    {"17", Is("41"),             true,  "@13#@14#@1515#@16#@17#"},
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

constexpr std::string_view kListRecords[] = {"12", "13", "14", "15", "16", "17", "46", "47", "48"};
// These types are also in kListRecords, so both ownership rules cover them. In the sequence 41,
// 11, 15, 11, 46 the last record has its FINCA, but the second 11 opened a new group in which no
// 15 has come yet.
constexpr std::string_view kPropertyBlocks[] = {"46", "47", "48"};
constexpr std::string_view kExpediente[] = {"41"};
constexpr std::string_view kExpedienteOrFinca[] = {"41", "11"};
// A FINCA group's records need their FINCA in the expediente, a property's blocks their property in the
// FINCA group.
constexpr RecordOwner kOwners[] = {
    {.openedBy = kExpediente, .ownerType = "11", .ownerName = "FINCA", .ownedTypes = kListRecords},
    {.openedBy = kExpedienteOrFinca,
     .ownerType = "15",
     .ownerName = "BIEN INMUEBLE",
     .ownedTypes = kPropertyBlocks},
};

}  // namespace

std::span<const TaggingRow> TaggingRows() {
    return kRows;
}

// Each call makes a new rule that the caller owns; the two tables are static constants and outlive
// it.
std::unique_ptr<TaggingRule> NewTagging() {
    return std::make_unique<TableTagging>(kRows, kOwners);
}

}  // namespace finretorno
