/*
 * Describes fixed-width text records as compile-time tables, binds each table to a record name
 * and, with one exception, to a two-character type code, and then checks the total width of each
 * table while compiling. No start column is stored as data: a field begins where the widths before
 * it end, so adding, moving or resizing a row shifts all rows after it. The field arrays come
 * first because the layout objects and the width checks both refer to them by name. Nothing here
 * changes at run time, and inline constexpr lets several sources include the header and share one
 * definition of each object.
 */
#pragma once
// The fifteen record layouts of the FINENTRADA4 format, each one list of its fields (node name, width) in
// column order. The syntax, the mapping's input rows and the tests all read them here. A field name
// that a record repeats carries its counter, "pl (1)"; every name is unique within its record.

#include "converters/common/syntax/record_layout.h"

namespace FINENTRADA4 {

using quorix::layout::FieldRow;

// "CABECERA" (type "01"): columns 1-999.
inline constexpr FieldRow kCabeceraFields[] = {
    {u"tr", 2},         // 1-2
    {u"teg", 1},        // 3
    {u"cegd", 2},       // 4-5
    {u"cegec", 3},      // 6-8
    {u"cegblanc", 4},   // 9-12
    {u"neg", 27},       // 13-39
    {u"fgfa", 4},       // 40-43
    {u"fgfm", 2},       // 44-45
    {u"fgfd", 2},       // 46-47
    {u"hgfh", 2},       // 48-49
    {u"hgfm", 2},       // 50-51
    {u"hgfs", 2},       // 52-53
    {u"tfi", 4},        // 54-57
    {u"dcf", 39},       // 58-96
    {u"nfi", 21},       // 97-117
    {u"ced", 3},        // 118-120
    {u"fipa", 4},       // 121-124
    {u"fipm", 2},       // 125-126
    {u"fipd", 2},       // 127-128
    {u"ffpa", 4},       // 129-132
    {u"ffpm", 2},       // 133-134
    {u"ffpd", 2},       // 135-136
    {u"blancab", 863},  // 137-999
};

// "EXPEDIENTE" (type "41"): columns 1-1000.
inline constexpr FieldRow kExpedienteFields[] = {
    {u"tr", 2},          // 1-2
    {u"aexpov", 4},      // 3-6
    {u"rexpov", 13},     // 7-19
    {u"cecoexp", 3},     // 20-22
    {u"tinter", 1},      // 23
    {u"texp", 4},        // 24-27
    {u"aegov", 4},       // 28-31
    {u"negov", 8},       // 32-39
    {u"faca", 4},        // 40-43
    {u"facm", 2},        // 44-45
    {u"facd", 2},        // 46-47
    {u"ffma", 4},        // 48-51
    {u"ffmm", 2},        // 52-53
    {u"ffmd", 2},        // 54-55
    {u"hfmhh", 2},       // 56-57
    {u"hfmmm", 2},       // 58-59
    {u"hfmss", 2},       // 60-61
    {u"edac", 1},        // 62
    {u"doa", 1},         // 63
    {u"iadoa", 50},      // 64-113
    {u"npncpr", 2},      // 114-115
    {u"npncpo", 4},      // 116-119
    {u"npncn", 3},       // 120-122
    {u"npnap", 4},       // 123-126
    {u"npnp", 6},        // 127-132
    {u"blancia", 2},     // 133-134
    {u"nifpe", 9},       // 135-143
    {u"nombre", 60},     // 144-203
    {u"cprine", 2},      // 204-205
    {u"npr", 25},        // 206-230
    {u"cmkvb", 3},       // 231-233
    {u"cmine", 3},       // 234-236
    {u"nm", 40},         // 237-276
    {u"nem", 30},        // 277-306
    {u"cvp", 5},         // 307-311
    {u"tv", 5},          // 312-316
    {u"nvp", 25},        // 317-341
    {u"pnp", 4},         // 342-345
    {u"pl", 1},          // 346
    {u"snp", 4},         // 347-350
    {u"sl", 1},          // 351
    {u"km", 5},          // 352-356
    {u"bq", 4},          // 357-360
    {u"esc", 2},         // 361-362
    {u"pl (1)", 3},      // 363-365
    {u"pu", 3},          // 366-368
    {u"dne", 25},        // 369-393
    {u"cp", 5},          // 394-398
    {u"apc", 5},         // 399-403
    {u"frea", 4},        // 404-407
    {u"fremm", 2},       // 408-409
    {u"fredd", 2},       // 410-411
    {u"niu", 4},         // 412-415
    {u"nir", 4},         // 416-419
    {u"nice", 4},        // 420-423
    {u"cdac", 3},        // 424-426
    {u"dac", 400},       // 427-826
    {u"cerov", 3},       // 827-829
    {u"eig", 1},         // 830
    {u"blancexp", 170},  // 831-1000
};

// "FINCA" (type "11"): columns 1-1000.
inline constexpr FieldRow kFincaFields[] = {
    {u"tr", 2},          // 1-2
    {u"aeaov", 4},       // 3-6
    {u"reaov", 13},      // 7-19
    {u"cecoe", 3},       // 20-22
    {u"tmov", 1},        // 23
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
    {u"nuloe", 50},      // 364-413
    {u"nulov", 168},     // 414-581
    {u"rcbice", 20},     // 582-601
    {u"denbice", 65},    // 602-666
    {u"srs", 10},        // 667-676
    {u"blfin", 324},     // 677-1000
};

// "SUELO" (type "12"): columns 1-1000.
inline constexpr FieldRow kSueloFields[] = {
    {u"tr", 2},          // 1-2
    {u"aeaov", 4},       // 3-6
    {u"reaov", 13},      // 7-19
    {u"cecoe", 3},       // 20-22
    {u"tmov", 1},        // 23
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
    {u"nuloe", 49},      // 108-156
    {u"blfin", 844},     // 157-1000
};

// "UNIDAD CONSTRUCTIVA" (type "13"): columns 1-1000.
inline constexpr FieldRow kUnidadConstructivaFields[] = {
    {u"tr", 2},           // 1-2
    {u"aeaov", 4},        // 3-6
    {u"reaov", 13},       // 7-19
    {u"cecoe", 3},        // 20-22
    {u"tmov", 1},         // 23
    {u"cd", 2},           // 24-25
    {u"cmc", 3},          // 26-28
    {u"cluc", 2},         // 29-30
    {u"pc1", 7},          // 31-37
    {u"pc2", 7},          // 38-44
    {u"cuc", 4},          // 45-48
    {u"blanco", 2},       // 49-50
    {u"cpine", 2},        // 51-52
    {u"np", 25},          // 53-77
    {u"cmc2", 3},         // 78-80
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
    {u"nuloe", 75},       // 335-409
    {u"cucm", 4},         // 410-413
    {u"blfin", 587},      // 414-1000
};

// "CONSTRUCCION" (type "14"): columns 1-1000.
inline constexpr FieldRow kConstruccionFields[] = {
    {u"tr", 2},          // 1-2
    {u"aeaov", 4},       // 3-6
    {u"reaov", 13},      // 7-19
    {u"cecoe", 3},       // 20-22
    {u"tmov", 1},        // 23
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
    {u"nuloe (1)", 4},   // 79-82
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
    {u"nuloe", 49},      // 120-168
    {u"blfin", 832},     // 169-1000
};

// "BIEN INMUEBLE" (type "15"): columns 1-1000.
inline constexpr FieldRow kBienInmuebleFields[] = {
    {u"tr", 2},          // 1-2
    {u"aeo", 4},         // 3-6
    {u"reao", 13},       // 7-19
    {u"ceco", 3},        // 20-22
    {u"tm", 1},          // 23
    {u"cd", 2},          // 24-25
    {u"cmc", 3},         // 26-28
    {u"cn", 2},          // 29-30
    {u"pc1", 7},         // 31-37
    {u"pc2", 7},         // 38-44
    {u"car", 4},         // 45-48
    {u"cc1", 1},         // 49
    {u"cc2", 1},         // 50
    {u"nuloe", 8},       // 51-58
    {u"idayun", 15},     // 59-73
    {u"cp", 2},          // 74-75
    {u"crp", 3},         // 76-78
    {u"secc", 2},        // 79-80
    {u"nfinc (1)", 6},   // 81-86
    {u"nsubf", 6},       // 87-92
    {u"cpine", 2},       // 93-94
    {u"np", 25},         // 95-119
    {u"cmc2", 3},        // 120-122
    {u"cmine", 3},       // 123-125
    {u"nm", 40},         // 126-165
    {u"nem", 30},        // 166-195
    {u"cvp", 5},         // 196-200
    {u"tvp", 5},         // 201-205
    {u"nvp", 25},        // 206-230
    {u"pnp", 4},         // 231-234
    {u"pl", 1},          // 235
    {u"snp", 4},         // 236-239
    {u"sl", 1},          // 240
    {u"km", 5},          // 241-245
    {u"bq", 4},          // 246-249
    {u"es", 2},          // 250-251
    {u"plant", 3},       // 252-254
    {u"pu", 3},          // 255-257
    {u"dne", 25},        // 258-282
    {u"cpos", 5},        // 283-287
    {u"dm", 2},          // 288-289
    {u"cma", 3},         // 290-292
    {u"czc", 2},         // 293-294
    {u"cpol", 3},        // 295-297
    {u"cpar", 5},        // 298-302
    {u"cparaj", 5},      // 303-307
    {u"npar", 30},       // 308-337
    {u"pvc", 12},        // 338-349
    {u"opv", 1},         // 350
    {u"pav", 12},        // 351-362
    {u"afv", 4},         // 363-366
    {u"itp", 1},         // 367
    {u"noedo", 4},       // 368-371
    {u"nuloe (1)", 56},  // 372-427
    {u"uso", 1},         // 428
    {u"nuloe (2)", 33},  // 429-461
    {u"cpt", 9},         // 462-470
    {u"imp", 12},        // 471-482
    {u"pvb", 1},         // 483
    {u"nuloe (3)", 75},  // 484-558
    {u"blfin", 442},     // 559-1000
};

// "SITUACIÓN FINAL" (type "46"): columns 1-1000.
inline constexpr FieldRow kSituacionFinalFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeaov", 4},    // 3-6
    {u"reaov", 13},   // 7-19
    {u"cecoe", 3},    // 20-22
    {u"blanco", 1},   // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"cn", 2},       // 29-30
    {u"pc1", 7},      // 31-37
    {u"pc2", 7},      // 38-44
    {u"car", 4},      // 45-48
    {u"cc1", 1},      // 49
    {u"cc2", 1},      // 50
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
    {u"nuloe", 49},   // 377-425
    {u"blfin", 575},  // 426-1000
};

