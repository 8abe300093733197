/*
 * Defines at compile time how the lines of the format are cut into named columns. A table gives
 * widths only: a field starts one column after the sum of the widths before it, so a changed width
 * moves all the fields behind it. The RecordLayout constants then join each table to the name its
 * record nodes get and, but for one, to a two-character type. The assertions at the end hold the
 * total widths fixed. Readers find a field by its name, so a renamed field has to be renamed in
 * the code that reads it too.
 */
#pragma once
// The fourteen record layouts of the FINRETORNO4 format, each one list of its fields (node name, width)
// in column order. The syntax, the mapping's input rows, the tests and the generators all read them here.
// Every field is text: its value is its columns without their trailing blanks.

#include "converters/common/syntax/record_layout.h"

namespace FINRETORNO4 {

using quorix::layout::FieldRow;

// "CABECERA" (type "01"): columns 1-1000.
inline constexpr FieldRow kCabeceraFields[] = {
    {u"tr", 2},         // 1-2
    {u"teg", 1},        // 3
    {u"cegd", 2},       // 4-5
    {u"cegblanc", 7},   // 6-12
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
    {u"nexp", 7},       // 137-143
    {u"nfinc", 7},      // 144-150
    {u"nbiin", 7},      // 151-157
    {u"ntit", 9},       // 158-166
    {u"blancab", 834},  // 167-1000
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
    {u"f1blanc", 8},     // 40-47
    {u"f2blanc", 8},     // 48-55
    {u"hblanc", 6},      // 56-61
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
    {u"fcaa", 4},        // 831-834
    {u"fcmm", 2},        // 835-836
    {u"fcdd", 2},        // 837-838
    {u"blancexp", 162},  // 839-1000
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
    {u"tegc", 4},        // 364-367
    {u"facaa", 4},       // 368-371
    {u"facmm", 2},       // 372-373
    {u"facdd", 2},       // 374-375
    {u"aeoa", 4},        // 376-379
    {u"blanc", 2},       // 380-381
    {u"reoa", 8},        // 382-389
    {u"cereoa", 3},      // 390-392
    {u"aeoec", 4},       // 393-396
    {u"reoec", 13},      // 397-409
    {u"cecoes", 3},      // 410-412
    {u"movb", 1},        // 413
    {u"srs", 10},        // 414-423
    {u"blfin", 577},     // 424-1000
};

// "COLA" (type "90"): columns 1-86. Only these columns of the trailer line are read.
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
    {u"tegc", 4},        // 108-111
    {u"facaa", 4},       // 112-115
    {u"facmm", 2},       // 116-117
    {u"facdd", 2},       // 118-119
    {u"aeoa", 4},        // 120-123
    {u"blanc", 2},       // 124-125
    {u"reoa", 8},        // 126-133
    {u"cereoa", 3},      // 134-136
    {u"aeoc", 4},        // 137-140
    {u"reoec", 13},      // 141-153
    {u"cecoes", 3},      // 154-156
    {u"blfin", 844},     // 157-1000
};

// "UNIDAD CONSTRUCTIVA" (type "13"): columns 1-994. Columns 995-1000 are not read.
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
    {u"tegc", 4},         // 335-338
    {u"facaa", 4},        // 339-342
    {u"facmm", 2},        // 343-344
    {u"facdd", 2},        // 345-346
    {u"aeoa", 4},         // 347-350
    {u"blanc", 2},        // 351-352
    {u"reoa", 8},         // 353-360
    {u"cereoa", 3},       // 361-363
    {u"aeoc", 4},         // 364-367
    {u"reoec", 13},       // 368-380
    {u"cecoes", 3},       // 381-383
    {u"cucm", 4},         // 384-387
    {u"blfin", 607},      // 388-994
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
    {u"aant", 4},        // 79-82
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
    {u"tegc", 4},        // 120-123
    {u"facaa", 4},       // 124-127
    {u"facmm", 2},       // 128-129
    {u"facdd", 2},       // 130-131
    {u"aeoa", 4},        // 132-135
    {u"blanc", 2},       // 136-137
    {u"reoa", 8},        // 138-145
    {u"cereoa", 3},      // 146-148
    {u"aeoec", 4},       // 149-152
    {u"reoec", 13},      // 153-165
    {u"cecoes", 3},      // 166-168
    {u"blfin", 832},     // 169-1000
};

// "REPARTO" (type "16"): columns 1-1000. Group extraction keeps columns 1-54 and moves `pctsrep` into
// PORCENTAJES REPARTO lines.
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
    {u"tegc", 4},       // 951-954
    {u"facaa", 4},      // 955-958
    {u"facmm", 2},      // 959-960
    {u"facdd", 2},      // 961-962
    {u"aeoa", 4},       // 963-966
    {u"blanc", 2},      // 967-968
    {u"reoa", 8},       // 969-976
    {u"cereoa", 3},     // 977-979
    {u"aeoec", 4},      // 980-983
    {u"reoec", 13},     // 984-996
    {u"cecoes", 3},     // 997-999
    {u"blfin", 1},      // 1000
};

