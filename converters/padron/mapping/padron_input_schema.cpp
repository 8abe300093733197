/*
 * Describes the PADRON4 input document as constant tables: one member row for each node or field,
 * and a named reference to each row. Rows and binder point at each other: a filled row carries the
 * binder's address, and the binder is built over the four tables. Mapping steps work with
 * MemberInfo references; the positions in kMembers matter to the references defined after it.
 * Field rows run in blocks, 7 to 22 for CABECERA, 23 to 119 for BIEN INMUEBLE, 120 to 170 for
 * TITULAR and 171 to 189 for COLA, so an inserted row moves all indexes after it.
 */
#include "converters/padron/mapping/padron_input_schema.h"

namespace padron::in {

namespace {
// Types: the document, the text of a field, and the integer type of the holder's `nf`.
constexpr int32_t kDocumentType = 0;
// Stands first in each member row except Root, and twice in the rows of the splits and records. It
// cannot tell one record from another; only the block a field sits in does that.
constexpr int32_t kGroupType = 1;
// Type of nearly all fields, numbers and dates included, so their text reaches the mapping
// unconverted and a bad digit shows up there as an exception.
constexpr int32_t kStringType = 2;
// Used by one row only, TITULAR's `nf`; the property's `nf` is a string.
constexpr int32_t kIntegerType = 3;

// Declared ahead of their definitions because kBinder takes all four tables while their rows take
// the address of kBinder, so one side has to be named first. The unnamed namespace keeps
// declaration and definition local to this translation unit.
extern const quorix::NamespaceInfo kNamespaces[];
extern const quorix::TypeInfo kTypes[];
extern const quorix::MemberInfo kMembers[];
extern const quorix::FacetInfo kFacets[];
}  // namespace

// constinit makes the compiler reject this line unless it can be initialised before any dynamic
// initialisation runs. Other statics may then use the schema without depending on the order in
// which source files are initialised.
constinit const quorix::SchemaBinder kBinder{kNamespaces, kTypes, kMembers, kFacets};

namespace {
// The 0 and 4 match the four filled rows of kTypes, so adding a type means raising the count. An
// empty row ends this table, as it does the others.
constinit const quorix::NamespaceInfo kNamespaces[] = {{&kBinder, u"", u"", 0, 4}, {}};
// Row position is the type's number: kDocumentType 0 is PADRON4, kStringType 2 is string and
// kIntegerType 3 is integer, so rows and constants must move together. string preserves
// whitespace, in keeping with a mapping that writes a blank `ceg` as nine blanks; integer
// collapses it, so blanks around the digits do not count.
constinit const quorix::TypeInfo kTypes[] = {
    {&kBinder, 0, u"PADRON4", quorix::kNoIndex, 0, 1},
    {&kBinder, 0, u"", quorix::kNoIndex, 0, 0},
    {&kBinder, 0, u"string", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespacePreserve},
    {&kBinder, 0, u"integer", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceCollapse},
    {},
};
// No type here has facets. The table is the empty closing row alone, and still has to exist
// because the binder takes it.
constinit const quorix::FacetInfo kFacets[] = {{}};
}  // namespace

namespace {
// The trailing number on each row is its index and must agree with the reference defined for it
// below. Names repeat between blocks, `tr` in four of them and `nf` in two, so a name is unique
// only within its block. Inside the BIEN INMUEBLE block a suffix does that work: `cvp` is row 40
// and `cvp (1)` row 91. The literal spelling matters: the steps ask for `cm (1)` with its space
// and brackets, not for the identifier cm_1.
constinit const quorix::MemberInfo kMembers[] = {
    {&kBinder, u"", u"Root", kDocumentType, kGroupType},         // 0
    {&kBinder, u"", u"Split once", kGroupType, kGroupType},      // 1
    {&kBinder, u"", u"Repeated split", kGroupType, kGroupType},  // 2
    {&kBinder, u"", u"CABECERA", kGroupType, kGroupType},        // 3
    {&kBinder, u"", u"BIEN INMUEBLE", kGroupType, kGroupType},   // 4
    {&kBinder, u"", u"TITULAR", kGroupType, kGroupType},         // 5
    {&kBinder, u"", u"COLA", kGroupType, kGroupType},            // 6
    {&kBinder, u"", u"tr", kGroupType, kStringType},             // 7
    {&kBinder, u"", u"teg", kGroupType, kStringType},            // 8
    {&kBinder, u"", u"ceg", kGroupType, kStringType},            // 9
    {&kBinder, u"", u"ngc", kGroupType, kStringType},            // 10
    {&kBinder, u"", u"fgfa", kGroupType, kStringType},           // 11
    {&kBinder, u"", u"fgfm", kGroupType, kStringType},           // 12
    {&kBinder, u"", u"fgfd", kGroupType, kStringType},           // 13
    {&kBinder, u"", u"hgfh", kGroupType, kStringType},           // 14
    {&kBinder, u"", u"hgfm", kGroupType, kStringType},           // 15
    {&kBinder, u"", u"hgfs", kGroupType, kStringType},           // 16
    {&kBinder, u"", u"tfi", kGroupType, kStringType},            // 17
    {&kBinder, u"", u"dcf", kGroupType, kStringType},            // 18
    {&kBinder, u"", u"nfi", kGroupType, kStringType},            // 19
    {&kBinder, u"", u"ced", kGroupType, kStringType},            // 20
    {&kBinder, u"", u"ep", kGroupType, kStringType},             // 21
    {&kBinder, u"", u"com", kGroupType, kStringType},            // 22
    {&kBinder, u"", u"tr", kGroupType, kStringType},             // 23
    {&kBinder, u"", u"cd", kGroupType, kStringType},             // 24
    {&kBinder, u"", u"cm", kGroupType, kStringType},             // 25
    {&kBinder, u"", u"cbi", kGroupType, kStringType},            // 26
    {&kBinder, u"", u"pc1", kGroupType, kStringType},            // 27
    {&kBinder, u"", u"pc2", kGroupType, kStringType},            // 28
    {&kBinder, u"", u"car", kGroupType, kStringType},            // 29
    {&kBinder, u"", u"dc1", kGroupType, kStringType},            // 30
    {&kBinder, u"", u"dc 2", kGroupType, kStringType},           // 31
    {&kBinder, u"", u"nf", kGroupType, kStringType},             // 32
    {&kBinder, u"", u"iia", kGroupType, kStringType},            // 33
    {&kBinder, u"", u"cp", kGroupType, kStringType},             // 34
    {&kBinder, u"", u"np", kGroupType, kStringType},             // 35
    {&kBinder, u"", u"cm (1)", kGroupType, kStringType},         // 36
    {&kBinder, u"", u"cmi", kGroupType, kStringType},            // 37
    {&kBinder, u"", u"nm", kGroupType, kStringType},             // 38
    {&kBinder, u"", u"nem", kGroupType, kStringType},            // 39
    {&kBinder, u"", u"cvp", kGroupType, kStringType},            // 40
    {&kBinder, u"", u"tvp", kGroupType, kStringType},            // 41
    {&kBinder, u"", u"nvp", kGroupType, kStringType},            // 42
    {&kBinder, u"", u"pnp", kGroupType, kStringType},            // 43
    {&kBinder, u"", u"pl", kGroupType, kStringType},             // 44
    {&kBinder, u"", u"snp", kGroupType, kStringType},            // 45
    {&kBinder, u"", u"sl", kGroupType, kStringType},             // 46
    {&kBinder, u"", u"km", kGroupType, kStringType},             // 47
    {&kBinder, u"", u"bq", kGroupType, kStringType},             // 48
    {&kBinder, u"", u"es", kGroupType, kStringType},             // 49
    {&kBinder, u"", u"pla", kGroupType, kStringType},            // 50
    {&kBinder, u"", u"pu", kGroupType, kStringType},             // 51
    {&kBinder, u"", u"dne", kGroupType, kStringType},            // 52
    {&kBinder, u"", u"cpos", kGroupType, kStringType},           // 53
    {&kBinder, u"", u"dm", kGroupType, kStringType},             // 54
    {&kBinder, u"", u"cmo", kGroupType, kStringType},            // 55
    {&kBinder, u"", u"czc", kGroupType, kStringType},            // 56
    {&kBinder, u"", u"cpol", kGroupType, kStringType},           // 57
    {&kBinder, u"", u"cp (1)", kGroupType, kStringType},         // 58
    {&kBinder, u"", u"npar", kGroupType, kStringType},           // 59
    {&kBinder, u"", u"epc", kGroupType, kStringType},            // 60
    {&kBinder, u"", u"vcat", kGroupType, kStringType},           // 61
    {&kBinder, u"", u"vcsu", kGroupType, kStringType},           // 62
    {&kBinder, u"", u"vcc", kGroupType, kStringType},            // 63
    {&kBinder, u"", u"bl", kGroupType, kStringType},             // 64
    {&kBinder, u"", u"uso", kGroupType, kStringType},            // 65
    {&kBinder, u"", u"imp", kGroupType, kStringType},            // 66
    {&kBinder, u"", u"cb", kGroupType, kStringType},             // 67
    {&kBinder, u"", u"sup", kGroupType, kStringType},            // 68
    {&kBinder, u"", u"sups", kGroupType, kStringType},           // 69
    {&kBinder, u"", u"cpr", kGroupType, kStringType},            // 70
    {&kBinder, u"", u"ivb", kGroupType, kStringType},            // 71
    {&kBinder, u"", u"cpvb", kGroupType, kStringType},           // 72
    {&kBinder, u"", u"eeibi", kGroupType, kStringType},          // 73
    {&kBinder, u"", u"vceei", kGroupType, kStringType},          // 74
    {&kBinder, u"", u"ert", kGroupType, kStringType},            // 75
    {&kBinder, u"", u"erp", kGroupType, kStringType},            // 76
    {&kBinder, u"", u"per", kGroupType, kStringType},            // 77
    {&kBinder, u"", u"cder", kGroupType, kStringType},           // 78
    {&kBinder, u"", u"ntit", kGroupType, kStringType},           // 79
    {&kBinder, u"", u"tt", kGroupType, kStringType},             // 80
    {&kBinder, u"", u"ct", kGroupType, kStringType},             // 81
    {&kBinder, u"", u"nif", kGroupType, kStringType},            // 82
    {&kBinder, u"", u"nom", kGroupType, kStringType},            // 83
    {&kBinder, u"", u"cii", kGroupType, kStringType},            // 84
    {&kBinder, u"", u"cprov", kGroupType, kStringType},          // 85
    {&kBinder, u"", u"npro", kGroupType, kStringType},           // 86
    {&kBinder, u"", u"cmc", kGroupType, kStringType},            // 87
    {&kBinder, u"", u"cmine", kGroupType, kStringType},          // 88
    {&kBinder, u"", u"nmun", kGroupType, kStringType},           // 89
    {&kBinder, u"", u"nem 2", kGroupType, kStringType},          // 90
    {&kBinder, u"", u"cvp (1)", kGroupType, kStringType},        // 91
    {&kBinder, u"", u"tv", kGroupType, kStringType},             // 92
    {&kBinder, u"", u"nv", kGroupType, kStringType},             // 93
    {&kBinder, u"", u"pnp (1)", kGroupType, kStringType},        // 94
    {&kBinder, u"", u"pl (1)", kGroupType, kStringType},         // 95
    {&kBinder, u"", u"snp (1)", kGroupType, kStringType},        // 96
    {&kBinder, u"", u"sl (1)", kGroupType, kStringType},         // 97
    {&kBinder, u"", u"km (1)", kGroupType, kStringType},         // 98
    {&kBinder, u"", u"bq (1)", kGroupType, kStringType},         // 99
    {&kBinder, u"", u"es (1)", kGroupType, kStringType},         // 100
    {&kBinder, u"", u"plan", kGroupType, kStringType},           // 101
    {&kBinder, u"", u"pu (1)", kGroupType, kStringType},         // 102
    {&kBinder, u"", u"dne (1)", kGroupType, kStringType},        // 103
    {&kBinder, u"", u"cpos (1)", kGroupType, kStringType},       // 104
    {&kBinder, u"", u"acorr", kGroupType, kStringType},          // 105
    {&kBinder, u"", u"nifc", kGroupType, kStringType},           // 106
    {&kBinder, u"", u"nom (1)", kGroupType, kStringType},        // 107
    {&kBinder, u"", u"cac", kGroupType, kStringType},            // 108
    {&kBinder, u"", u"tex", kGroupType, kStringType},            // 109
    {&kBinder, u"", u"faa", kGroupType, kStringType},            // 110
    {&kBinder, u"", u"fam", kGroupType, kStringType},            // 111
    {&kBinder, u"", u"fad", kGroupType, kStringType},            // 112
    {&kBinder, u"", u"eexp", kGroupType, kStringType},           // 113
    {&kBinder, u"", u"blanco", kGroupType, kStringType},         // 114
    {&kBinder, u"", u"rexp", kGroupType, kStringType},           // 115
    {&kBinder, u"", u"ero", kGroupType, kStringType},            // 116
    {&kBinder, u"", u"eeo", kGroupType, kStringType},            // 117
    {&kBinder, u"", u"reo", kGroupType, kStringType},            // 118
    {&kBinder, u"", u"eoe", kGroupType, kStringType},            // 119
    {&kBinder, u"", u"tr", kGroupType, kStringType},             // 120
    {&kBinder, u"", u"cd", kGroupType, kStringType},             // 121
    {&kBinder, u"", u"cm", kGroupType, kStringType},             // 122
    {&kBinder, u"", u"cbi", kGroupType, kStringType},            // 123
    {&kBinder, u"", u"pc1", kGroupType, kStringType},            // 124
    {&kBinder, u"", u"pc2", kGroupType, kStringType},            // 125
    {&kBinder, u"", u"car", kGroupType, kStringType},            // 126
    {&kBinder, u"", u"dc1", kGroupType, kStringType},            // 127
    {&kBinder, u"", u"dc2", kGroupType, kStringType},            // 128
    {&kBinder, u"", u"nf", kGroupType, kIntegerType},            // 129
    {&kBinder, u"", u"iia", kGroupType, kStringType},            // 130
    {&kBinder, u"", u"cder", kGroupType, kStringType},           // 131
    {&kBinder, u"", u"pct", kGroupType, kStringType},            // 132
    {&kBinder, u"", u"nif", kGroupType, kStringType},            // 133
    {&kBinder, u"", u"nom", kGroupType, kStringType},            // 134
    {&kBinder, u"", u"cii", kGroupType, kStringType},            // 135
    {&kBinder, u"", u"cp", kGroupType, kStringType},             // 136
    {&kBinder, u"", u"np", kGroupType, kStringType},             // 137
    {&kBinder, u"", u"cmc", kGroupType, kStringType},            // 138
    {&kBinder, u"", u"cmi", kGroupType, kStringType},            // 139
    {&kBinder, u"", u"nm", kGroupType, kStringType},             // 140
    {&kBinder, u"", u"nem", kGroupType, kStringType},            // 141
    {&kBinder, u"", u"cvp", kGroupType, kStringType},            // 142
    {&kBinder, u"", u"tvp", kGroupType, kStringType},            // 143
    {&kBinder, u"", u"nvp", kGroupType, kStringType},            // 144
    {&kBinder, u"", u"pnp", kGroupType, kStringType},            // 145
    {&kBinder, u"", u"pl", kGroupType, kStringType},             // 146
    {&kBinder, u"", u"snp", kGroupType, kStringType},            // 147
    {&kBinder, u"", u"sl", kGroupType, kStringType},             // 148
    {&kBinder, u"", u"km", kGroupType, kStringType},             // 149
    {&kBinder, u"", u"bq", kGroupType, kStringType},             // 150
    {&kBinder, u"", u"es", kGroupType, kStringType},             // 151
    {&kBinder, u"", u"pt", kGroupType, kStringType},             // 152
    {&kBinder, u"", u"pu", kGroupType, kStringType},             // 153
    {&kBinder, u"", u"dne", kGroupType, kStringType},            // 154
    {&kBinder, u"", u"cpos", kGroupType, kStringType},           // 155
    {&kBinder, u"", u"ac", kGroupType, kStringType},             // 156
    {&kBinder, u"", u"nifcb", kGroupType, kStringType},          // 157
    {&kBinder, u"", u"nomcb", kGroupType, kStringType},          // 158
    {&kBinder, u"", u"texp", kGroupType, kStringType},           // 159
    {&kBinder, u"", u"faja", kGroupType, kStringType},           // 160
    {&kBinder, u"", u"fajm", kGroupType, kStringType},           // 161
    {&kBinder, u"", u"fajd", kGroupType, kStringType},           // 162
    {&kBinder, u"", u"eeja", kGroupType, kStringType},           // 163
    {&kBinder, u"", u"bc", kGroupType, kStringType},             // 164
    {&kBinder, u"", u"rej", kGroupType, kStringType},            // 165
    {&kBinder, u"", u"ero", kGroupType, kStringType},            // 166
    {&kBinder, u"", u"eejec", kGroupType, kStringType},          // 167
    {&kBinder, u"", u"rejec", kGroupType, kStringType},          // 168
    {&kBinder, u"", u"cec", kGroupType, kStringType},            // 169
    {&kBinder, u"", u"epc", kGroupType, kStringType},            // 170
    {&kBinder, u"", u"tr", kGroupType, kStringType},             // 171
    {&kBinder, u"", u"nbiu", kGroupType, kStringType},           // 172
    {&kBinder, u"", u"ntu", kGroupType, kStringType},            // 173
    {&kBinder, u"", u"nbir", kGroupType, kStringType},           // 174
    {&kBinder, u"", u"ntru", kGroupType, kStringType},           // 175
    {&kBinder, u"", u"nbibice", kGroupType, kStringType},        // 176
    {&kBinder, u"", u"ntitbices", kGroupType, kStringType},      // 177
    {&kBinder, u"", u"vcur", kGroupType, kStringType},           // 178
    {&kBinder, u"", u"vcsur", kGroupType, kStringType},          // 179
    {&kBinder, u"", u"vccur", kGroupType, kStringType},          // 180
    {&kBinder, u"", u"blt", kGroupType, kStringType},            // 181
    {&kBinder, u"", u"vctru", kGroupType, kStringType},          // 182
    {&kBinder, u"", u"vctsru", kGroupType, kStringType},         // 183
    {&kBinder, u"", u"vctcru", kGroupType, kStringType},         // 184
    {&kBinder, u"", u"bltru", kGroupType, kStringType},          // 185
    {&kBinder, u"", u"vcbices", kGroupType, kStringType},        // 186
    {&kBinder, u"", u"vcatsbices", kGroupType, kStringType},     // 187
    {&kBinder, u"", u"vccbices", kGroupType, kStringType},       // 188
    {&kBinder, u"", u"blbices", kGroupType, kStringType},        // 189
    {},
};
}  // namespace

// The named rows.
const quorix::MemberInfo& Root = kMembers[0];
// These references are bound to elements of a constant table, so they too are set before any
// dynamic initialisation and another static may use them. Their place in this list has no effect;
// only the index does.
const quorix::MemberInfo& SplitOnce = kMembers[1];
const quorix::MemberInfo& RepeatedSplit = kMembers[2];
// Record rows 3 to 6 come in the order CABECERA, BIEN INMUEBLE, TITULAR, COLA, the same order as
// the field blocks that follow.
const quorix::MemberInfo& CABECERA = kMembers[3];
// The row's name has a space where the identifier has an underscore. Record labels such as "54 -
// TITULAR" are separate literals handed to RecordIterator, so renaming a row does not change them.
const quorix::MemberInfo& BIEN_INMUEBLE = kMembers[4];
const quorix::MemberInfo& TITULAR = kMembers[5];
const quorix::MemberInfo& COLA = kMembers[6];
// Header fields, rows 7 to 22, follow their columns on the line: `teg` at 3, `ceg` at 4, `ngc` at
// 13, up to `com` at 125. A qualified name can only be defined here if it is already declared in
// that scope, so a new field needs its declaration as well as its row.
const quorix::MemberInfo& cab::tr = kMembers[7];
const quorix::MemberInfo& cab::teg = kMembers[8];
const quorix::MemberInfo& cab::ceg = kMembers[9];
const quorix::MemberInfo& cab::ngc = kMembers[10];
// Three rows make one date: `fgfa` 2009, `fgfm` 03 and `fgfd` 18 become 2009-03-18, and a blank or
// zero year gives 0001-01-01.
const quorix::MemberInfo& cab::fgfa = kMembers[11];
const quorix::MemberInfo& cab::fgfm = kMembers[12];
const quorix::MemberInfo& cab::fgfd = kMembers[13];
const quorix::MemberInfo& cab::hgfh = kMembers[14];
const quorix::MemberInfo& cab::hgfm = kMembers[15];
const quorix::MemberInfo& cab::hgfs = kMembers[16];
const quorix::MemberInfo& cab::tfi = kMembers[17];
const quorix::MemberInfo& cab::dcf = kMembers[18];
const quorix::MemberInfo& cab::nfi = kMembers[19];
const quorix::MemberInfo& cab::ced = kMembers[20];
const quorix::MemberInfo& cab::ep = kMembers[21];
const quorix::MemberInfo& cab::com = kMembers[22];
// Property fields fill 97 rows, 23 to 119. Names such as `tr`, `cd`, `cm` and `cbi` appear again
// from row 120 for TITULAR; taking one from the wrong block still compiles, since both are plain
// MemberInfo references.
const quorix::MemberInfo& bi::tr = kMembers[23];
const quorix::MemberInfo& bi::cd = kMembers[24];
const quorix::MemberInfo& bi::cm = kMembers[25];
const quorix::MemberInfo& bi::cbi = kMembers[26];
const quorix::MemberInfo& bi::pc1 = kMembers[27];
const quorix::MemberInfo& bi::pc2 = kMembers[28];
const quorix::MemberInfo& bi::car = kMembers[29];
const quorix::MemberInfo& bi::dc1 = kMembers[30];
// The literal name is `dc 2` with a space, hence the underscore; TITULAR's counterpart is `dc2`
// without one. A lookup by literal has to use the spelling of its own record.
const quorix::MemberInfo& bi::dc_2 = kMembers[31];
// A string here, so conversion happens in the mapping: 00000000 leaves out `idad`, 00012345 is
// written with its zeros, and ABC throws.
const quorix::MemberInfo& bi::nf = kMembers[32];
const quorix::MemberInfo& bi::iia = kMembers[33];
const quorix::MemberInfo& bi::cp = kMembers[34];
const quorix::MemberInfo& bi::np = kMembers[35];
// Three similar names, three rows: `cm` is 25, `cm (1)` is 36 and `cmi` is 37. In `dt`, `cm (1)`
// is written as `cmc`, and `cmi` as `cm` inside `loine`.
const quorix::MemberInfo& bi::cm_1 = kMembers[36];
const quorix::MemberInfo& bi::cmi = kMembers[37];
const quorix::MemberInfo& bi::nm = kMembers[38];
const quorix::MemberInfo& bi::nem = kMembers[39];
// `cvp`, `tvp` and `nvp`, rows 40 to 42, decide together whether `locs` holds `lous` or `lors`.
const quorix::MemberInfo& bi::cvp = kMembers[40];
const quorix::MemberInfo& bi::tvp = kMembers[41];
const quorix::MemberInfo& bi::nvp = kMembers[42];
const quorix::MemberInfo& bi::pnp = kMembers[43];
const quorix::MemberInfo& bi::pl = kMembers[44];
const quorix::MemberInfo& bi::snp = kMembers[45];
const quorix::MemberInfo& bi::sl = kMembers[46];
const quorix::MemberInfo& bi::km = kMembers[47];
const quorix::MemberInfo& bi::bq = kMembers[48];
const quorix::MemberInfo& bi::es = kMembers[49];
// Feeds the output element `pt`; TITULAR's row 152 is itself named `pt`.
const quorix::MemberInfo& bi::pla = kMembers[50];
const quorix::MemberInfo& bi::pu = kMembers[51];
const quorix::MemberInfo& bi::dne = kMembers[52];
const quorix::MemberInfo& bi::cpos = kMembers[53];
const quorix::MemberInfo& bi::dm = kMembers[54];
const quorix::MemberInfo& bi::cmo = kMembers[55];
const quorix::MemberInfo& bi::czc = kMembers[56];
// Read for two purposes: as the test for `lorus` inside `lous`, where 000 leaves the block out,
// and as the value of `cpo`, where 028 keeps its leading zero. In `lors` it decides nothing, and
// 000 is written as it stands.
const quorix::MemberInfo& bi::cpol = kMembers[57];
// Not the `cp` of row 34, which goes to `loine`; this one becomes `cpa`, with 0 for a blank field.
const quorix::MemberInfo& bi::cp_1 = kMembers[58];
const quorix::MemberInfo& bi::npar = kMembers[59];
// Written to `avc` as a year, 0000 when blank. TITULAR has its own `epc` at row 170, written as
// `eep`.
const quorix::MemberInfo& bi::epc = kMembers[60];
const quorix::MemberInfo& bi::vcat = kMembers[61];
const quorix::MemberInfo& bi::vcsu = kMembers[62];
const quorix::MemberInfo& bi::vcc = kMembers[63];
const quorix::MemberInfo& bi::bl = kMembers[64];
const quorix::MemberInfo& bi::uso = kMembers[65];
const quorix::MemberInfo& bi::imp = kMembers[66];
// A blank or zero code here leaves out `bru`; the amount in `imp` does not count for that.
const quorix::MemberInfo& bi::cb = kMembers[67];
const quorix::MemberInfo& bi::sup = kMembers[68];
const quorix::MemberInfo& bi::sups = kMembers[69];
const quorix::MemberInfo& bi::cpr = kMembers[70];
// Rows 71 to 77 feed `dcbl`, and this first one is its gate: with zeros here, a filled `vceei` or
// `per` is not written.
const quorix::MemberInfo& bi::ivb = kMembers[71];
const quorix::MemberInfo& bi::cpvb = kMembers[72];
const quorix::MemberInfo& bi::eeibi = kMembers[73];
const quorix::MemberInfo& bi::vceei = kMembers[74];
const quorix::MemberInfo& bi::ert = kMembers[75];
const quorix::MemberInfo& bi::erp = kMembers[76];
const quorix::MemberInfo& bi::per = kMembers[77];
const quorix::MemberInfo& bi::cder = kMembers[78];
const quorix::MemberInfo& bi::ntit = kMembers[79];
const quorix::MemberInfo& bi::tt = kMembers[80];
const quorix::MemberInfo& bi::ct = kMembers[81];
const quorix::MemberInfo& bi::nif = kMembers[82];
const quorix::MemberInfo& bi::nom = kMembers[83];
const quorix::MemberInfo& bi::cii = kMembers[84];
const quorix::MemberInfo& bi::cprov = kMembers[85];
const quorix::MemberInfo& bi::npro = kMembers[86];
const quorix::MemberInfo& bi::cmc = kMembers[87];
const quorix::MemberInfo& bi::cmine = kMembers[88];
const quorix::MemberInfo& bi::nmun = kMembers[89];
// From here to row 107, a name that already occurs earlier in the block carries a mark of its own,
// a 2 or a bracketed 1: `pnp (1)` is row 94 beside `pnp` at 43. The identifiers end in _2 or _1
// accordingly.
const quorix::MemberInfo& bi::nem_2 = kMembers[90];
const quorix::MemberInfo& bi::cvp_1 = kMembers[91];
const quorix::MemberInfo& bi::tv = kMembers[92];
const quorix::MemberInfo& bi::nv = kMembers[93];
const quorix::MemberInfo& bi::pnp_1 = kMembers[94];
const quorix::MemberInfo& bi::pl_1 = kMembers[95];
const quorix::MemberInfo& bi::snp_1 = kMembers[96];
const quorix::MemberInfo& bi::sl_1 = kMembers[97];
const quorix::MemberInfo& bi::km_1 = kMembers[98];
const quorix::MemberInfo& bi::bq_1 = kMembers[99];
const quorix::MemberInfo& bi::es_1 = kMembers[100];
const quorix::MemberInfo& bi::plan = kMembers[101];
const quorix::MemberInfo& bi::pu_1 = kMembers[102];
const quorix::MemberInfo& bi::dne_1 = kMembers[103];
const quorix::MemberInfo& bi::cpos_1 = kMembers[104];
const quorix::MemberInfo& bi::acorr = kMembers[105];
const quorix::MemberInfo& bi::nifc = kMembers[106];
const quorix::MemberInfo& bi::nom_1 = kMembers[107];
// Rows 108 to 119 belong to the property's `exp`, and apart from `blanco` its steps read them in
// this order.
const quorix::MemberInfo& bi::cac = kMembers[108];
const quorix::MemberInfo& bi::tex = kMembers[109];
const quorix::MemberInfo& bi::faa = kMembers[110];
const quorix::MemberInfo& bi::fam = kMembers[111];
const quorix::MemberInfo& bi::fad = kMembers[112];
const quorix::MemberInfo& bi::eexp = kMembers[113];
// Holds place 114 between `eexp` and `rexp`: without it, each index from 115 to 189 would have to
// drop by one.
const quorix::MemberInfo& bi::blanco = kMembers[114];
const quorix::MemberInfo& bi::rexp = kMembers[115];
const quorix::MemberInfo& bi::ero = kMembers[116];
const quorix::MemberInfo& bi::eeo = kMembers[117];
const quorix::MemberInfo& bi::reo = kMembers[118];
const quorix::MemberInfo& bi::eoe = kMembers[119];
// Holder fields, 51 rows from 120 to 170. Each `sft` is mapped with one TITULAR record as input,
// so these references name the field while the walk chooses the record.
const quorix::MemberInfo& tit::tr = kMembers[120];
const quorix::MemberInfo& tit::cd = kMembers[121];
const quorix::MemberInfo& tit::cm = kMembers[122];
const quorix::MemberInfo& tit::cbi = kMembers[123];
const quorix::MemberInfo& tit::pc1 = kMembers[124];
const quorix::MemberInfo& tit::pc2 = kMembers[125];
const quorix::MemberInfo& tit::car = kMembers[126];
const quorix::MemberInfo& tit::dc1 = kMembers[127];
const quorix::MemberInfo& tit::dc2 = kMembers[128];
const quorix::MemberInfo& tit::nf = kMembers[129];
const quorix::MemberInfo& tit::iia = kMembers[130];
const quorix::MemberInfo& tit::cder = kMembers[131];
// Cut 3 and 2 into whole and decimal part, with 000,00 as its default. Its step uses the kAlways
// variant, where `km` in `lous` uses kNotDefault.
const quorix::MemberInfo& tit::pct = kMembers[132];
const quorix::MemberInfo& tit::nif = kMembers[133];
const quorix::MemberInfo& tit::nom = kMembers[134];
const quorix::MemberInfo& tit::cii = kMembers[135];
const quorix::MemberInfo& tit::cp = kMembers[136];
const quorix::MemberInfo& tit::np = kMembers[137];
const quorix::MemberInfo& tit::cmc = kMembers[138];
const quorix::MemberInfo& tit::cmi = kMembers[139];
const quorix::MemberInfo& tit::nm = kMembers[140];
const quorix::MemberInfo& tit::nem = kMembers[141];
const quorix::MemberInfo& tit::cvp = kMembers[142];
const quorix::MemberInfo& tit::tvp = kMembers[143];
const quorix::MemberInfo& tit::nvp = kMembers[144];
const quorix::MemberInfo& tit::pnp = kMembers[145];
const quorix::MemberInfo& tit::pl = kMembers[146];
const quorix::MemberInfo& tit::snp = kMembers[147];
const quorix::MemberInfo& tit::sl = kMembers[148];
const quorix::MemberInfo& tit::km = kMembers[149];
const quorix::MemberInfo& tit::bq = kMembers[150];
const quorix::MemberInfo& tit::es = kMembers[151];
const quorix::MemberInfo& tit::pt = kMembers[152];
const quorix::MemberInfo& tit::pu = kMembers[153];
const quorix::MemberInfo& tit::dne = kMembers[154];
const quorix::MemberInfo& tit::cpos = kMembers[155];
const quorix::MemberInfo& tit::ac = kMembers[156];
// Needed together with `nomcb`: if either is blank, `idcbf` is left out as a whole.
const quorix::MemberInfo& tit::nifcb = kMembers[157];
const quorix::MemberInfo& tit::nomcb = kMembers[158];
const quorix::MemberInfo& tit::texp = kMembers[159];
const quorix::MemberInfo& tit::faja = kMembers[160];
const quorix::MemberInfo& tit::fajm = kMembers[161];
const quorix::MemberInfo& tit::fajd = kMembers[162];
// Year that switches `expg` on for a holder, as `eexp` does for a property. ExpgBlock gets its
// rows from the caller, so the block these references come from decides which record's fields are
// read.
const quorix::MemberInfo& tit::eeja = kMembers[163];
const quorix::MemberInfo& tit::bc = kMembers[164];
const quorix::MemberInfo& tit::rej = kMembers[165];
const quorix::MemberInfo& tit::ero = kMembers[166];
const quorix::MemberInfo& tit::eejec = kMembers[167];
const quorix::MemberInfo& tit::rejec = kMembers[168];
const quorix::MemberInfo& tit::cec = kMembers[169];
const quorix::MemberInfo& tit::epc = kMembers[170];
const quorix::MemberInfo& cola::tr = kMembers[171];
// Rows 172 to 177 are the counts at columns 3, 10, 17, 24, 31 and 38, seven apart: `ntitbices`,
// row 177, is at 3 + 7 x 5 = 38. The two sums alternate, so `cubi` takes rows 172, 174 and 176,
// and `cutit` takes 173, 175 and 177.
const quorix::MemberInfo& cola::nbiu = kMembers[172];
const quorix::MemberInfo& cola::ntu = kMembers[173];
const quorix::MemberInfo& cola::nbir = kMembers[174];
const quorix::MemberInfo& cola::ntru = kMembers[175];
const quorix::MemberInfo& cola::nbibice = kMembers[176];
const quorix::MemberInfo& cola::ntitbices = kMembers[177];
// The twelve rows from here to 189 are not read by `cabecera`, which takes its trailer values from
// rows 172 to 177.
const quorix::MemberInfo& cola::vcur = kMembers[178];
const quorix::MemberInfo& cola::vcsur = kMembers[179];
const quorix::MemberInfo& cola::vccur = kMembers[180];
const quorix::MemberInfo& cola::blt = kMembers[181];
const quorix::MemberInfo& cola::vctru = kMembers[182];
const quorix::MemberInfo& cola::vctsru = kMembers[183];
const quorix::MemberInfo& cola::vctcru = kMembers[184];
const quorix::MemberInfo& cola::bltru = kMembers[185];
const quorix::MemberInfo& cola::vcbices = kMembers[186];
const quorix::MemberInfo& cola::vcatsbices = kMembers[187];
const quorix::MemberInfo& cola::vccbices = kMembers[188];
// Last filled row. A field appended after it takes index 190, in front of the empty closing row,
// and shifts nothing.
const quorix::MemberInfo& cola::blbices = kMembers[189];

}  // namespace padron::in
