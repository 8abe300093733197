/*
 * Describes the records as data: each row gives a field's node name and width, and its column
 * follows from the widths before it. The eight layouts join such a list to the record's node name
 * and its type, and the assertions at the end check the number of fields and the total width as
 * the code is compiled. A changed width moves all later fields of its record, so the column
 * comments, the assertions and the columns named in the document test have to change with it.
 * Names must stay unique within one record, because fields are looked up by name.
 */
#pragma once
// The eight record layouts of the DUVARU4 format, each one list of its fields (node name, width) in
// column order. The syntax, the mapping's input rows and the tests read them here. A field name may
// recur in several records; within one record `cmc (1)`, `pl (1)` and `blanco (1)` name the second
// field of that name.

#include <iterator>

#include "converters/common/syntax/record_layout.h"

namespace DUVARU4 {

using quorix::layout::FieldRow;

// "CABECERA", the header record (type "01"): columns 1-136.
inline constexpr FieldRow kCabeceraFields[] = {
    {u"tr", 2},      // 1-2
    {u"teg", 1},     // 3
    {u"del", 2},     // 4-5
    {u"ent", 3},     // 6-8
    {u"blanco", 4},  // 9-12
    {u"neg", 27},    // 13-39
    {u"fgfa", 4},    // 40-43
    {u"fgfm", 2},    // 44-45
    {u"fgfd", 2},    // 46-47
    {u"hgfh", 2},    // 48-49
    {u"hgfm", 2},    // 50-51
    {u"hgfs", 2},    // 52-53
    {u"tfich", 4},   // 54-57
    {u"desc", 39},   // 58-96
    {u"nfich", 21},  // 97-117
    {u"ced", 3},     // 118-120
    {u"fipa", 4},    // 121-124
    {u"fipm", 2},    // 125-126
    {u"fip", 2},     // 127-128
    {u"ffpa", 4},    // 129-132
    {u"ffpm", 2},    // 133-134
    {u"ffpd", 2},    // 135-136
};

// "EXPEDIENTE", the expediente record (type "41"): columns 1-829.
inline constexpr FieldRow kExpedienteFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeo", 4},      // 3-6
    {u"reao", 13},    // 7-19
    {u"ceo", 3},      // 20-22
    {u"tint", 1},     // 23
    {u"mmov", 4},     // 24-27
    {u"aeg", 4},      // 28-31
    {u"neg", 8},      // 32-39
    {u"faca", 4},     // 40-43
    {u"facm", 2},     // 44-45
    {u"facd", 2},     // 46-47
    {u"ffma", 4},     // 48-51
    {u"ffmm", 2},     // 52-53
    {u"ffmd", 2},     // 54-55
    {u"hfmh", 2},     // 56-57
    {u"hfmm", 2},     // 58-59
    {u"hfmd", 2},     // 60-61
    {u"eda", 1},      // 62
    {u"do", 1},       // 63
    {u"iado", 50},    // 64-113
    {u"cp", 2},       // 114-115
    {u"cpob", 4},     // 116-119
    {u"cnot", 3},     // 120-122
    {u"aprot", 4},    // 123-126
    {u"prot", 6},     // 127-132
    {u"blanco", 2},   // 133-134
    {u"nif", 9},      // 135-143
    {u"nom", 60},     // 144-203
    {u"cpine", 2},    // 204-205
    {u"np", 25},      // 206-230
    {u"cmc", 3},      // 231-233
    {u"cmine", 3},    // 234-236
    {u"nm", 40},      // 237-276
    {u"nem", 30},     // 277-306
    {u"cvp", 5},      // 307-311
    {u"tv", 5},       // 312-316
    {u"nv", 25},      // 317-341
    {u"pnp", 4},      // 342-345
    {u"pl", 1},       // 346
    {u"snp", 4},      // 347-350
    {u"sl", 1},       // 351
    {u"km", 5},       // 352-356
    {u"bq", 4},       // 357-360
    {u"es", 2},       // 361-362
    {u"plan", 3},     // 363-365
    {u"pu", 3},       // 366-368
    {u"dne", 25},     // 369-393
    {u"cpos", 5},     // 394-398
    {u"ac", 5},       // 399-403
    {u"frea", 4},     // 404-407
    {u"frem", 2},     // 408-409
    {u"fred", 2},     // 410-411
    {u"niu", 4},      // 412-415
    {u"nir", 4},      // 416-419
    {u"nibices", 4},  // 420-423
    {u"cda", 3},      // 424-426
    {u"dac", 400},    // 427-826
    {u"ero", 3},      // 827-829
};