// "PORCENTAJES REPARTO" (no record type): columns 1-59. One 59-column piece of a REPARTO line's
// `pctsrep`, on a line of its own.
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

// "CULTIVO" (type "17"): columns 1-1000.
inline constexpr FieldRow kCultivoFields[] = {
    {u"tr", 2},       // 1-2
    {u"aeaov", 4},    // 3-6
    {u"reaov", 13},   // 7-19
    {u"cecoe", 3},    // 20-22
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
    {u"vcat", 12},    // 115-126
    {u"cmr", 3},      // 127-129
    {u"tegc", 4},     // 130-133
    {u"facaa", 4},    // 134-137
    {u"facmm", 2},    // 138-139
    {u"facdd", 2},    // 140-141
    {u"aeoa", 4},     // 142-145
    {u"blanc", 2},    // 146-147
    {u"reoa", 8},     // 148-155
    {u"cereoa", 3},   // 156-158
    {u"aeoec", 4},    // 159-162
    {u"reoec", 13},   // 163-175
    {u"cecoes", 3},   // 176-178
    {u"blfin", 822},  // 179-1000
};

// "BIEN INMUEBLE" (type "15"): columns 1-1000.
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
    {u"cc1", 1},        // 49
    {u"cc2", 1},        // 50
    {u"nfbi", 8},       // 51-58
    {u"idayun", 15},    // 59-73
    {u"cp", 2},         // 74-75
    {u"crp", 3},        // 76-78
    {u"secc", 2},       // 79-80
    {u"nfinc (1)", 6},  // 81-86
    {u"nsubf", 6},      // 87-92
    {u"cpine", 2},      // 93-94
    {u"np", 25},        // 95-119
    {u"cmc2", 3},       // 120-122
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
    {u"aabi", 4},       // 372-375
    {u"avcbl", 4},      // 376-379
    {u"vcat", 12},      // 380-391
    {u"vcs", 12},       // 392-403
    {u"vcc", 12},       // 404-415
    {u"bl", 12},        // 416-427
    {u"uso", 1},        // 428
    {u"vcbe", 12},      // 429-440
    {u"clbe", 1},       // 441
    {u"seca", 10},      // 442-451
    {u"sfpc", 10},      // 452-461
    {u"cpt", 9},        // 462-470
    {u"imp", 12},       // 471-482
    {u"pvb", 1},        // 483
    {u"aibi", 4},       // 484-487
    {u"vcibi", 12},     // 488-499
    {u"atotal", 4},     // 500-503
    {u"aparc", 4},      // 504-507
    {u"ptvr", 2},       // 508-509
    {u"tegc", 4},       // 510-513
    {u"facaa", 4},      // 514-517
    {u"facmm", 2},      // 518-519
    {u"facdd", 2},      // 520-521
    {u"aeoa", 4},       // 522-525
    {u"blanc", 2},      // 526-527
    {u"reoa", 8},       // 528-535
    {u"cereoa", 3},     // 536-538
    {u"aeoec", 4},      // 539-542
    {u"reoec", 13},     // 543-555
    {u"cecoes", 3},     // 556-558
    {u"blfin", 442},    // 559-1000
};

// "SITUACION FINAL" (type "46"): columns 1-1000.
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
    {u"tegc", 4},     // 377-380
    {u"facaa", 4},    // 381-384
    {u"facmm", 2},    // 385-386
    {u"facdd", 2},    // 387-388
    {u"aeoa", 4},     // 389-392
    {u"blanc", 2},    // 393-394
    {u"reoa", 8},     // 395-402
    {u"cereoa", 3},   // 403-405
    {u"aeoec", 4},    // 406-409
    {u"reoec", 13},   // 410-422
    {u"cecoes", 3},   // 423-425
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
    {u"tegc", 4},     // 320-323
    {u"facaa", 4},    // 324-327
    {u"facmm", 2},    // 328-329
    {u"facdd", 2},    // 330-331
    {u"aeoa", 4},     // 332-335
    {u"blanc", 2},    // 336-337
    {u"reoa", 8},     // 338-345
    {u"cereoa", 3},   // 346-348
    {u"aeoec", 4},    // 349-352
    {u"reoec", 13},   // 353-365
    {u"cecoes", 3},   // 366-368
    {u"blfin", 632},  // 369-1000
};

