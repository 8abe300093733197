#include "converters/finentrada/finentrada_tagging.h"

#include "converters/common/tagging/table_tagging.h"

namespace finentrada {

namespace {

constexpr PreviousType kAny = kAnyPrevious;
// A REPARTO record's type: second character "6", first not "4" (as "16").
constexpr PreviousType kRepartoType = SecondIsUnlessFirst("6", "4");

// The rows of one current type are tested from the top. "16" and "17" test the second character of the
// previous type only after the types starting with "4" are passed. A "15" after a line of no listed
// family, or after an empty line, opens a property as FIN return and FIN output tag it.
// clang-format off
constexpr TaggingRow kRows[] = {
    {"41", Is("46"),              false, "@47#@48#@49#@16#@17#@41#"},
    {"41", Is("47"),              false, "@48#@49#@16#@17#@41#"},
    {"41", Is("48"),              false, "@49#@16#@17#@41#"},
    {"41", Is("49"),              false, "@16#@17#@41#"},
    {"41", FirstIs("4"),          false, "@41#"},
    {"41", kRepartoType,          false, "@17#@41#"},
    {"41", kAny,                  false, "@41#"},
    {"11", Is("46"),              false, "@47#@48#@49#@16#@17#@11#"},
    {"11", Is("47"),              false, "@48#@49#@16#@17#@11#"},
    {"11", Is("48"),              false, "@49#@16#@17#@11#"},
    {"11", Is("49"),              false, "@16#@17#@11#"},
    {"11", FirstIs("4"),          false, "@11#"},
    {"11", kRepartoType,          false, "@17#@11#"},
    {"11", kAny,                  false, "@11#"},
    {"12", SecondIs("2"),         false, ""},
    {"12", Is("41"),              true,  ""},
    {"12", kAny,                  false, ""},
    {"13", SecondIs("3"),         false, ""},
    {"13", Is("41"),              true,  "@13#"},
    {"13", kAny,                  false, "@13#"},
    {"14", SecondIs("4"),         false, ""},
    {"14", Is("41"),              true,  "@13#@14#"},
    {"14", IsEither("11", "12"),  false, "@13#@14#"},
    {"14", kAny,                  false, "@14#"},
    {"15", Is("46"),              false, "@47#@48#@49#@15#"},
    {"15", Is("47"),              false, "@48#@49#@15#"},
    {"15", Is("48"),              false, "@49#@15#"},
    {"15", Is("41"),              true,  "@13#@14#@1515#@15#"},
    {"15", FirstIs("4"),          false, "@15#"},
    {"15", IsEither("11", "12"),  false, "@13#@14#@1515#@15#"},
    {"15", Is("13"),              false, "@14#@1515#@15#"},
    {"15", Is("14"),              false, "@1515#@15#"},
    {"15", Is("15"),              false, "@47#@48#@49#@15#"},
    {"15", FirstIs("1"),          false, "@15#"},
    {"15", kAny,                  false, "@15#"},
    {"16", Is("41"),              true,  "@13#@14#@1515#@16#"},
    {"16", Is("46"),              false, "@47#@48#@49#@16#"},
    {"16", Is("47"),              false, "@48#@49#@16#"},
    {"16", Is("48"),              false, "@49#@16#"},
    {"16", FirstIs("4"),          false, "@16#"},
    {"16", SecondIs("1"),         false, "@13#@14#@1515#@16#"},
    {"16", SecondIs("2"),         false, "@13#@14#@1515#@16#"},
    {"16", SecondIs("3"),         false, "@14#@1515#@16#"},
    {"16", SecondIs("4"),         false, "@1515#@16#"},
    {"16", SecondIs("5"),         false, "@47#@48#@49#@16#"},
    {"16", kAny,                  false, "@16#"},
    {"17", Is("17"),              false, ""},
    {"17", Is("41"),              true,  "@13#@14#@1515#@16#@17#"},
    {"17", Is("46"),              false, "@47#@48#@49#@16#@17#"},
    {"17", Is("47"),              false, "@48#@49#@16#@17#"},
    {"17", Is("48"),              false, "@49#@16#@17#"},
    {"17", Is("49"),              false, "@16#@17#"},
    {"17", FirstIs("4"),          false, "@17#"},
    {"17", SecondIs("1"),         false, "@13#@14#@1515#@16#@17#"},
    {"17", SecondIs("2"),         false, "@13#@14#@1515#@16#@17#"},
    {"17", SecondIs("3"),         false, "@14#@1515#@16#@17#"},
    {"17", SecondIs("4"),         false, "@1515#@16#@17#"},
    {"17", SecondIs("5"),         false, "@16#@17#"},
    {"17", kAny,                  false, "@17#"},
    {"47", SecondIs("7"),         false, ""},
    {"47", kAny,                  false, "@47#"},
    {"48", SecondIs("8"),         false, ""},
    {"48", IsEither("15", "46"),  false, "@47#@48#"},
    {"48", kAny,                  false, "@48#"},
    {"49", SecondIs("9"),         false, ""},
    {"49", IsEither("15", "46"),  false, "@47#@48#@49#"},
    {"49", Is("47"),              false, "@48#@49#"},
    {"49", kAny,                  false, "@49#"},
};
// clang-format on

// The records of a FINCA group's sections, which need a FINCA record before them in their expediente.
constexpr std::string_view kListRecords[] = {"12", "13", "14", "15", "16", "17", "46", "47", "48", "49"};
// The records of a property's blocks, which need their property record "15" in the FINCA group.
constexpr std::string_view kPropertyBlocks[] = {"46", "47", "48", "49"};
constexpr std::string_view kExpediente[] = {"41"};
constexpr std::string_view kExpedienteOrFinca[] = {"41", "11"};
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

std::unique_ptr<TaggingRule> NewTagging() {
    return std::make_unique<TableTagging>(kRows, kOwners);
}

}  // namespace finentrada