// "COMUNIDADES DE BIENES" (type "47"): columns 1-1000.
inline constexpr FieldRow kComunidadesDeBienesFields[] = {
    {u"tr", 2},          // 1-2
    {u"aeaov", 4},       // 3-6
    {u"reaov", 13},      // 7-19
    {u"cecoe", 3},       // 20-22
    {u"blanco (1)", 1},  // 23
    {u"cd", 2},          // 24-25
    {u"cm", 3},          // 26-28
    {u"cbi", 2},         // 29-30
    {u"rcpc", 14},       // 31-44
    {u"rcnc", 4},        // 45-48
    {u"rcpcc", 1},       // 49
    {u"rcscc", 1},       // 50
    {u"nif", 9},         // 51-59
    {u"denom", 60},      // 60-119
    {u"cpine", 2},       // 120-121
    {u"np", 25},         // 122-146
    {u"cmc", 3},         // 147-149
    {u"cmine", 3},       // 150-152
    {u"nmun", 40},       // 153-192
    {u"nem", 30},        // 193-222
    {u"cvp", 5},         // 223-227
    {u"tv", 5},          // 228-232
    {u"nv", 25},         // 233-257
    {u"pnp", 4},         // 258-261
    {u"pl", 1},          // 262
    {u"snp", 4},         // 263-266
    {u"sl", 1},          // 267
    {u"km", 5},          // 268-272
    {u"bq", 4},          // 273-276
    {u"es", 2},          // 277-278
    {u"pl (1)", 3},      // 279-281
    {u"pt", 3},          // 282-284
    {u"dne", 25},        // 285-309
    {u"dpos", 5},        // 310-314
    {u"ac", 5},          // 315-319
    {u"blfin", 681},     // 320-1000
};

