/*
 * Holds the constant schema tables for the XML elements of the output, and a handle for each
 * element. A handle joins two rows of one member table: the row with the element's name and, for
 * an element with text, a content row that leads to the text's type. That type row carries the
 * whitespace rule and the formatter. The binder ties the four tables together, and their rows
 * point back to it. Rows refer to one another by position, so the order of rows, the type
 * constants and the indices in the handles must change together.
 */
#include "converters/padron/mapping/padron_output_schema.h"

#include "converters/padron/settings.h"
#include "runtime/values/formatters.h"

namespace padron::out {

namespace {
// Namespace row 0 and the named element rows both take the URI from here, so they cannot drift
// apart when the setting changes.
constexpr std::u16string_view kUri = padron_settings::kNamespaceUri;

// Types: the complex types of the group elements (one row stands for all: nothing reads them), the
// string text types, and the typed texts.
constexpr int32_t kComplexType = 0;
// These values are row positions in kTypes, not codes of their own: kStringType is 1 because the
// string row is the second one there. Moving a type row without changing its constant still
// compiles, but gives texts the wrong formatter.
constexpr int32_t kStringType = 1;
constexpr int32_t kDateType = 2;
// Leads to the XML time formatter. Like the date row, its type row states no whitespace rule,
// while the gYear, integer and int rows ask for collapse.
constexpr int32_t kTimeType = 3;
constexpr int32_t kGYearType = 4;
constexpr int32_t kIntegerType = 5;
// A type row separate from kIntegerType although both use the same formatter cell and whitespace
// rule; the two rows differ only in the type name, "int" against "integer".
constexpr int32_t kIntType = 6;

// The binder needs the addresses of the tables and the rows need the address of the binder, so the
// tables are declared first and defined after it. The unnamed namespace keeps them local to this
// source even with extern. Their bounds are still unknown at this point, so the binder's
// initialiser cannot take a row count from these declarations.
extern const quorix::NamespaceInfo kNamespaces[];
extern const quorix::TypeInfo kTypes[];
extern const quorix::MemberInfo kMembers[];
extern const quorix::FacetInfo kFacets[];
}  // namespace

// constinit makes the compiler reject an initialiser that would have to run at startup. The binder
// and its tables are therefore ready before any dynamic initialisation, and static objects in
// other sources can use them whatever the initialisation order. Only addresses are taken here,
// which is why the tables may still be undefined.
constinit const quorix::SchemaBinder kBinder{kNamespaces, kTypes, kMembers, kFacets};

namespace {
// Row 0 is the document's own namespace, and the type rows refer to it by that position. The
// closing numbers agree with kTypes read as a half-open range: 0 to 7 covers the seven type rows
// before the empty one, and 7 to 7 is empty for the two W3C namespaces. A new type row changes
// these numbers as well. The empty last row ends the table.
constinit const quorix::NamespaceInfo kNamespaces[] = {
    {&kBinder, kUri, u"", 0, 7},
    {&kBinder, u"http://www.w3.org/2001/XMLSchema", u"xsd", 7, 7},
    {&kBinder, u"http://www.w3.org/XML/1998/namespace", u"xml", 7, 7},
    {},
};

// Row order must match the type constants above. Row 0 leaves its later fields at their defaults
// because it serves the group elements. Row 1 preserves whitespace, so in XML Schema terms
// leading, trailing and repeated blanks count as part of the text; collapse, used by the last
// three typed rows, trims the ends and reduces inner runs to one blank. The date row is named
// "fecha", unlike its neighbours, which carry the names of built-in XML Schema types.
constinit const quorix::TypeInfo kTypes[] = {
    {&kBinder, 0, u"", quorix::kNoIndex, 0, 0},
    {&kBinder, 0, u"", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespacePreserve,
     &quorix::kDefaultFormatterCell},
    {&kBinder, 0, u"fecha", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlDateFormatterCell},
    {&kBinder, 0, u"time", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlTimeFormatterCell},
    {&kBinder, 0, u"gYear", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceCollapse,
     &quorix::kXmlGYearFormatterCell},
    {&kBinder, 0, u"integer", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceCollapse,
     &quorix::kXmlIntegerFormatterCell},
    {&kBinder, 0, u"int", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceCollapse,
     &quorix::kXmlIntegerFormatterCell},
    {},
};

// No facets are defined. The one empty row is there because a C++ array cannot have zero elements
// and the binder still needs an address to hold.
constinit const quorix::FacetInfo kFacets[] = {{}};

// The first six rows describe text content: row n has type n + 1, so row 3 leads to kGYearType,
// which is 4. From row 6 on come the elements in alphabetical order, up to row 135, then the empty
// end row. Element rows name kComplexType even where the element holds text; the text's type comes
// from the content row chosen in its handle below. Inserting a row in the middle shifts every
// later index: a new row before "bi" (11) makes "bi" 12, and an unchanged handle would compile and
// write the wrong name.
constinit const quorix::MemberInfo kMembers[] = {
    {&kBinder, u"", u"", kComplexType, kStringType},   // kStringContent
    {&kBinder, u"", u"", kComplexType, kDateType},     // kDateContent
    {&kBinder, u"", u"", kComplexType, kTimeType},     // kTimeContent
    {&kBinder, u"", u"", kComplexType, kGYearType},    // kGYearContent
    {&kBinder, u"", u"", kComplexType, kIntegerType},  // kIntegerContent
    {&kBinder, u"", u"", kComplexType, kIntType},      // kIntContent
    {&kBinder, kUri, u"ac", kComplexType, kComplexType},
    {&kBinder, kUri, u"aexpec", kComplexType, kComplexType},
    {&kBinder, kUri, u"aexpg", kComplexType, kComplexType},
    {&kBinder, kUri, u"avc", kComplexType, kComplexType},
    {&kBinder, kUri, u"bcl", kComplexType, kComplexType},
    {&kBinder, kUri, u"bi", kComplexType, kComplexType},
    {&kBinder, kUri, u"bij", kComplexType, kComplexType},
    {&kBinder, kUri, u"bl", kComplexType, kComplexType},
    {&kBinder, kUri, u"bq", kComplexType, kComplexType},
    {&kBinder, kUri, u"bru", kComplexType, kComplexType},
    {&kBinder, kUri, u"bvc", kComplexType, kComplexType},
    {&kBinder, kUri, u"cabecera", kComplexType, kComplexType},
    {&kBinder, kUri, u"car", kComplexType, kComplexType},
    {&kBinder, kUri, u"cc1", kComplexType, kComplexType},
    {&kBinder, kUri, u"cc2", kComplexType, kComplexType},
    {&kBinder, kUri, u"cd", kComplexType, kComplexType},
    {&kBinder, kUri, u"cde", kComplexType, kComplexType},
    {&kBinder, kUri, u"cdr", kComplexType, kComplexType},
    {&kBinder, kUri, u"ced", kComplexType, kComplexType},
    {&kBinder, kUri, u"ceg", kComplexType, kComplexType},
    {&kBinder, kUri, u"cfpa", kComplexType, kComplexType},
    {&kBinder, kUri, u"cii", kComplexType, kComplexType},
    {&kBinder, kUri, u"cm", kComplexType, kComplexType},
    {&kBinder, kUri, u"cma", kComplexType, kComplexType},
    {&kBinder, kUri, u"cmc", kComplexType, kComplexType},
    {&kBinder, kUri, u"cn", kComplexType, kComplexType},
    {&kBinder, kUri, u"com", kComplexType, kComplexType},
    {&kBinder, kUri, u"cony", kComplexType, kComplexType},
    {&kBinder, kUri, u"cp", kComplexType, kComplexType},
    {&kBinder, kUri, u"cpa", kComplexType, kComplexType},
    {&kBinder, kUri, u"cpo", kComplexType, kComplexType},
    {&kBinder, kUri, u"cpp", kComplexType, kComplexType},
    {&kBinder, kUri, u"cpt", kComplexType, kComplexType},
    {&kBinder, kUri, u"ct", kComplexType, kComplexType},
    {&kBinder, kUri, u"cubi", kComplexType, kComplexType},
    {&kBinder, kUri, u"cutit", kComplexType, kComplexType},
    {&kBinder, kUri, u"cv", kComplexType, kComplexType},
    {&kBinder, kUri, u"cvb", kComplexType, kComplexType},
    {&kBinder, kUri, u"czc", kComplexType, kComplexType},
    {&kBinder, kUri, u"dcbl", kComplexType, kComplexType},
    {&kBinder, kUri, u"debi", kComplexType, kComplexType},
    {&kBinder, kUri, u"der", kComplexType, kComplexType},
    {&kBinder, kUri, u"df", kComplexType, kComplexType},
    {&kBinder, kUri, u"dfi", kComplexType, kComplexType},
    {&kBinder, kUri, u"dir", kComplexType, kComplexType},
    {&kBinder, kUri, u"dm", kComplexType, kComplexType},
    {&kBinder, kUri, u"dp", kComplexType, kComplexType},
    {&kBinder, kUri, u"dpad", kComplexType, kComplexType},
    {&kBinder, kUri, u"dr", kComplexType, kComplexType},
    {&kBinder, kUri, u"drsp", kComplexType, kComplexType},
    {&kBinder, kUri, u"dt", kComplexType, kComplexType},
    {&kBinder, kUri, u"eep", kComplexType, kComplexType},
    {&kBinder, kUri, u"eoa", kComplexType, kComplexType},
    {&kBinder, kUri, u"epad", kComplexType, kComplexType},
    {&kBinder, kUri, u"ero", kComplexType, kComplexType},
    {&kBinder, kUri, u"erp", kComplexType, kComplexType},
    {&kBinder, kUri, u"ert", kComplexType, kComplexType},
    {&kBinder, kUri, u"es", kComplexType, kComplexType},
    {&kBinder, kUri, u"evcr", kComplexType, kComplexType},
    {&kBinder, kUri, u"exp", kComplexType, kComplexType},
    {&kBinder, kUri, u"expec", kComplexType, kComplexType},
    {&kBinder, kUri, u"expg", kComplexType, kComplexType},
    {&kBinder, kUri, u"fac", kComplexType, kComplexType},
    {&kBinder, kUri, u"ffi", kComplexType, kComplexType},
    {&kBinder, kUri, u"hfi", kComplexType, kComplexType},
    {&kBinder, kUri, u"idad", kComplexType, kComplexType},
    {&kBinder, kUri, u"idcat", kComplexType, kComplexType},
    {&kBinder, kUri, u"idcbf", kComplexType, kComplexType},
    {&kBinder, kUri, u"idps", kComplexType, kComplexType},
    {&kBinder, kUri, u"ieg", kComplexType, kComplexType},
    {&kBinder, kUri, u"ifi", kComplexType, kComplexType},
    {&kBinder, kUri, u"iia", kComplexType, kComplexType},
    {&kBinder, kUri, u"inft", kComplexType, kComplexType},
    {&kBinder, kUri, u"km", kComplexType, kComplexType},
    {&kBinder, kUri, u"lbics", kComplexType, kComplexType},
    {&kBinder, kUri, u"locat", kComplexType, kComplexType},
    {&kBinder, kUri, u"locs", kComplexType, kComplexType},
    {&kBinder, kUri, u"loine", kComplexType, kComplexType},
    {&kBinder, kUri, u"loint", kComplexType, kComplexType},
    {&kBinder, kUri, u"lors", kComplexType, kComplexType},
    {&kBinder, kUri, u"lorus", kComplexType, kComplexType},
    {&kBinder, kUri, u"lourb", kComplexType, kComplexType},
    {&kBinder, kUri, u"lous", kComplexType, kComplexType},
    {&kBinder, kUri, u"lsf", kComplexType, kComplexType},
    {&kBinder, kUri, u"ludsa", kComplexType, kComplexType},
    {&kBinder, kUri, u"neg", kComplexType, kComplexType},
    {&kBinder, kUri, u"nem", kComplexType, kComplexType},
    {&kBinder, kUri, u"nfbi", kComplexType, kComplexType},
    {&kBinder, kUri, u"nfi", kComplexType, kComplexType},
    {&kBinder, kUri, u"nif", kComplexType, kComplexType},
    {&kBinder, kUri, u"nifcb", kComplexType, kComplexType},
    {&kBinder, kUri, u"nm", kComplexType, kComplexType},
    {&kBinder, kUri, u"nom", kComplexType, kComplexType},
    {&kBinder, kUri, u"nomcb", kComplexType, kComplexType},
    {&kBinder, kUri, u"np", kComplexType, kComplexType},
    {&kBinder, kUri, u"npa", kComplexType, kComplexType},
    {&kBinder, kUri, u"nt", kComplexType, kComplexType},
    {&kBinder, kUri, u"nv", kComplexType, kComplexType},
    {&kBinder, kUri, u"pc1", kComplexType, kComplexType},
    {&kBinder, kUri, u"pc2", kComplexType, kComplexType},
    {&kBinder, kUri, u"pct", kComplexType, kComplexType},
    {&kBinder, kUri, u"per", kComplexType, kComplexType},
    {&kBinder, kUri, u"plp", kComplexType, kComplexType},
    {&kBinder, kUri, u"pnp", kComplexType, kComplexType},
    {&kBinder, kUri, u"pos", kComplexType, kComplexType},
    {&kBinder, kUri, u"pt", kComplexType, kComplexType},
    {&kBinder, kUri, u"pu", kComplexType, kComplexType},
    {&kBinder, kUri, u"rc", kComplexType, kComplexType},
    {&kBinder, kUri, u"rexpec", kComplexType, kComplexType},
    {&kBinder, kUri, u"rexpg", kComplexType, kComplexType},
    {&kBinder, kUri, u"sfc", kComplexType, kComplexType},
    {&kBinder, kUri, u"sfs", kComplexType, kComplexType},
    {&kBinder, kUri, u"sft", kComplexType, kComplexType},
    {&kBinder, kUri, u"slp", kComplexType, kComplexType},
    {&kBinder, kUri, u"snp", kComplexType, kComplexType},
    {&kBinder, kUri, u"spas", kComplexType, kComplexType},
    {&kBinder, kUri, u"td", kComplexType, kComplexType},
    {&kBinder, kUri, u"teg", kComplexType, kComplexType},
    {&kBinder, kUri, u"texp", kComplexType, kComplexType},
    {&kBinder, kUri, u"tfi", kComplexType, kComplexType},
    {&kBinder, kUri, u"tit", kComplexType, kComplexType},
    {&kBinder, kUri, u"tt", kComplexType, kComplexType},
    {&kBinder, kUri, u"tv", kComplexType, kComplexType},
    {&kBinder, kUri, u"udsa", kComplexType, kComplexType},
    {&kBinder, kUri, u"uso", kComplexType, kComplexType},
    {&kBinder, kUri, u"vb", kComplexType, kComplexType},
    {&kBinder, kUri, u"vcat", kComplexType, kComplexType},
    {&kBinder, kUri, u"vcc", kComplexType, kComplexType},
    {&kBinder, kUri, u"vcr", kComplexType, kComplexType},
    {&kBinder, kUri, u"vcs", kComplexType, kComplexType},
    {},
};
}  // namespace

// These references give the content rows names, so that users need not know their positions. They
// rely on the six rows staying at the front of kMembers; an element row added before them would
// silently turn each name into a different row.
const quorix::MemberInfo& kStringContent = kMembers[0];
const quorix::MemberInfo& kDateContent = kMembers[1];
const quorix::MemberInfo& kTimeContent = kMembers[2];
const quorix::MemberInfo& kGYearContent = kMembers[3];
// Five handles below use this row: cubi, cutit, nt, per and tt.
const quorix::MemberInfo& kIntegerContent = kMembers[4];
// Only ero uses this row.
const quorix::MemberInfo& kIntContent = kMembers[5];

// Each handle pairs the element's own row with its content row, or with null when it has no text
// row. Traced for this one: kMembers[6] gives the name "ac" and the namespace, kMembers[0] gives
// type 1, and kTypes[1] gives preserved whitespace and the default formatter. To change how an
// element's text is formatted, change the second pointer, not the element's row. A constexpr
// variable is local to its source unless an extern declaration came before it, so a handle used
// elsewhere needs one.
constexpr quorix::mapping::Element ac{&kMembers[6], &kMembers[0]};
// Content row 3 leads to type 4, the gYear formatter. Eight handles use it: aexpec, aexpg, avc,
// eep, epad, erp, ert and evcr.
constexpr quorix::mapping::Element aexpec{&kMembers[7], &kMembers[3]};
constexpr quorix::mapping::Element aexpg{&kMembers[8], &kMembers[3]};
constexpr quorix::mapping::Element avc{&kMembers[9], &kMembers[3]};
constexpr quorix::mapping::Element bcl{&kMembers[10], &kMembers[0]};
// The name also exists one namespace up, where padron::bi gives the fields of an input record.
// Code in padron that means the output element must write out::bi; a using directive for out there
// would make the plain name ambiguous.
constexpr quorix::mapping::Element bi{&kMembers[11], nullptr};
constexpr quorix::mapping::Element bij{&kMembers[12], nullptr};
constexpr quorix::mapping::Element bl{&kMembers[13], &kMembers[0]};
constexpr quorix::mapping::Element bq{&kMembers[14], &kMembers[0]};
constexpr quorix::mapping::Element bru{&kMembers[15], nullptr};
constexpr quorix::mapping::Element bvc{&kMembers[16], &kMembers[0]};
constexpr quorix::mapping::Element cabecera{&kMembers[17], nullptr};
constexpr quorix::mapping::Element car{&kMembers[18], &kMembers[0]};
constexpr quorix::mapping::Element cc1{&kMembers[19], &kMembers[0]};
constexpr quorix::mapping::Element cc2{&kMembers[20], &kMembers[0]};
constexpr quorix::mapping::Element cd{&kMembers[21], &kMembers[0]};
constexpr quorix::mapping::Element cde{&kMembers[22], &kMembers[0]};
constexpr quorix::mapping::Element cdr{&kMembers[23], &kMembers[0]};
constexpr quorix::mapping::Element ced{&kMembers[24], &kMembers[0]};
constexpr quorix::mapping::Element ceg{&kMembers[25], nullptr};
constexpr quorix::mapping::Element cfpa{&kMembers[26], &kMembers[0]};
constexpr quorix::mapping::Element cii{&kMembers[27], &kMembers[0]};
constexpr quorix::mapping::Element cm{&kMembers[28], &kMembers[0]};
constexpr quorix::mapping::Element cma{&kMembers[29], &kMembers[0]};
constexpr quorix::mapping::Element cmc{&kMembers[30], &kMembers[0]};
constexpr quorix::mapping::Element cn{&kMembers[31], &kMembers[0]};
constexpr quorix::mapping::Element com{&kMembers[32], &kMembers[0]};
constexpr quorix::mapping::Element cony{&kMembers[33], nullptr};
constexpr quorix::mapping::Element cp{&kMembers[34], &kMembers[0]};
constexpr quorix::mapping::Element cpa{&kMembers[35], &kMembers[0]};
constexpr quorix::mapping::Element cpo{&kMembers[36], &kMembers[0]};
constexpr quorix::mapping::Element cpp{&kMembers[37], nullptr};
constexpr quorix::mapping::Element cpt{&kMembers[38], &kMembers[0]};
constexpr quorix::mapping::Element ct{&kMembers[39], &kMembers[0]};
// Content row 4 leads to type 5, so this text and the next one go through the integer formatter,
// unlike the string elements around them.
constexpr quorix::mapping::Element cubi{&kMembers[40], &kMembers[4]};
constexpr quorix::mapping::Element cutit{&kMembers[41], &kMembers[4]};
constexpr quorix::mapping::Element cv{&kMembers[42], &kMembers[0]};
constexpr quorix::mapping::Element cvb{&kMembers[43], &kMembers[0]};
constexpr quorix::mapping::Element czc{&kMembers[44], &kMembers[0]};
constexpr quorix::mapping::Element dcbl{&kMembers[45], nullptr};
constexpr quorix::mapping::Element debi{&kMembers[46], nullptr};
constexpr quorix::mapping::Element der{&kMembers[47], nullptr};
constexpr quorix::mapping::Element df{&kMembers[48], nullptr};
constexpr quorix::mapping::Element dfi{&kMembers[49], &kMembers[0]};
constexpr quorix::mapping::Element dir{&kMembers[50], nullptr};
constexpr quorix::mapping::Element dm{&kMembers[51], &kMembers[0]};
constexpr quorix::mapping::Element dp{&kMembers[52], &kMembers[0]};
constexpr quorix::mapping::Element dpad{&kMembers[53], nullptr};
constexpr quorix::mapping::Element dr{&kMembers[54], &kMembers[0]};
constexpr quorix::mapping::Element drsp{&kMembers[55], nullptr};
constexpr quorix::mapping::Element dt{&kMembers[56], nullptr};
constexpr quorix::mapping::Element eep{&kMembers[57], &kMembers[3]};
constexpr quorix::mapping::Element eoa{&kMembers[58], &kMembers[0]};
constexpr quorix::mapping::Element epad{&kMembers[59], &kMembers[3]};
// Content row 5 leads to type 6, named "int". The neighbouring handles erp and ert look alike but
// take the gYear row.
constexpr quorix::mapping::Element ero{&kMembers[60], &kMembers[5]};
constexpr quorix::mapping::Element erp{&kMembers[61], &kMembers[3]};
constexpr quorix::mapping::Element ert{&kMembers[62], &kMembers[3]};
constexpr quorix::mapping::Element es{&kMembers[63], &kMembers[0]};
constexpr quorix::mapping::Element evcr{&kMembers[64], &kMembers[3]};
// Inside padron::out this name hides the C library function exp, so a call to the function from
// here would have to be qualified.
constexpr quorix::mapping::Element exp{&kMembers[65], nullptr};
// Three similar names differ in content: expec has no text row, aexpec is a gYear and rexpec is a
// string. The same holds for expg, aexpg and rexpg, so check the prefix before using one in a
// mapping.
constexpr quorix::mapping::Element expec{&kMembers[66], nullptr};
constexpr quorix::mapping::Element expg{&kMembers[67], nullptr};
// Content row 1 leads to type 2, the date formatter. Only this handle and ffi use it; dfi, nfi and
// tfi are strings despite the similar ending.
constexpr quorix::mapping::Element fac{&kMembers[68], &kMembers[1]};
constexpr quorix::mapping::Element ffi{&kMembers[69], &kMembers[1]};
// The only handle with time content: row 2 leads to type 3.
constexpr quorix::mapping::Element hfi{&kMembers[70], &kMembers[2]};
constexpr quorix::mapping::Element idad{&kMembers[71], nullptr};
constexpr quorix::mapping::Element idcat{&kMembers[72], nullptr};
constexpr quorix::mapping::Element idcbf{&kMembers[73], nullptr};
constexpr quorix::mapping::Element idps{&kMembers[74], nullptr};
constexpr quorix::mapping::Element ieg{&kMembers[75], nullptr};
constexpr quorix::mapping::Element ifi{&kMembers[76], nullptr};
constexpr quorix::mapping::Element iia{&kMembers[77], &kMembers[0]};
constexpr quorix::mapping::Element inft{&kMembers[78], nullptr};
constexpr quorix::mapping::Element km{&kMembers[79], &kMembers[0]};
constexpr quorix::mapping::Element lbics{&kMembers[80], nullptr};
constexpr quorix::mapping::Element locat{&kMembers[81], nullptr};
constexpr quorix::mapping::Element locs{&kMembers[82], nullptr};
constexpr quorix::mapping::Element loine{&kMembers[83], nullptr};
constexpr quorix::mapping::Element loint{&kMembers[84], nullptr};
constexpr quorix::mapping::Element lors{&kMembers[85], nullptr};
constexpr quorix::mapping::Element lorus{&kMembers[86], nullptr};
constexpr quorix::mapping::Element lourb{&kMembers[87], nullptr};
constexpr quorix::mapping::Element lous{&kMembers[88], nullptr};
constexpr quorix::mapping::Element lsf{&kMembers[89], nullptr};
constexpr quorix::mapping::Element ludsa{&kMembers[90], nullptr};
constexpr quorix::mapping::Element neg{&kMembers[91], &kMembers[0]};
constexpr quorix::mapping::Element nem{&kMembers[92], &kMembers[0]};
constexpr quorix::mapping::Element nfbi{&kMembers[93], &kMembers[0]};
constexpr quorix::mapping::Element nfi{&kMembers[94], &kMembers[0]};
constexpr quorix::mapping::Element nif{&kMembers[95], &kMembers[0]};
constexpr quorix::mapping::Element nifcb{&kMembers[96], &kMembers[0]};
constexpr quorix::mapping::Element nm{&kMembers[97], &kMembers[0]};
constexpr quorix::mapping::Element nom{&kMembers[98], &kMembers[0]};
constexpr quorix::mapping::Element nomcb{&kMembers[99], &kMembers[0]};
constexpr quorix::mapping::Element np{&kMembers[100], &kMembers[0]};
constexpr quorix::mapping::Element npa{&kMembers[101], &kMembers[0]};
// Integer content, while its neighbours npa and nv hold strings.
constexpr quorix::mapping::Element nt{&kMembers[102], &kMembers[4]};
constexpr quorix::mapping::Element nv{&kMembers[103], &kMembers[0]};
constexpr quorix::mapping::Element pc1{&kMembers[104], &kMembers[0]};
constexpr quorix::mapping::Element pc2{&kMembers[105], &kMembers[0]};
constexpr quorix::mapping::Element pct{&kMembers[106], &kMembers[0]};
constexpr quorix::mapping::Element per{&kMembers[107], &kMembers[4]};
constexpr quorix::mapping::Element plp{&kMembers[108], &kMembers[0]};
constexpr quorix::mapping::Element pnp{&kMembers[109], &kMembers[0]};
constexpr quorix::mapping::Element pos{&kMembers[110], nullptr};
constexpr quorix::mapping::Element pt{&kMembers[111], &kMembers[0]};
constexpr quorix::mapping::Element pu{&kMembers[112], &kMembers[0]};
constexpr quorix::mapping::Element rc{&kMembers[113], nullptr};
constexpr quorix::mapping::Element rexpec{&kMembers[114], &kMembers[0]};
constexpr quorix::mapping::Element rexpg{&kMembers[115], &kMembers[0]};
constexpr quorix::mapping::Element sfc{&kMembers[116], &kMembers[0]};
constexpr quorix::mapping::Element sfs{&kMembers[117], &kMembers[0]};
constexpr quorix::mapping::Element sft{&kMembers[118], nullptr};
constexpr quorix::mapping::Element slp{&kMembers[119], &kMembers[0]};
constexpr quorix::mapping::Element snp{&kMembers[120], &kMembers[0]};
constexpr quorix::mapping::Element spas{&kMembers[121], nullptr};
constexpr quorix::mapping::Element td{&kMembers[122], &kMembers[0]};
constexpr quorix::mapping::Element teg{&kMembers[123], &kMembers[0]};
constexpr quorix::mapping::Element texp{&kMembers[124], &kMembers[0]};
constexpr quorix::mapping::Element tfi{&kMembers[125], &kMembers[0]};
// Shares its name with padron::tit, the input record's fields, so the same care with the out::
// qualifier applies as for bi.
constexpr quorix::mapping::Element tit{&kMembers[126], nullptr};
// Integer content again, between td and tv, which are strings.
constexpr quorix::mapping::Element tt{&kMembers[127], &kMembers[4]};
constexpr quorix::mapping::Element tv{&kMembers[128], &kMembers[0]};
constexpr quorix::mapping::Element udsa{&kMembers[129], nullptr};
constexpr quorix::mapping::Element uso{&kMembers[130], &kMembers[0]};
constexpr quorix::mapping::Element vb{&kMembers[131], &kMembers[0]};
// This handle and the three after it use string content, so their texts take the default formatter
// with whitespace preserved, not the integer one.
constexpr quorix::mapping::Element vcat{&kMembers[132], &kMembers[0]};
constexpr quorix::mapping::Element vcc{&kMembers[133], &kMembers[0]};
constexpr quorix::mapping::Element vcr{&kMembers[134], &kMembers[0]};
// Last element row. Index 136 is the empty end row and would still compile in a handle, so a row
// appended after this one has to go before that end row and takes 136 itself.
constexpr quorix::mapping::Element vcs{&kMembers[135], &kMembers[0]};

}  // namespace padron::out