// "BIEN INMUEBLE", the property record (type "15"): columns 1-350.
inline constexpr FieldRow kBienInmuebleFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeo", 4},      // 3-6
    {u"reao", 13},    // 7-19
    {u"ceco", 3},     // 20-22
    {u"tm", 1},       // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"cn", 2},       // 29-30
    {u"pc1", 7},      // 31-37
    {u"pc2", 7},      // 38-44
    {u"car", 4},      // 45-48
    {u"dc1", 1},      // 49
    {u"dc2", 1},      // 50
    {u"blanco", 23},  // 51-73
    {u"cp", 2},       // 74-75
    {u"rp", 3},       // 76-78
    {u"sc", 2},       // 79-80
    {u"nfinc", 6},    // 81-86
    {u"nsubf", 6},    // 87-92
    {u"cpine", 2},    // 93-94
    {u"np", 25},      // 95-119
    {u"cmc (1)", 3},  // 120-122
    {u"cmine", 3},    // 123-125
    {u"nm", 40},      // 126-165
    {u"nem", 30},     // 166-195
    {u"cvp", 5},      // 196-200
    {u"tvp", 5},      // 201-205
    {u"nvp", 25},     // 206-230
    {u"pnp", 4},      // 231-234
    {u"pl", 1},       // 235
    {u"snp", 4},      // 236-239
    {u"sl", 1},       // 240
    {u"km", 5},       // 241-245
    {u"bq", 4},       // 246-249
    {u"es", 2},       // 250-251
    {u"plant", 3},    // 252-254
    {u"pu", 3},       // 255-257
    {u"dne", 25},     // 258-282
    {u"cpos", 5},     // 283-287
    {u"dm", 2},       // 288-289
    {u"cma", 3},      // 290-292
    {u"czc", 2},      // 293-294
    {u"cpol", 3},     // 295-297
    {u"cpar", 5},     // 298-302
    {u"cparaj", 5},   // 303-307
    {u"npar", 30},    // 308-337
    {u"pvc", 12},     // 338-349
    {u"opv", 1},      // 350
};

// "SITUACIÓN FINAL", a holder of the final situation (type "46"): columns 1-376.
inline constexpr FieldRow kSituacionFinalFields[] = {
    {u"tr", 2},          // 1-2
    {u"cag", 20},        // 3-22
    {u"blanco (1)", 1},  // 23
    {u"cd", 2},          // 24-25
    {u"cmc (1)", 3},     // 26-28
    {u"cn", 2},          // 29-30
    {u"rc", 20},         // 31-50
    {u"cder", 2},        // 51-52
    {u"pct", 5},         // 53-57
    {u"od", 3},          // 58-60
    {u"nif", 9},         // 61-69
    {u"nom", 60},        // 70-129
    {u"anif", 1},        // 130
    {u"cpine", 2},       // 131-132
    {u"np", 25},         // 133-157
    {u"cmc", 3},         // 158-160
    {u"cmine", 3},       // 161-163
    {u"nm", 40},         // 164-203
    {u"nem", 30},        // 204-233
    {u"cvp", 5},         // 234-238
    {u"tv", 5},          // 239-243
    {u"nv", 25},         // 244-268
    {u"pnp", 4},         // 269-272
    {u"pl", 1},          // 273
    {u"snp", 4},         // 274-277
    {u"sl", 1},          // 278
    {u"km", 5},          // 279-283
    {u"bq", 4},          // 284-287
    {u"es", 2},          // 288-289
    {u"pl (1)", 3},      // 290-292
    {u"pt", 3},          // 293-295
    {u"dne", 25},        // 296-320
    {u"dpos", 5},        // 321-325
    {u"ac", 5},          // 326-330
    {u"nifcy", 9},       // 331-339
    {u"nifcb", 9},       // 340-348
    {u"ct", 20},         // 349-368
    {u"faja", 4},        // 369-372
    {u"fajm", 2},        // 373-374
    {u"fajd", 2},        // 375-376
};

