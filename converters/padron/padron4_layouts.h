#pragma once
// The four record layouts of the PADRON4 format, each one list of its fields (node name, width) in
// column order. The syntax, the mapping's input rows, the tests and the generators all read them here.

#include "converters/common/syntax/record_layout.h"

namespace PADRON4 {

using quorix::layout::FieldRow;
using quorix::layout::FieldType;

// "CABECERA", the header record (type "01"): columns 1-224.
inline constexpr FieldRow kCabeceraFields[] = {
    {u"tr", 2},     // 1-2
    {u"teg", 1},    // 3
    {u"ceg", 9},    // 4-12
    {u"ngc", 27},   // 13-39
    {u"fgfa", 4},   // 40-43
    {u"fgfm", 2},   // 44-45
    {u"fgfd", 2},   // 46-47
    {u"hgfh", 2},   // 48-49
    {u"hgfm", 2},   // 50-51
    {u"hgfs", 2},   // 52-53
    {u"tfi", 4},    // 54-57
    {u"dcf", 39},   // 58-96
    {u"nfi", 21},   // 97-117
    {u"ced", 3},    // 118-120
    {u"ep", 4},     // 121-124
    {u"com", 100},  // 125-224
};

// "BIEN INMUEBLE", the property record (type "53"): columns 1-852.
inline constexpr FieldRow kBienInmuebleFields[] = {
    {u"tr", 2},        // 1-2
    {u"cd", 2},        // 3-4
    {u"cm", 3},        // 5-7
    {u"cbi", 2},       // 8-9
    {u"pc1", 7},       // 10-16
    {u"pc2", 7},       // 17-23
    {u"car", 4},       // 24-27
    {u"dc1", 1},       // 28
    {u"dc 2", 1},      // 29
    {u"nf", 8},        // 30-37
    {u"iia", 15},      // 38-52
    {u"cp", 2},        // 53-54
    {u"np", 25},       // 55-79
    {u"cm (1)", 3},    // 80-82
    {u"cmi", 3},       // 83-85
    {u"nm", 40},       // 86-125
    {u"nem", 30},      // 126-155
    {u"cvp", 5},       // 156-160
    {u"tvp", 5},       // 161-165
    {u"nvp", 25},      // 166-190
    {u"pnp", 4},       // 191-194
    {u"pl", 1},        // 195
    {u"snp", 4},       // 196-199
    {u"sl", 1},        // 200
    {u"km", 5},        // 201-205
    {u"bq", 4},        // 206-209
    {u"es", 2},        // 210-211
    {u"pla", 3},       // 212-214
    {u"pu", 3},        // 215-217
    {u"dne", 25},      // 218-242
    {u"cpos", 5},      // 243-247
    {u"dm", 2},        // 248-249
    {u"cmo", 3},       // 250-252
    {u"czc", 2},       // 253-254
    {u"cpol", 3},      // 255-257
    {u"cp (1)", 5},    // 258-262
    {u"npar", 30},     // 263-292
    {u"epc", 4},       // 293-296
    {u"vcat", 12},     // 297-308
    {u"vcsu", 12},     // 309-320
    {u"vcc", 12},      // 321-332
    {u"bl", 12},       // 333-344
    {u"uso", 1},       // 345
    {u"imp", 12},      // 346-357
    {u"cb", 1},        // 358
    {u"sup", 10},      // 359-368
    {u"sups", 10},     // 369-378
    {u"cpr", 9},       // 379-387
    {u"ivb", 12},      // 388-399
    {u"cpvb", 1},      // 400
    {u"eeibi", 4},     // 401-404
    {u"vceei", 12},    // 405-416
    {u"ert", 4},       // 417-420
    {u"erp", 4},       // 421-424
    {u"per", 2},       // 425-426
    {u"cder", 2},      // 427-428
    {u"ntit", 4},      // 429-432
    {u"tt", 1},        // 433
    {u"ct", 20},       // 434-453
    {u"nif", 9},       // 454-462
    {u"nom", 60},      // 463-522
    {u"cii", 8},       // 523-530
    {u"cprov", 2},     // 531-532
    {u"npro", 25},     // 533-557
    {u"cmc", 3},       // 558-560
    {u"cmine", 3},     // 561-563
    {u"nmun", 40},     // 564-603
    {u"nem 2", 30},    // 604-633
    {u"cvp (1)", 5},   // 634-638
    {u"tv", 5},        // 639-643
    {u"nv", 25},       // 644-668
    {u"pnp (1)", 4},   // 669-672
    {u"pl (1)", 1},    // 673
    {u"snp (1)", 4},   // 674-677
    {u"sl (1)", 1},    // 678
    {u"km (1)", 5},    // 679-683
    {u"bq (1)", 4},    // 684-687
    {u"es (1)", 2},    // 688-689
    {u"plan", 3},      // 690-692
    {u"pu (1)", 3},    // 693-695
    {u"dne (1)", 25},  // 696-720
    {u"cpos (1)", 5},  // 721-725
    {u"acorr", 5},     // 726-730
    {u"nifc", 9},      // 731-739
    {u"nom (1)", 60},  // 740-799
    {u"cac", 4},       // 800-803
    {u"tex", 4},       // 804-807
    {u"faa", 4},       // 808-811
    {u"fam", 2},       // 812-813
    {u"fad", 2},       // 814-815
    {u"eexp", 4},      // 816-819
    {u"blanco", 2},    // 820-821
    {u"rexp", 8},      // 822-829
    {u"ero", 3},       // 830-832
    {u"eeo", 4},       // 833-836
    {u"reo", 13},      // 837-849
    {u"eoe", 3},       // 850-852
};

// "TITULAR", the holder record (type "54"): columns 1-458.
inline constexpr FieldRow kTitularFields[] = {
    {u"tr", 2},                       // 1-2
    {u"cd", 2},                       // 3-4
    {u"cm", 3},                       // 5-7
    {u"cbi", 2},                      // 8-9
    {u"pc1", 7},                      // 10-16
    {u"pc2", 7},                      // 17-23
    {u"car", 4},                      // 24-27
    {u"dc1", 1},                      // 28
    {u"dc2", 1},                      // 29
    {u"nf", 8, FieldType::kInteger},  // 30-37
    {u"iia", 15},                     // 38-52
    {u"cder", 2},                     // 53-54
    {u"pct", 5},                      // 55-59
    {u"nif", 9},                      // 60-68
    {u"nom", 60},                     // 69-128
    {u"cii", 8},                      // 129-136
    {u"cp", 2},                       // 137-138
    {u"np", 25},                      // 139-163
    {u"cmc", 3},                      // 164-166
    {u"cmi", 3},                      // 167-169
    {u"nm", 40},                      // 170-209
    {u"nem", 30},                     // 210-239
    {u"cvp", 5},                      // 240-244
    {u"tvp", 5},                      // 245-249
    {u"nvp", 25},                     // 250-274
    {u"pnp", 4},                      // 275-278
    {u"pl", 1},                       // 279
    {u"snp", 4},                      // 280-283
    {u"sl", 1},                       // 284
    {u"km", 5},                       // 285-289
    {u"bq", 4},                       // 290-293
    {u"es", 2},                       // 294-295
    {u"pt", 3},                       // 296-298
    {u"pu", 3},                       // 299-301
    {u"dne", 25},                     // 302-326
    {u"cpos", 5},                     // 327-331
    {u"ac", 5},                       // 332-336
    {u"nifcb", 9},                    // 337-345
    {u"nomcb", 60},                   // 346-405
    {u"texp", 4},                     // 406-409
    {u"faja", 4},                     // 410-413
    {u"fajm", 2},                     // 414-415
    {u"fajd", 2},                     // 416-417
    {u"eeja", 4},                     // 418-421
    {u"bc", 2},                       // 422-423
    {u"rej", 8},                      // 424-431
    {u"ero", 3},                      // 432-434
    {u"eejec", 4},                    // 435-438
    {u"rejec", 13},                   // 439-451
    {u"cec", 3},                      // 452-454
    {u"epc", 4},                      // 455-458
};

// "COLA", the trailer record (type "90"): columns 1-212.
inline constexpr FieldRow kColaFields[] = {
    {u"tr", 2},           // 1-2
    {u"nbiu", 7},         // 3-9
    {u"ntu", 7},          // 10-16
    {u"nbir", 7},         // 17-23
    {u"ntru", 7},         // 24-30
    {u"nbibice", 7},      // 31-37
    {u"ntitbices", 7},    // 38-44
    {u"vcur", 14},        // 45-58
    {u"vcsur", 14},       // 59-72
    {u"vccur", 14},       // 73-86
    {u"blt", 14},         // 87-100
    {u"vctru", 14},       // 101-114
    {u"vctsru", 14},      // 115-128
    {u"vctcru", 14},      // 129-142
    {u"bltru", 14},       // 143-156
    {u"vcbices", 14},     // 157-170
    {u"vcatsbices", 14},  // 171-184
    {u"vccbices", 14},    // 185-198
    {u"blbices", 14},     // 199-212
};

inline constexpr quorix::layout::RecordLayout kCabecera{u"CABECERA", kCabeceraFields, "01"};
inline constexpr quorix::layout::RecordLayout kBienInmueble{u"BIEN INMUEBLE", kBienInmuebleFields, "53"};
inline constexpr quorix::layout::RecordLayout kTitular{u"TITULAR", kTitularFields, "54"};
inline constexpr quorix::layout::RecordLayout kCola{u"COLA", kColaFields, "90"};

static_assert(quorix::layout::RecordWidth(kCabeceraFields) == 224);
static_assert(quorix::layout::RecordWidth(kBienInmuebleFields) == 852);
static_assert(quorix::layout::RecordWidth(kTitularFields) == 458);
static_assert(quorix::layout::RecordWidth(kColaFields) == 212);

}  // namespace PADRON4