// "REPRESENTANTE" (type "48"): columns 1-1000.
inline constexpr FieldRow kRepresentanteFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeaov", 4},    // 3-6
    {u"reaov", 13},   // 7-19
    {u"cecoe", 3},    // 20-22
    {u"blanco", 1},   // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"cbi", 2},      // 29-30
    {u"rcpc", 14},    // 31-44
    {u"rcnc", 4},     // 45-48
    {u"rcpcc", 1},    // 49
    {u"rcscc", 1},    // 50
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
    {u"nulo", 49},    // 320-368
    {u"blfin", 632},  // 369-1000
};

// "SITUACIÓN INICIAL" (type "49"): columns 1-1000.
inline constexpr FieldRow kSituacionInicialFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeaov", 4},    // 3-6
    {u"reaov", 13},   // 7-19
    {u"cecoe", 3},    // 20-22
    {u"blanco", 1},   // 23
    {u"cd", 2},       // 24-25
    {u"cmc", 3},      // 26-28
    {u"cn", 2},       // 29-30
    {u"rcpc", 14},    // 31-44
    {u"rcnc", 4},     // 45-48
    {u"rcpcc", 1},    // 49
    {u"rcscc", 1},    // 50
    {u"cder", 2},     // 51-52
    {u"pct", 5},      // 53-57
    {u"nif", 9},      // 58-66
    {u"nom", 60},     // 67-126
    {u"anif", 1},     // 127
    {u"blfin", 873},  // 128-1000
};