// The tables are inline constexpr, so the program has one copy of each, and a layout may refer to
// its table for as long as the program runs. The first member is the name of the record's node, as
// in the shape CABECERA=01. The last is the type as narrow text; the tests still set `tr`
// themselves when they build a line. `blancab` fills the line from column 167 to the end.
inline constexpr quorix::layout::RecordLayout kCabecera{u"CABECERA", kCabeceraFields, "01"};
// A repeated name carries a number: `pl` is column 346 alone and `pl (1)` is columns 363-365. Both
// must stay distinct, because a lookup by name stops at the first match. If only `pl (1)` is set,
// to 02, it reads as "02" with its third column trimmed, while `pl` reads as one blank. A line cut
// at column 100 still gives 57 fields; `iadoa` gets columns 64-100 and the later ones are empty.
inline constexpr quorix::layout::RecordLayout kExpediente{u"EXPEDIENTE", kExpedienteFields, "41"};
// The run from `tegc` to `cecoes` takes 49 columns, here 364-412. The same eleven widths return in
// other records at other places: from 108 in SUELO, 335 in UNIDAD CONSTRUCTIVA, 120 in
// CONSTRUCCION and 130 in CULTIVO. Each table spells the run out for itself, so a change here does
// not reach the others. `blanco` (45-50) and `blanco (1)` (208-215) are two separate fields.
inline constexpr quorix::layout::RecordLayout kFinca{u"FINCA", kFincaFields, "11"};
// Apart from `tr` the field names are digits, so `41` in this record is a seven-column value and
// not a record type. The n-th of the twelve starts at column 3 + 7 * (n - 1): `15` is the sixth
// and starts at 3 + 35 = 38. They do not stand in numeric order, since `41` comes first and `11`
// second. Text after column 86 is not read, and a shorter line leaves the later fields empty.
inline constexpr quorix::layout::RecordLayout kCola{u"COLA", kColaFields, "90"};
// Lines get this layout by their place, after the FINCA line and before "@13#", whatever their
// `tr` says. A line of type 13 or 15 there is cut by these columns too. Mind the spelling of the
// names: columns 137-140 are `aeoc` here and in UNIDAD CONSTRUCTIVA, but the field before `reoec`
// is `aeoec` in FINCA and CONSTRUCCION. A name copied from another record may therefore not be
// found.
inline constexpr quorix::layout::RecordLayout kSuelo{u"SUELO", kSueloFields, "12"};
// The fields end at column 994 although the lines are 1000 wide; what stands in the last six
// columns gets no node. Three fields share a base name and are told apart by their suffix:
// `blanco` (49-50), `blanco (1)` (204-215) and `blanco (2)` (241-295). `cmc` and `cmc2` also
// differ, the first at 26-28 and the second at 78-80.
inline constexpr quorix::layout::RecordLayout kUnidadConstructiva{u"UNIDAD CONSTRUCTIVA",
                                                                  kUnidadConstructivaFields, "13"};
// The same name can mean other columns than in a neighbouring record. `cuc` is columns 55-58 here
// but 45-48 in UNIDAD CONSTRUCTIVA, and 45-48 is `noec` in this one. Code that reads by column
// must take the numbers from this table, not carry them over. The records come from the lines that
// start at "@14#".
inline constexpr quorix::layout::RecordLayout kConstruccion{u"CONSTRUCCION", kConstruccionFields, "14"};
// A line that group extraction has cut ends with `nrep` at column 54. It still gives all 27
// fields, with `pctsrep` and the thirteen after it empty, so values such as `irult` cannot be read
// from such a record. In the tree the record sits in a group that is also named REPARTO, and the
// PORCENTAJES REPARTO records follow it there; a search by name has to tell the two levels apart.
inline constexpr quorix::layout::RecordLayout kReparto{u"REPARTO", kRepartoFields, "16"};
// The one layout given without a type, as its lines have no `tr`; the first field is `car`, so a
// test shape shows these records by that value, for example PORCENTAJES REPARTO=PC01. Only the
// place of a line, after the REPARTO line in its group, makes it such a record. A piece shorter
// than 59 columns is accepted: "PC02" alone fills `car` and leaves the other twelve fields empty.
inline constexpr quorix::layout::RecordLayout kPorcentajesReparto{u"PORCENTAJES REPARTO",
                                                                  kPorcentajesRepartoFields};