// "COMUNIDADES DE BIENES", a community of property (type "47"): columns 1-319.
inline constexpr FieldRow kComunidadesFields[] = {
    {u"tr", 2},      // 1-2
    {u"cag", 21},    // 3-23
    {u"blanco", 5},  // 24-28
    {u"cn", 2},      // 29-30
    {u"rc", 20},     // 31-50
    {u"nif", 9},     // 51-59
    {u"denom", 60},  // 60-119
    {u"cpine", 2},   // 120-121
    {u"np", 25},     // 122-146
    {u"cmc", 3},     // 147-149
    {u"cmine", 3},   // 150-152
    {u"nmun", 40},   // 153-192
    {u"nem", 30},    // 193-222
    {u"cvp", 5},     // 223-227
    {u"tv", 5},      // 228-232
    {u"nv", 25},     // 233-257
    {u"pnp", 4},     // 258-261
    {u"pl", 1},      // 262
    {u"snp", 4},     // 263-266
    {u"sl", 1},      // 267
    {u"km", 5},      // 268-272
    {u"bq", 4},      // 273-276
    {u"es", 2},      // 277-278
    {u"pl (1)", 3},  // 279-281
    {u"pt", 3},      // 282-284
    {u"dne", 25},    // 285-309
    {u"dpos", 5},    // 310-314
    {u"ac", 5},      // 315-319
};

// "REPRESENTANTE", the property's representative (type "48"): columns 1-319.
inline constexpr FieldRow kRepresentanteFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeo", 4},      // 3-6
    {u"reo", 13},     // 7-19
    {u"ceo", 3},      // 20-22
    {u"blanco", 1},   // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"cbi", 2},      // 29-30
    {u"rc", 20},      // 31-50
    {u"nif", 9},      // 51-59
    {u"nom", 60},     // 60-119
    {u"cpine", 2},    // 120-121
    {u"np", 25},      // 122-146
    {u"cmc (1)", 3},  // 147-149
    {u"cmine", 3},    // 150-152
    {u"nm", 40},      // 153-192
    {u"nem", 30},     // 193-222
    {u"cvp", 5},      // 223-227
    {u"tvp", 5},      // 228-232
    {u"nvp", 25},     // 233-257
    {u"pnp", 4},      // 258-261
    {u"pl", 1},       // 262
    {u"snp", 4},      // 263-266
    {u"sl", 1},       // 267
    {u"km", 5},       // 268-272
    {u"bq", 4},       // 273-276
    {u"es", 2},       // 277-278
    {u"plant", 3},    // 279-281
    {u"pu", 3},       // 282-284
    {u"dne", 25},     // 285-309
    {u"cpos", 5},     // 310-314
    {u"ac", 5},       // 315-319
};

// "SITUACIONES INICIALES", a holder of the initial situation (type "49"): columns 1-127.
inline constexpr FieldRow kSituacionesInicialesFields[] = {
    {u"tr", 2},      // 1-2
    {u"cag", 21},    // 3-23
    {u"blanco", 5},  // 24-28
    {u"cn", 2},      // 29-30
    {u"rc", 20},     // 31-50
    {u"cder", 2},    // 51-52
    {u"pct", 5},     // 53-57
    {u"nif", 9},     // 58-66
    {u"nom", 60},    // 67-126
    {u"anif", 1},    // 127
};

// "COLA", the trailer record (type "90"): the counts of records of each type, columns 1-86.
inline constexpr FieldRow kColaFields[] = {
    {u"tr", 2},           // 1-2
    {u"41", 7},           // 3-9
    {u"blanco", 28},      // 10-37
    {u"15", 7},           // 38-44
    {u"blanco (1)", 14},  // 45-58
    {u"46", 7},           // 59-65
    {u"47", 7},           // 66-72
    {u"48", 7},           // 73-79
    {u"49", 7},           // 80-86
};