// "REPARTO" (type "16"): columns 1-1000.
inline constexpr FieldRow kRepartoFields[] = {
    {u"tr", 2},         // 1-2
    {u"aeaov", 4},      // 3-6
    {u"reaov", 13},     // 7-19
    {u"cecoe", 3},      // 20-22
    {u"tmov", 1},       // 23
    {u"cd", 2},         // 24-25
    {u"cmc", 3},        // 26-28
    {u"blanco", 2},     // 29-30
    {u"pc1", 7},        // 31-37
    {u"pc2", 7},        // 38-44
    {u"noec", 4},       // 45-48
    {u"cc", 2},         // 49-50
    {u"nrep", 4},       // 51-54
    {u"pctsrep", 882},  // 55-936
    {u"irult", 14},     // 937-950
    {u"nuloeult", 50},  // 951-1000
};

// "PORCENTAJES REPARTO" (the 10-character pieces the driver cuts from a REPARTO line): columns 1-10.
inline constexpr FieldRow kPorcentajesRepartoFields[] = {
    {u"car", 4},  // 1-4
    {u"pct", 6},  // 5-10
};

// "CULTIVO" (type "17"): columns 1-1000.
inline constexpr FieldRow kCultivoFields[] = {
    {u"tr", 2},          // 1-2
    {u"aeaov", 4},       // 3-6
    {u"reaov", 13},      // 7-19
    {u"cecoe", 3},       // 20-22
    {u"tmov", 1},        // 23
    {u"cd", 2},          // 24-25
    {u"cmc", 3},         // 26-28
    {u"nat", 2},         // 29-30
    {u"pc1", 7},         // 31-37
    {u"pc2", 7},         // 38-44
    {u"csub", 4},        // 45-48
    {u"blanco", 2},      // 49-50
    {u"cargo", 4},       // 51-54
    {u"tsub", 1},        // 55
    {u"sup", 10},        // 56-65
    {u"calif", 2},       // 66-67
    {u"denom", 40},      // 68-107
    {u"ip", 2},          // 108-109
    {u"cbon", 1},        // 110
    {u"efbon", 4},       // 111-114
    {u"nuloe", 12},      // 115-126
    {u"cmr", 3},         // 127-129
    {u"nuloe (1)", 49},  // 130-178
    {u"blfin", 822},     // 179-1000
};

// "COLA" (type "90"): columns 1-86.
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