// These records need their section: in a property without "@16#", a line of type 17 is cut as
// SITUACIÓN FINAL instead. Some names are shared with other records at another width or place.
// `denom` is 40 columns here, 68-107, and 60 in COMUNIDADES DE BIENES; `sup` has ten columns in
// both, but stands at 56-65 here and at 296-305 in FINCA.
inline constexpr quorix::layout::RecordLayout kCultivo{u"CULTIVO", kCultivoFields, "17"};
// With 84 fields this is the longest table. `nfinc (1)` has its suffix although the record has no
// plain `nfinc`; the suffix is part of the name, and a lookup without it finds nothing. In the
// same way `cmc` (26-28) and `cmc2` (120-122) are two fields. Each "@15#" starts a new property
// with one such record first, and lines that follow without another marker go to SITUACIÓN FINAL.
inline constexpr quorix::layout::RecordLayout kBienInmueble{u"BIEN INMUEBLE", kBienInmuebleFields, "15"};
// The node name has the accented Ó, written as an escape so that it does not depend on the
// encoding of the source file. A lookup or an expected shape must use the same letter; plain
// SITUACION FINAL would not match. Two names occur twice: `cmc` (26-28) with `cmc (1)` (158-160),
// and `pl` (273) with `pl (1)` (290-292).
inline constexpr quorix::layout::RecordLayout kSituacionFinal{u"SITUACI\u00D3N FINAL", kSituacionFinalFields,
                                                              "46"};
// `rcpc` takes columns 31-44 in one field of 14, where most other records have `pc1` and `pc2` of
// seven each. `blanco (1)` carries its suffix although there is no plain `blanco` here. The record
// has no run from `tegc` to `cecoes`: after `ac`, which ends at 319, `blfin` covers the rest, so
// those names cannot be read from it.
inline constexpr quorix::layout::RecordLayout kComunidadesDeBienes{u"COMUNIDADES DE BIENES",
                                                                   kComunidadesDeBienesFields, "47"};
// Up to column 319 the widths are those of COMUNIDADES DE BIENES, but many names differ: `nom` for
// `denom`, `nm` for `nmun`, `tvp` for `tv`, `nvp` for `nv`, `plant` for `pl (1)`, `pu` for `pt`
// and `cpos` for `dpos`. Code shared between the two records therefore needs a name list for each.
// From 320 on this one has the 49-column run that the other lacks.
inline constexpr quorix::layout::RecordLayout kRepresentante{u"REPRESENTANTE", kRepresentanteFields, "48"};

// The totals are checked when the file is compiled, so a width typed wrong stops the build instead
// of moving the later fields of each line. The sum cannot see two errors that cancel out, nor two
// fields that changed places; for those, compare the column comments in the table. Here `ntit`
// ends at 166, and 166 + 834 = 1000.
static_assert(quorix::layout::RecordWidth(kCabeceraFields) == 1000);
// A new field before `blancexp` must take its width from that filler: five columns more would
// leave 162 - 5 = 157.
static_assert(quorix::layout::RecordWidth(kExpedienteFields) == 1000);
// `srs` ends at 423, and the 577 columns of `blfin` complete the line.
static_assert(quorix::layout::RecordWidth(kFincaFields) == 1000);
// The trailer has no filler at its end, so a thirteenth counter of seven columns would raise this
// total to 93. The length passed for trailer lines in the tests is the same 86 and would have to
// follow.
static_assert(quorix::layout::RecordWidth(kColaFields) == 86);
// 156 columns up to `cecoes` and 844 of `blfin`.
static_assert(quorix::layout::RecordWidth(kSueloFields) == 1000);
// Differs from the 1000 of the other full lines because `blfin` is 607 wide and starts at 388: 387
// + 607 = 994.
static_assert(quorix::layout::RecordWidth(kUnidadConstructivaFields) == 994);
// 168 columns of named values and a `blfin` of 832.
static_assert(quorix::layout::RecordWidth(kConstruccionFields) == 1000);
// The sum covers the whole line, with the 882 columns of `pctsrep`, and not the 54 that remain
// after group extraction.
static_assert(quorix::layout::RecordWidth(kRepartoFields) == 1000);
// Equal to the width of one piece cut from `pctsrep`; the code that cuts the pieces has to agree
// with this number, or the fields of each piece would be read from shifted columns.
static_assert(quorix::layout::RecordWidth(kPorcentajesRepartoFields) == 59);
// 178 + 822, the second number being `blfin`.
static_assert(quorix::layout::RecordWidth(kCultivoFields) == 1000);
// With so many fields a slip is easy to miss by eye; 558 columns lead up to a `blfin` of 442.
static_assert(quorix::layout::RecordWidth(kBienInmuebleFields) == 1000);
// `cecoes` ends at 425, which leaves 575 for `blfin`.
static_assert(quorix::layout::RecordWidth(kSituacionFinalFields) == 1000);
// The widest `blfin` after those of SUELO, CONSTRUCCION and CULTIVO: 681 columns behind the 319
// that hold values.
static_assert(quorix::layout::RecordWidth(kComunidadesDeBienesFields) == 1000);
// 368 + 632; the 49 columns that this record has more than COMUNIDADES DE BIENES come off its
// filler, as 681 - 49 = 632.
static_assert(quorix::layout::RecordWidth(kRepresentanteFields) == 1000);

}  // namespace FINRETORNO4