// The layouts are inline, so there is one object, with one address, in the whole program; the
// document test compares addresses to recognise kCola. The parser uses this layout for the first
// line of a text whatever type the line carries.
inline constexpr quorix::layout::RecordLayout kCabecera{u"CABECERA", kCabeceraFields, "01"};
// The widest record. `dac` alone takes 400 of its 829 columns (427-826), so a line cut short can
// lose it and `ero` while the fields before them are still whole. Columns 1-19 (`tr`, `aeo`,
// `reao`) are laid out as in kBienInmueble.
inline constexpr quorix::layout::RecordLayout kExpediente{u"EXPEDIENTE", kExpedienteFields, "41"};
// The plain `cmc` is the earlier field here, at columns 26-28, and `cmc (1)` the later one, at
// 120-122. kRepresentante has the same order, with `cmc (1)` at 147-149, but kSituacionFinal has
// the opposite one.
inline constexpr quorix::layout::RecordLayout kBienInmueble{u"BIEN INMUEBLE", kBienInmuebleFields, "15"};
// The suffix does not tell the order of the columns: `cmc (1)` is at 26-28 and the plain `cmc` at
// 158-160. `blanco (1)` has no plain `blanco` beside it. `pl` and `pl (1)` are different fields,
// one column at 273 and three at 290-292, so swapping the names reads another width as well as
// another place.
inline constexpr quorix::layout::RecordLayout kSituacionFinal{u"SITUACI\u00D3N FINAL", kSituacionFinalFields,
                                                              "46"};
// As wide as kRepresentante, and from column 29 on its fields have the same widths, but several
// names differ: `denom` for `nom`, `nmun` for `nm`, `dpos` for `cpos`. A mapping written for one
// record cannot be used for the other unchanged.
inline constexpr quorix::layout::RecordLayout kComunidades{u"COMUNIDADES DE BIENES", kComunidadesFields,
                                                           "47"};
// Columns 3-23 hold `aeo`, `reo`, `ceo` and `blanco` (4 + 13 + 3 + 1 = 21) where kComunidades has
// the single field `cag`, and columns 24-28 hold `cd` and `cmc` where it has `blanco`. That makes
// the four fields more: 32 against 28.
inline constexpr quorix::layout::RecordLayout kRepresentante{u"REPRESENTANTE", kRepresentanteFields, "48"};
// Much shorter than kSituacionFinal, and not a prefix of it. `cder` and `pct` share their columns,
// 51-52 and 53-57, but `cag` is 21 wide instead of 20, and `nif` starts at 58 instead of 61
// because there is no `od`.
inline constexpr quorix::layout::RecordLayout kSituacionesIniciales{u"SITUACIONES INICIALES",
                                                                    kSituacionesInicialesFields, "49"};
// The names made of digits are the types of the records they count, so a lookup takes the text
// u"41", not a number. Seven columns hold a count up to 9999999.
inline constexpr quorix::layout::RecordLayout kCola{u"COLA", kColaFields, "90"};

// Finds a field lost, added, split or merged even when the width still adds up: joining `pc1` and
// `pc2` into one field of 14 columns would leave kBienInmueble at 350 but with 47 fields. The
// document test repeats the 58 of the expediente.
static_assert(std::size(kCabeceraFields) == 22 && std::size(kExpedienteFields) == 58 &&
              std::size(kBienInmuebleFields) == 48 && std::size(kSituacionFinalFields) == 40 &&
              std::size(kComunidadesFields) == 28 && std::size(kRepresentanteFields) == 32 &&
              std::size(kSituacionesInicialesFields) == 10 && std::size(kColaFields) == 9);
// The widths checked here and below equal the last column of each record. Together with the count
// they do not find a column moved between two neighbours, such as 3 and 1 for `fgfm` and `fgfd`
// instead of 2 and 2; the column comments and the values placed by the document test serve for
// that.
static_assert(quorix::layout::RecordWidth(kCabeceraFields) == 136);
static_assert(quorix::layout::RecordWidth(kExpedienteFields) == 829);
static_assert(quorix::layout::RecordWidth(kBienInmuebleFields) == 350);
static_assert(quorix::layout::RecordWidth(kSituacionFinalFields) == 376);
// 2 + 21 + 5 = 28 columns come before `cn`, and the remaining 291 are divided as in
// kRepresentante, so a width changed in one of the two usually needs a look at the other.
static_assert(quorix::layout::RecordWidth(kComunidadesFields) == 319);
static_assert(quorix::layout::RecordWidth(kRepresentanteFields) == 319);
static_assert(quorix::layout::RecordWidth(kSituacionesInicialesFields) == 127);
// 2 for the type, six counts of 7 and the two blank stretches of 28 and 14: 2 + 42 + 42 = 86.
static_assert(quorix::layout::RecordWidth(kColaFields) == 86);

}  // namespace DUVARU4