// Each layout object ties a UTF-16 record name to its field array and to a narrow-string type
// code. Each code is two characters long, the same as the width of the leading tr field. CABECERA
// is 999 columns wide while most other records have 1000: blancab starts after column 136 and
// takes 863, which ends the record at 999. Code that handles records of any type must therefore
// take the width from the layout and not assume 1000.
inline constexpr quorix::layout::RecordLayout kCabecera{u"CABECERA", kCabeceraFields, "01"};
// The plain name pl is the one-column field at 346, and "pl (1)" is the three-column field at
// 363-365, so leaving out the counter reads a different field and not a shorter form of the same
// one. Columns 3-22 have the widths 4, 13 and 3 as in the other 1000-column records, but here they
// are named aexpov, rexpov and cecoexp, so a lookup by name cannot be shared with those records.
inline constexpr quorix::layout::RecordLayout kExpediente{u"EXPEDIENTE", kExpedienteFields, "41"};
// Two similar names must be kept apart: cm is at columns 26-28 and cmc at 78-80. The second filler
// is "blanco (1)" at 208-215, eight columns wide, while the plain blanco at 45-50 has six.
inline constexpr quorix::layout::RecordLayout kFinca{u"FINCA", kFincaFields, "11"};
// Columns 91-98 are eight fields of one column each, followed by vade with three, iccdf with one,
// vfacs with three, and two more single columns. Swapping two of these rows of equal width leaves
// the total unchanged, so the width check cannot notice it and only the column order shown in the
// table guards against it.
inline constexpr quorix::layout::RecordLayout kSuelo{u"SUELO", kSueloFields, "12"};
// Columns 51-203 have the same widths as in FINCA, but not the same names. Here cmc is at 26-28
// and cmc2 at 78-80, whereas FINCA uses cmc for 78-80, so copying a lookup from one record to the
// other can fetch the wrong columns without any error. The filler name occurs three times, as
// blanco, "blanco (1)" and "blanco (2)".
inline constexpr quorix::layout::RecordLayout kUnidadConstructiva{u"UNIDAD CONSTRUCTIVA",
                                                                  kUnidadConstructivaFields, "13"};
// The counter in a name does not always follow the column order: "nuloe (1)" is at columns 79-82,
// ahead of the plain nuloe at 120-168. Renumbering the two by position would swap a 4-column field
// with a 49-column one for any reader that goes by name.
inline constexpr quorix::layout::RecordLayout kConstruccion{u"CONSTRUCCION", kConstruccionFields, "14"};
// The common columns have their own names here: aeo, reao and ceco at 3-22 and tm at 23. The name
// "nfinc (1)" carries a counter although the record has no plain nfinc, so it must be looked up
// with the counter. The field cp has two columns in this record but five in EXPEDIENTE and FINCA,
// so a width cannot be inferred from a name alone. The name nuloe occurs four times, the last as
// "nuloe (3)" at 484-558.
inline constexpr quorix::layout::RecordLayout kBienInmueble{u"BIEN INMUEBLE", kBienInmuebleFields, "15"};
inline constexpr quorix::layout::RecordLayout kSituacionFinal{u"SITUACI\u00D3N FINAL", kSituacionFinalFields,
                                                              "46"};
// Column 23 is named "blanco (1)" although the record has no plain blanco, so a lookup without the
// counter finds no field. Up to column 319 the widths match those of REPRESENTANTE row by row, but
// several names differ, such as denom against nom for columns 60-119 and nmun against nm for
// 153-192.
inline constexpr quorix::layout::RecordLayout kComunidadesDeBienes{u"COMUNIDADES DE BIENES",
                                                                   kComunidadesDeBienesFields, "47"};
// Here cmc is at 26-28 and "cmc (1)" at 147-149, while COMUNIDADES DE BIENES has cm and cmc in the
// same two places. The plain name cmc thus means different columns in two records that otherwise
// line up. After column 319 this record has nulo with 49 columns and blfin with 632, which
// together fill the same 681 columns as the single blfin of the other.
inline constexpr quorix::layout::RecordLayout kRepresentante{u"REPRESENTANTE", kRepresentanteFields, "48"};
// Columns 31-44 are one field, rcpc, of 14 columns, where SITUACIÓN FINAL splits them into pc1 and
// pc2 of 7 each. Both records have cder and pct at 51-57, but the other then inserts the
// three-column od, so nif is at 58-66 here and at 61-69 there. Offsets cannot be carried over from
// one to the other.
inline constexpr quorix::layout::RecordLayout kSituacionInicial{u"SITUACI\u00D3N INICIAL",
                                                                kSituacionInicialFields, "49"};
// The columns 55-936 are kept as one field, pctsrep, and are not broken down in this table. The
// shape of a single piece is described by the separate layout kPorcentajesReparto, so a change to
// the pieces must be made there and not by adding rows here.
inline constexpr quorix::layout::RecordLayout kReparto{u"REPARTO", kRepartoFields, "16"};
// This layout has no type code, because a piece is part of a line and has no tr column of its own:
// it begins directly with car. Code that picks a layout by type code must not expect to find this
// one. The field pct has six columns here but five in the two SITUACIÓN records.
inline constexpr quorix::layout::RecordLayout kPorcentajesReparto{u"PORCENTAJES REPARTO",
                                                                  kPorcentajesRepartoFields};
