/*
 * Turns tables of field widths into compile-time descriptions of fixed-width records. No row
 * stores a column number: a field starts one column after the sum of the widths ahead of it, so
 * the order of the rows matters and a changed width moves each later field. Each RecordLayout
 * joins a record name, its table and, except for PORCENTAJES REPARTO, a two-character type code.
 * The assertions at the end add up each table and stop the build when a total differs from the
 * expected record width. Field names are unique within a table, where needed by means of a suffix
 * such as "(1)".
 */
#pragma once
// The thirteen record layouts of the FINSALIDA4 format, each one list of its fields (node name, width)
// in column order. The syntax, the mapping's input rows, the tests and the sample all read them here.

#include "converters/common/syntax/record_layout.h"

namespace FINSALIDA4 {

using quorix::layout::FieldRow;

// "CABECERA", the header record (type "01"): columns 1-136.
inline constexpr FieldRow kCabeceraFields[] = {
    {u"tr", 2},      // 1-2
    {u"teg", 1},     // 3
    {u"ger", 2},     // 4-5
    {u"blanco", 7},  // 6-12
    {u"neg", 27},    // 13-39
    {u"fgfa", 4},    // 40-43
    {u"fgfm", 2},    // 44-45
    {u"fgfd", 2},    // 46-47
    {u"hgfh", 2},    // 48-49
    {u"hgfm", 2},    // 50-51
    {u"hgfs", 2},    // 52-53
    {u"tfi", 4},     // 54-57
    {u"dcf", 39},    // 58-96
    {u"nfi", 21},    // 97-117
    {u"ced", 3},     // 118-120
    {u"fipa", 4},    // 121-124
    {u"fipm", 2},    // 125-126
    {u"fipd", 2},    // 127-128
    {u"ffpa", 4},    // 129-132
    {u"ffpm", 2},    // 133-134
    {u"ffpd", 2},    // 135-136
};

// "FINCA", the finca record (type "11"): columns 1-423.
inline constexpr FieldRow kFincaFields[] = {
    {u"tr", 2},          // 1-2
    {u"blancoe", 21},    // 3-23
    {u"cd", 2},          // 24-25
    {u"cm", 3},          // 26-28
    {u"bice", 2},        // 29-30
    {u"pcat1", 7},       // 31-37
    {u"pcat2", 7},       // 38-44
    {u"blanco", 6},      // 45-50
    {u"cpine", 2},       // 51-52
    {u"np", 25},         // 53-77
    {u"cmc", 3},         // 78-80
    {u"cmine", 3},       // 81-83
    {u"nm", 40},         // 84-123
    {u"nem", 30},        // 124-153
    {u"cvp", 5},         // 154-158
    {u"tv", 5},          // 159-163
    {u"nvp", 25},        // 164-188
    {u"pnp", 4},         // 189-192
    {u"pl", 1},          // 193
    {u"snp", 4},         // 194-197
    {u"sl", 1},          // 198
    {u"km", 5},          // 199-203
    {u"bq", 4},          // 204-207
    {u"blanco (1)", 8},  // 208-215
    {u"dne", 25},        // 216-240
    {u"cp", 5},          // 241-245
    {u"dm", 2},          // 246-247
    {u"cmoa", 3},        // 248-250
    {u"czc", 2},         // 251-252
    {u"cpol", 3},        // 253-255
    {u"cpar", 5},        // 256-260
    {u"cpara", 5},       // 261-265
    {u"npar", 30},       // 266-295
    {u"sup", 10},        // 296-305
    {u"sct", 7},         // 306-312
    {u"ssr", 7},         // 313-319
    {u"sbr", 7},         // 320-326
    {u"scub", 7},        // 327-333
    {u"coorx", 9},       // 334-342
    {u"coory", 10},      // 343-352
    {u"apv", 4},         // 353-356
    {u"cfcvc", 2},       // 357-358
    {u"polcat", 3},      // 359-361
    {u"imr", 1},         // 362
    {u"iipvc", 1},       // 363
    {u"tipex", 4},       // 364-367
    {u"faca", 4},        // 368-371
    {u"facm", 2},        // 372-373
    {u"facd", 2},        // 374-375
    {u"eeo", 4},         // 376-379
    {u"blanc", 2},       // 380-381
    {u"reo", 8},         // 382-389
    {u"ero", 3},         // 390-392
    {u"eeoec", 4},       // 393-396
    {u"reoec", 13},      // 397-409
    {u"cec", 3},         // 410-412
    {u"blanB", 1},       // 413
    {u"srs", 10},        // 414-423
};

// "SUELO", a parcel of land (type "12"): columns 1-156.
inline constexpr FieldRow kSueloFields[] = {
    {u"tr", 2},          // 1-2
    {u"Field", 21},      // 3-23
    {u"cd", 2},          // 24-25
    {u"cm", 3},          // 26-28
    {u"blanco", 2},      // 29-30
    {u"pc1", 7},         // 31-37
    {u"pc2", 7},         // 38-44
    {u"car", 4},         // 45-48
    {u"blanco (1)", 2},  // 49-50
    {u"lf", 5},          // 51-55
    {u"tf", 2},          // 56-57
    {u"sups", 7},        // 58-64
    {u"fond", 3},        // 65-67
    {u"cv", 5},          // 68-72
    {u"ctv", 3},         // 73-75
    {u"zv", 5},          // 76-80
    {u"zur", 10},        // 81-90
    {u"ctva", 1},        // 91
    {u"nfach", 1},       // 92
    {u"ialf", 1},        // 93
    {u"iccfi", 1},       // 94
    {u"iccde", 1},       // 95
    {u"iccsdm", 1},      // 96
    {u"ccit", 1},        // 97
    {u"iccvpo", 1},      // 98
    {u"vade", 3},        // 99-101
    {u"iccdf", 1},       // 102
    {u"vfacs", 3},       // 103-105
    {u"iccsce", 1},      // 106
    {u"iccaunl", 1},     // 107
    {u"tipex", 4},       // 108-111
    {u"faca", 4},        // 112-115
    {u"facm", 2},        // 116-117
    {u"facd", 2},        // 118-119
    {u"eeg", 4},         // 120-123
    {u"blanc", 2},       // 124-125
    {u"reo", 8},         // 126-133
    {u"ero", 3},         // 134-136
    {u"eeoec (1)", 4},   // 137-140
    {u"reoec", 13},      // 141-153
    {u"ecoe", 3},        // 154-156
};

// "UNIDAD CONSTRUCTIVA", a building unit (type "13"): columns 1-387.
inline constexpr FieldRow kUnidadConstructivaFields[] = {
    {u"tr", 2},           // 1-2
    {u"Field", 21},       // 3-23
    {u"cd", 2},           // 24-25
    {u"cmc", 3},          // 26-28
    {u"cuc", 2},          // 29-30
    {u"pc1", 7},          // 31-37
    {u"pc2", 7},          // 38-44
    {u"cuc (1)", 4},      // 45-48
    {u"blanco", 2},       // 49-50
    {u"cpine", 2},        // 51-52
    {u"np", 25},          // 53-77
    {u"cmc (1)", 3},      // 78-80
    {u"cmine", 3},        // 81-83
    {u"nm", 40},          // 84-123
    {u"nem", 30},         // 124-153
    {u"cv", 5},           // 154-158
    {u"tv", 5},           // 159-163
    {u"nv", 25},          // 164-188
    {u"pnp", 4},          // 189-192
    {u"pl", 1},           // 193
    {u"snp", 4},          // 194-197
    {u"sl", 1},           // 198
    {u"km", 5},           // 199-203
    {u"blanco (1)", 12},  // 204-215
    {u"dne", 25},         // 216-240
    {u"blanco (2)", 55},  // 241-295
    {u"acons", 4},        // 296-299
    {u"ieac", 1},         // 300
    {u"suc", 7},          // 301-307
    {u"lf", 5},           // 308-312
    {u"cvpv", 5},         // 313-317
    {u"ctv", 3},          // 318-320
    {u"zv", 5},           // 321-325
    {u"nfach", 1},        // 326
    {u"icclf", 1},        // 327
    {u"ccec", 1},         // 328
    {u"iccdf", 1},        // 329
    {u"vcccs", 3},        // 330-332
    {u"iccce", 1},        // 333
    {u"iccunl", 1},       // 334
    {u"tipex", 4},        // 335-338
    {u"faca", 4},         // 339-342
    {u"facm", 2},         // 343-344
    {u"facd", 2},         // 345-346
    {u"eeo", 4},          // 347-350
    {u"blanc", 2},        // 351-352
    {u"reo", 8},          // 353-360
    {u"ero", 3},          // 361-363
    {u"eeec", 4},         // 364-367
    {u"reec", 13},        // 368-380
    {u"cecoe", 3},        // 381-383
    {u"cucm", 4},         // 384-387
};

// "CONSTRUCCION", a construction (type "14"): columns 1-168.
inline constexpr FieldRow kConstruccionFields[] = {
    {u"tr", 2},          // 1-2
    {u"blancoe", 21},    // 3-23
    {u"cd", 2},          // 24-25
    {u"cmc", 3},         // 26-28
    {u"blanco", 2},      // 29-30
    {u"pc1", 7},         // 31-37
    {u"pc2", 7},         // 38-44
    {u"noec", 4},        // 45-48
    {u"blanco (1)", 2},  // 49-50
    {u"cargo", 4},       // 51-54
    {u"cuc", 4},         // 55-58
    {u"bq", 4},          // 59-62
    {u"es", 2},          // 63-64
    {u"pt", 3},          // 65-67
    {u"pu", 3},          // 68-70
    {u"des", 3},         // 71-73
    {u"itr", 1},         // 74
    {u"ar", 4},          // 75-78
    {u"aae", 4},         // 79-82
    {u"ili", 1},         // 83
    {u"st", 7},          // 84-90
    {u"spt", 7},         // 91-97
    {u"sop", 7},         // 98-104
    {u"tipol", 5},       // 105-109
    {u"cup", 1},         // 110
    {u"ccp", 1},         // 111
    {u"cmr", 3},         // 112-114
    {u"cva", 1},         // 115
    {u"vccad", 3},       // 116-118
    {u"iccvli", 1},      // 119
    {u"tipex", 4},       // 120-123
    {u"faca", 4},        // 124-127
    {u"facm", 2},        // 128-129
    {u"facd", 2},        // 130-131
    {u"eeo", 4},         // 132-135
    {u"blanc", 2},       // 136-137
    {u"reo", 8},         // 138-145
    {u"ero", 3},         // 146-148
    {u"eeoec", 4},       // 149-152
    {u"reoec", 13},      // 153-165
    {u"cecoe", 3},       // 166-168
};

// "BIEN INMUEBLE", a property of the finca (type "15"): columns 1-558.
inline constexpr FieldRow kBienInmuebleFields[] = {
    {u"tr", 2},         // 1-2
    {u"aeo", 4},        // 3-6
    {u"reao", 13},      // 7-19
    {u"ceco", 3},       // 20-22
    {u"tm", 1},         // 23
    {u"cd", 2},         // 24-25
    {u"cmc", 3},        // 26-28
    {u"cn", 2},         // 29-30
    {u"pc1", 7},        // 31-37
    {u"pc2", 7},        // 38-44
    {u"car", 4},        // 45-48
    {u"dc1", 1},        // 49
    {u"dc2", 1},        // 50
    {u"nfbi", 8},       // 51-58
    {u"idayun", 15},    // 59-73
    {u"cp", 2},         // 74-75
    {u"rp", 3},         // 76-78
    {u"sc", 2},         // 79-80
    {u"nfinc", 6},      // 81-86
    {u"nsubf", 6},      // 87-92
    {u"cpine", 2},      // 93-94
    {u"np", 25},        // 95-119
    {u"cmc (1)", 3},    // 120-122
    {u"cmine", 3},      // 123-125
    {u"nm", 40},        // 126-165
    {u"nem", 30},       // 166-195
    {u"cvp", 5},        // 196-200
    {u"tvp", 5},        // 201-205
    {u"nvp", 25},       // 206-230
    {u"pnp", 4},        // 231-234
    {u"pl", 1},         // 235
    {u"snp", 4},        // 236-239
    {u"sl", 1},         // 240
    {u"km", 5},         // 241-245
    {u"bq", 4},         // 246-249
    {u"es", 2},         // 250-251
    {u"plant", 3},      // 252-254
    {u"pu", 3},         // 255-257
    {u"dne", 25},       // 258-282
    {u"cpos", 5},       // 283-287
    {u"dm", 2},         // 288-289
    {u"cma", 3},        // 290-292
    {u"czc", 2},        // 293-294
    {u"cpol", 3},       // 295-297
    {u"cpar", 5},       // 298-302
    {u"cparaj", 5},     // 303-307
    {u"npar", 30},      // 308-337
    {u"pvc", 12},       // 338-349
    {u"opv", 1},        // 350
    {u"pav", 12},       // 351-362
    {u"afv", 4},        // 363-366
    {u"itp", 1},        // 367
    {u"noedo", 4},      // 368-371
    {u"ant", 4},        // 372-375
    {u"evc", 4},        // 376-379
    {u"vcat", 12},      // 380-391
    {u"vcatsu", 12},    // 392-403
    {u"vcatcons", 12},  // 404-415
    {u"bl", 12},        // 416-427
    {u"uso", 1},        // 428
    {u"bonif", 12},     // 429-440
    {u"cbonif", 1},     // 441
    {u"supfc", 10},     // 442-451
    {u"supso", 10},     // 452-461
    {u"cpt", 9},        // 462-470
    {u"imp", 12},       // 471-482
    {u"pvb", 1},        // 483
    {u"eibi", 4},       // 484-487
    {u"vcat ibi", 12},  // 488-499
    {u"erct", 4},       // 500-503
    {u"ercp", 4},       // 504-507
    {u"pt", 2},         // 508-509
    {u"texp", 4},       // 510-513
    {u"faca", 4},       // 514-517
    {u"facm", 2},       // 518-519
    {u"facd", 2},       // 520-521
    {u"eexpc", 4},      // 522-525
    {u"blanc", 2},      // 526-527
    {u"rexp", 8},       // 528-535
    {u"ero", 3},        // 536-538
    {u"eec", 4},        // 539-542
    {u"rec", 13},       // 543-555
    {u"cec", 3},        // 556-558
};

// "SITUACI\u00D3N FINAL", a holder in the final situation (type "46"): columns 1-425.
inline constexpr FieldRow kSituacionFinalFields[] = {
    {u"tr", 2},       // 1-2
    {u"cag", 20},     // 3-22
    {u"blanco", 1},   // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"cn", 2},       // 29-30
    {u"rc", 20},      // 31-50
    {u"cder", 2},     // 51-52
    {u"pct", 5},      // 53-57
    {u"od", 3},       // 58-60
    {u"nif", 9},      // 61-69
    {u"nom", 60},     // 70-129
    {u"anif", 1},     // 130
    {u"cpine", 2},    // 131-132
    {u"np", 25},      // 133-157
    {u"cmc (1)", 3},  // 158-160
    {u"cmine", 3},    // 161-163
    {u"nm", 40},      // 164-203
    {u"nem", 30},     // 204-233
    {u"cvp", 5},      // 234-238
    {u"tv", 5},       // 239-243
    {u"nv", 25},      // 244-268
    {u"pnp", 4},      // 269-272
    {u"pl", 1},       // 273
    {u"snp", 4},      // 274-277
    {u"sl", 1},       // 278
    {u"km", 5},       // 279-283
    {u"bq", 4},       // 284-287
    {u"es", 2},       // 288-289
    {u"pl (1)", 3},   // 290-292
    {u"pt", 3},       // 293-295
    {u"dne", 25},     // 296-320
    {u"dpos", 5},     // 321-325
    {u"ac", 5},       // 326-330
    {u"nifcy", 9},    // 331-339
    {u"nifcb", 9},    // 340-348
    {u"ct", 20},      // 349-368
    {u"faja", 4},     // 369-372
    {u"fajm", 2},     // 373-374
    {u"fajd", 2},     // 375-376
    {u"tipex", 4},    // 377-380
    {u"faca", 4},     // 381-384
    {u"facm", 2},     // 385-386
    {u"facd", 2},     // 387-388
    {u"eexpc", 4},    // 389-392
    {u"Field", 2},    // 393-394
    {u"rexpg", 8},    // 395-402
    {u"cer", 3},      // 403-405
    {u"eexpec", 4},   // 406-409
    {u"rexpec", 13},  // 410-422
    {u"cec", 3},      // 423-425
};

// "COMUNIDADES DE BIENES", a community of property (type "47"): columns 1-319.
inline constexpr FieldRow kComunidadesDeBienesFields[] = {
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

// "REPRESENTANTE", a representative (type "48"): columns 1-319.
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

// "REPARTO", a distribution line (type "16"): columns 1-999.
inline constexpr FieldRow kRepartoFields[] = {
    {u"tr", 2},         // 1-2
    {u"aeo", 4},        // 3-6
    {u"reo", 13},       // 7-19
    {u"ceco", 3},       // 20-22
    {u"tmov", 1},       // 23
    {u"cd", 2},         // 24-25
    {u"cmc", 3},        // 26-28
    {u"blanco", 2},     // 29-30
    {u"pc1", 7},        // 31-37
    {u"pc2", 7},        // 38-44
    {u"noec", 4},       // 45-48
    {u"ccat", 2},       // 49-50
    {u"nrep", 4},       // 51-54
    {u"pctsrep", 882},  // 55-936
    {u"ultimo", 14},    // 937-950
    {u"tipex", 4},      // 951-954
    {u"faca", 4},       // 955-958
    {u"facam", 2},      // 959-960
    {u"facd", 2},       // 961-962
    {u"eeg", 4},        // 963-966
    {u"blanc", 2},      // 967-968
    {u"reg", 8},        // 969-976
    {u"ero", 3},        // 977-979
    {u"eeec", 4},       // 980-983
    {u"reec", 13},      // 984-996
    {u"ceco (1)", 3},   // 997-999
};

// "PORCENTAJES REPARTO", one 59-character piece of a REPARTO line's percentages, which the driver
// writes on a line of its own: columns 1-59.
inline constexpr FieldRow kPorcentajesRepartoFields[] = {
    {u"car", 4},    // 1-4
    {u"pct", 6},    // 5-10
    {u"tipex", 4},  // 11-14
    {u"faca", 4},   // 15-18
    {u"facam", 2},  // 19-20
    {u"facd", 2},   // 21-22
    {u"eeg", 4},    // 23-26
    {u"blanc", 2},  // 27-28
    {u"reg", 8},    // 29-36
    {u"ero", 3},    // 37-39
    {u"eeec", 4},   // 40-43
    {u"reec", 13},  // 44-56
    {u"ceco", 3},   // 57-59
};

// "CULTIVO", a crop (type "17"): columns 1-178.
inline constexpr FieldRow kCultivoFields[] = {
    {u"tr", 2},       // 1-2
    {u"eeo", 4},      // 3-6
    {u"reo", 13},     // 7-19
    {u"ceo", 3},      // 20-22
    {u"tmov", 1},     // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"nat", 2},      // 29-30
    {u"pc1", 7},      // 31-37
    {u"pc2", 7},      // 38-44
    {u"csub", 4},     // 45-48
    {u"blanco", 2},   // 49-50
    {u"cargo", 4},    // 51-54
    {u"tsub", 1},     // 55
    {u"sup", 10},     // 56-65
    {u"calif", 2},    // 66-67
    {u"denom", 40},   // 68-107
    {u"ip", 2},       // 108-109
    {u"cbon", 1},     // 110
    {u"efbon", 4},    // 111-114
    {u"vcatsp", 12},  // 115-126
    {u"cmr", 3},      // 127-129
    {u"tipex", 4},    // 130-133
    {u"faca", 4},     // 134-137
    {u"facm", 2},     // 138-139
    {u"facd", 2},     // 140-141
    {u"eeo (1)", 4},  // 142-145
    {u"blanc", 2},    // 146-147
    {u"reo(1)", 8},   // 148-155
    {u"ero", 3},      // 156-158
    {u"eec", 4},      // 159-162
    {u"reec", 13},    // 163-175
    {u"ecoe", 3},     // 176-178
};

// "COLA", the trailer record (type "90"): columns 1-86.
inline constexpr FieldRow kColaFields[] = {
    {u"tr", 2},  // 1-2
    {u"41", 7},  // 3-9
    {u"11", 7},  // 10-16
    {u"12", 7},  // 17-23
    {u"13", 7},  // 24-30
    {u"14", 7},  // 31-37
    {u"15", 7},  // 38-44
    {u"16", 7},  // 45-51
    {u"17", 7},  // 52-58
    {u"46", 7},  // 59-65
    {u"47", 7},  // 66-72
    {u"48", 7},  // 73-79
    {u"49", 7},  // 80-86
};

// Columns follow from the widths: "neg" comes after 2 + 1 + 2 + 7 = 12 characters and so takes
// columns 13-39. The code "01" is as wide as the leading "tr" field, as in each layout that has a
// code. Being inline constexpr, the object is one and the same in all source files that include
// this header.
inline constexpr quorix::layout::RecordLayout kCabecera{u"CABECERA", kCabeceraFields, "01"};
// The two seven-character fields in columns 31-44 have the same place in all records with codes 11
// to 17, so a width changed ahead of them here would break that alignment. The 49-character block
// from "tipex" to "cec" (364-412) does not end this record, as it does in SUELO: "blanB" and "srs"
// follow, up to column 423.
inline constexpr quorix::layout::RecordLayout kFinca{u"FINCA", kFincaFields, "11"};
// A suffix is part of the node name and does not prove that a plain twin exists: this table has
// "eeoec (1)" but no "eeoec". Code that refers to these nodes has to use the exact spelling,
// including the capital in "Field".
inline constexpr quorix::layout::RecordLayout kSuelo{u"SUELO", kSueloFields, "12"};
// The widths in columns 51-203 are those of FINCA, but the next twelve columns differ: here
// "blanco (1)" fills 204-215 alone, while FINCA has "bq" (4) and "blanco (1)" (8) there. Both
// records then reach "dne" at column 216. The same name, "blanco (1)", thus has a different width
// in each.
inline constexpr quorix::layout::RecordLayout kUnidadConstructiva{u"UNIDAD CONSTRUCTIVA",
                                                                  kUnidadConstructivaFields, "13"};
// A name has a meaning only within its own record: "cuc" is 4 wide here, at columns 55-58, but 2
// wide in UNIDAD CONSTRUCTIVA, at 29-30. Widths therefore have to come from the record's own table
// and cannot be looked up by field name across layouts.
inline constexpr quorix::layout::RecordLayout kConstruccion{u"CONSTRUCCION", kConstruccionFields, "14"};
// Names may contain spaces and may begin with another name: "vcat" (380-391) and "vcat ibi"
// (488-499) are separate fields, next to "vcatsu" and "vcatcons". Matching by prefix, or cutting a
// name at a space, would confuse them.
inline constexpr quorix::layout::RecordLayout kBienInmueble{u"BIEN INMUEBLE", kBienInmuebleFields, "15"};
inline constexpr quorix::layout::RecordLayout kSituacionFinal{u"SITUACI\u00D3N FINAL", kSituacionFinalFields,
                                                              "46"};
// Columns 24-28 are one "blanco" field here, whereas the records with codes 11 to 17, 46 and 48
// have a two-character and a three-character field there. Code that reads those two fields from
// several record types needs a separate case for this one.
inline constexpr quorix::layout::RecordLayout kComunidadesDeBienes{u"COMUNIDADES DE BIENES",
                                                                   kComunidadesDeBienesFields, "47"};
// From column 31 on, the widths are the same as in COMUNIDADES DE BIENES, but several names
// differ: "nom" for "denom", "nm" for "nmun", "plant" for "pl (1)", "pu" for "pt". The first 30
// columns are also divided differently, so the two tables cannot stand in for each other.
inline constexpr quorix::layout::RecordLayout kRepresentante{u"REPRESENTANTE", kRepresentanteFields, "48"};
// "pctsrep" is one undivided field of 882 characters, from column 55 to 54 + 882 = 936; its
// percentages are described by the next layout. The layouts follow the order in which the syntax
// tree reaches the records, not the order of their codes, which is why "16" comes after "48".
inline constexpr quorix::layout::RecordLayout kReparto{u"REPARTO", kRepartoFields, "16"};
// The type code is left out because a piece starts with "car" and has no "tr" field, so the third
// value takes its default. Columns 11-59 have the same eleven widths as columns 951-999 of
// REPARTO, 940 columns further on. Only the last name differs, "ceco" here and "ceco (1)" there,
// so a change to one block has to be weighed for the other.
inline constexpr quorix::layout::RecordLayout kPorcentajesReparto{u"PORCENTAJES REPARTO",
                                                                  kPorcentajesRepartoFields};
// The two suffixed names are spelled differently: "eeo (1)" has a space before the bracket and
// "reo(1)" has none. A name put together from a base and a number would miss one of them.
inline constexpr quorix::layout::RecordLayout kCultivo{u"CULTIVO", kCultivoFields, "17"};
// The field names are digits kept as text, and those from "11" to "17" and "46" to "48" equal the
// type codes of the layouts above. After "tr" the fields are all seven wide, so the one with n
// fields between it and "tr" starts at column 3 + 7n: "16" has six ahead of it and starts at 3 +
// 42 = 45.
inline constexpr quorix::layout::RecordLayout kCola{u"COLA", kColaFields, "90"};

// The sum of the widths equals the last column number because the fields leave no gaps. It does
// not depend on the order of the rows: exchanging "tfi" (4) and "ced" (3) would still give 136
// while shifting the columns between them, so a reordering has to be checked against the column
// comments.
static_assert(quorix::layout::RecordWidth(kCabeceraFields) == 136);
// 363 columns up to "iipvc", the 49-character block from "tipex" to "cec", then 1 + 10 for "blanB"
// and "srs".
static_assert(quorix::layout::RecordWidth(kFincaFields) == 423);
// 107 columns up to "iccaunl" plus the closing block of 49.
static_assert(quorix::layout::RecordWidth(kSueloFields) == 156);
// 334 columns up to "iccunl", then the block of 49, then 4 for "cucm", which stands after that
// block.
static_assert(quorix::layout::RecordWidth(kUnidadConstructivaFields) == 387);
// 119 columns up to "iccvli" plus the closing block of 49.
static_assert(quorix::layout::RecordWidth(kConstruccionFields) == 168);
// 509 columns up to "pt" plus a closing block of 49, which starts with "texp" here instead of
// "tipex".
static_assert(quorix::layout::RecordWidth(kBienInmuebleFields) == 558);
// 376 columns up to "fajd" plus the closing block of 49.
static_assert(quorix::layout::RecordWidth(kSituacionFinalFields) == 425);
// 30 leading columns plus 289 from "rc" on. REPRESENTANTE has the same total, so the width alone
// cannot tell the two records apart; the type codes "47" and "48" do.
static_assert(quorix::layout::RecordWidth(kComunidadesDeBienesFields) == 319);
// Has to change together with the total above only if a width is altered in the part both tables
// share, from column 31 on.
static_assert(quorix::layout::RecordWidth(kRepresentanteFields) == 319);
// 54 columns before the percentages, 882 for them, 14 for "ultimo" and 49 for the closing block.
static_assert(quorix::layout::RecordWidth(kRepartoFields) == 999);
// 4 + 6 + 49. This total is also the length of the pieces that the driver writes, so a new width
// here needs the same change there.
static_assert(quorix::layout::RecordWidth(kPorcentajesRepartoFields) == 59);
// 129 columns up to "cmr" plus the closing block of 49.
static_assert(quorix::layout::RecordWidth(kCultivoFields) == 178);
// 2 + 12 × 7; one more field of the same width would make it 93.
static_assert(quorix::layout::RecordWidth(kColaFields) == 86);

}  // namespace FINSALIDA4