// The name nuloe is used twice, for 12 columns at 115-126 and, as "nuloe (1)", for 49 columns at
// 130-178, with cmr between them. The two areas cannot be merged into one row without covering
// cmr.
inline constexpr quorix::layout::RecordLayout kCultivo{u"CULTIVO", kCultivoFields, "17"};
// After tr, the field names are themselves type codes, one for each typed record other than
// CABECERA and COLA. They run in numeric order except that 41 comes first. A new record type would
// need a further row here as well as its own layout, and that would change the total width.
inline constexpr quorix::layout::RecordLayout kCola{u"COLA", kColaFields, "90"};

// These checks compare the sum of a table's widths with the expected record length, and a mismatch
// stops the build of every source that includes the header. They do not catch errors that cancel
// out, such as two rows swapped or one column moved from a field to its neighbour, and they do not
// compare the column notes beside the rows.
static_assert(quorix::layout::RecordWidth(kCabeceraFields) == 999);
// A resized field has to be balanced elsewhere. If km grew from 5 to 6, the sum would be 1001 and
// the build would fail until another row, such as the closing blancexp, went from 170 to 169.
static_assert(quorix::layout::RecordWidth(kExpedienteFields) == 1000);
// The check takes the field array and not the layout object, so it would still pass if kFinca were
// bound to another record's array. The link between name, array and type code has to be checked by
// eye.
static_assert(quorix::layout::RecordWidth(kFincaFields) == 1000);
// The closing blfin makes up the largest share: the fields before it end at column 156, and 156 +
// 844 = 1000. Fields added in that area must take their columns from blfin.
static_assert(quorix::layout::RecordWidth(kSueloFields) == 1000);
// Fillers inside the record count as much as the closing one: blanco, "blanco (1)" and "blanco
// (2)" give 2 + 12 + 55 = 69 columns. Dropping one as unused would pull all later fields to the
// left.
static_assert(quorix::layout::RecordWidth(kUnidadConstructivaFields) == 1000);
// The fields before blfin end at column 168, and 168 + 832 = 1000.
static_assert(quorix::layout::RecordWidth(kConstruccionFields) == 1000);
// The four nuloe areas add up to 8 + 56 + 33 + 75 = 172 columns and blfin adds 442, which leaves
// 386 columns for all the other fields.
static_assert(quorix::layout::RecordWidth(kBienInmuebleFields) == 1000);
// The named fields and nuloe end at column 425, and 425 + 575 = 1000.
static_assert(quorix::layout::RecordWidth(kSituacionFinalFields) == 1000);
// Here blfin follows ac directly, so the sum is 319 + 681 = 1000.
static_assert(quorix::layout::RecordWidth(kComunidadesDeBienesFields) == 1000);
// With nulo between ac and blfin, the sum is 319 + 49 + 632 = 1000.
static_assert(quorix::layout::RecordWidth(kRepresentanteFields) == 1000);
// The fields end early, at column 127, and blfin covers the other 873.
static_assert(quorix::layout::RecordWidth(kSituacionInicialFields) == 1000);
// This record has no blfin; it closes with irult and nuloeult. The sum is 54 columns before
// pctsrep, then 882 + 14 + 50, which makes 1000.
static_assert(quorix::layout::RecordWidth(kRepartoFields) == 1000);
// The 10 must equal the length of the pieces that are cut from a REPARTO line: 4 for car and 6 for
// pct. If one side changed alone, the fields would no longer line up with the pieces.
static_assert(quorix::layout::RecordWidth(kPorcentajesRepartoFields) == 10);
// The fields before blfin end at column 178, and 178 + 822 = 1000.
static_assert(quorix::layout::RecordWidth(kCultivoFields) == 1000);
// The sum is 2 for tr plus twelve fields of 7, so 2 + 84 = 86. This record has no closing filler
// to absorb a change, so a resized or added row changes the expected number here too.
static_assert(quorix::layout::RecordWidth(kColaFields) == 86);

}  // namespace FINENTRADA4
