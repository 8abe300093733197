/*
 * Checks where each line of a FINRETORNO4 text lands in the parsed tree and how its columns are
 * cut into fields. Small builders make fixed-width lines from the shared layouts, Join strings
 * them into one text, and a document parses that text. Shape then turns the tree into one string
 * to compare, while Body, Child and Value walk to a single record and read a field. The nodes die
 * with their document, so each test keeps the document alive while it reads them. The last test
 * takes the road through a file on disk and also checks that the tree is released.
 */
#include "converters/finretorno/finretorno4_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "converters/finretorno/finretorno4_layouts.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/text_node.h"

namespace {

using quorix::layout::RecordLayout;
using quorix::layout::RecordText;
using quorix::text::CTextNode;

// A record line of its type: `tr` and a first value that names it in the shapes below.
std::u16string Rec(const RecordLayout& layout, std::u16string_view tr, std::u16string_view field,
                   std::u16string_view value, size_t length = 1000) {
    // Fields that are not listed come out blank, so a line made here has a type, one value and
    // otherwise only spaces up to `length`.
    return RecordText(layout, {{u"tr", tr}, {field, value}}, length);
}
// `neg` lies in columns 13-39, so reading it back also proves that the header was cut by its own
// layout.
std::u16string Header() {
    return Rec(FINRETORNO4::kCabecera, u"01", u"neg", u"GERENCIA");
}
// The trailer's fields have digits for names: `41` is the field in columns 3-9, not the type of
// this line, which is 90. The length is 86 because the COLA layout ends there.
std::u16string Trailer() {
    return Rec(FINRETORNO4::kCola, u"90", u"41", u"0000002", 86);
}

std::u16string Join(const std::vector<std::u16string>& lines) {
    std::u16string text;
    // The break follows the last line too, so the parser has to take the line before it as the
    // trailer and not an empty line after it.
    for (const std::u16string& line : lines) text.append(line).append(u"\r\n");
    return text;
}

// Tells a record from a group by its first child, since fields have kind 1 and groups hold nodes
// of kind 4. A node without children has to answer ChildAt(0) with a node whose IsNull is true, so
// an empty group is no record.
bool IsRecord(const CTextNode* node) {
    const CTextNode* first = node->GetChildren().ChildAt(0);
    return !first->IsNull() && first->GetKind() == 1;
}

// The tree's group and record nodes as text: a group as name[children], a record as name=tr (the
// value of its first field), so that a shape shows which line landed where.
void Shape(const CTextNode* node, std::u16string& out) {
    out.append(node->GetName());
    if (IsRecord(node)) {
        out.append(u"=").append(node->GetChildren().ChildAt(0)->GetValue());
        return;
    }
    // An empty group is written without brackets. A bare `Split once` in an expected shape is
    // therefore a node that exists but received no records.
    if (node->GetChildren().Count() == 0) return;
    out.append(u"[");
    bool first = true;
    for (const CTextNode* child : node->GetChildren()) {
        if (!first) out.append(u" ");
        first = false;
        Shape(child, out);
    }
    out.append(u"]");
}
std::u16string Shape(const CTextNode* node) {
    std::u16string out;
    Shape(node, out);
    return out;
}

// The field count of every record node under `node`, by record name; group nodes have kind 4.
void CollectRecords(const CTextNode* node, std::map<std::u16string, size_t>& fields) {
    // Holds for record nodes as well as groups; only the fields below a record have kind 1.
    EXPECT_EQ(node->GetKind(), 4);
    if (IsRecord(node)) {
        for (const CTextNode* field : node->GetChildren()) EXPECT_EQ(field->GetKind(), 1);
        // emplace keeps the count of the first record of a name, so the check below compares each
        // later record with that first one: two SUELO lines must both have 45 fields. The REPARTO
        // group has the same name as the record inside it but is not counted, because its first
        // child is a group.
        const auto [at, added] = fields.emplace(node->GetName(), node->GetChildren().Count());
        EXPECT_EQ(at->second, node->GetChildren().Count());
        return;
    }
    for (const CTextNode* child : node->GetChildren()) CollectRecords(child, fields);
}

// The index starts at zero and counts the empty pieces too, so after a split at a marker the first
// real group is child 1.
const CTextNode* Child(const CTextNode* node, size_t index) {
    return node->GetChildren().ChildAt(index);
}

// The expedientes' "Split once" > "Split once" node of a parsed group text.
const CTextNode* Body(const CTextNode* root) {
    // Child 0 of the root is the first split; in it, child 0 is CABECERA and child 1 holds the
    // lines after the header. With expedientes in the text, that node has the empty piece before
    // the first "@41#", then one node for each expediente, then COLA.
    return Child(Child(root, 0), 1);
}

std::u16string Value(const CTextNode* record, std::u16string_view field) {
    // Finds the first field of that name, so a second field with the same name in one record could
    // not be reached here.
    const CTextNode* node = record->GetChildren().FirstNamed(field);
    EXPECT_NE(node, nullptr) << "no field " << std::string(field.begin(), field.end());
    // A missing field has already failed the test above; the placeholder lets the remaining checks
    // run without reading a null pointer.
    return node ? std::u16string(node->GetValue()) : u"<missing>";
}

std::u16string Exp(std::u16string_view tr = u"41") {
    return Rec(FINRETORNO4::kExpediente, tr, u"tinter", u"F");
}
std::u16string Fin(std::u16string_view tr = u"11") {
    return Rec(FINRETORNO4::kFinca, tr, u"cd", u"28");
}
std::u16string Line(std::u16string_view tr) {
    // Two columns of type and 998 blanks make a full line of 1000, so the fields after `tr` are
    // present but blank.
    return std::u16string(tr) + std::u16string(998, u' ');
}

// The empty first piece that a split at a marker makes when its text starts with that marker, as the
// tagged lines always do: an empty FINCA group (before the first "@11#") and an empty BIEN INMUEBLE
// piece (before the first "@15#").
constexpr std::u16string_view kEmptyFincaGroup =
    u"Repeated split[Split once[Split once[Split once[Split once]]]] ";
// The closing space, here and in the constant above, is the separator that Shape writes before the
// next sibling, so an expected shape can go on right behind it.
constexpr std::u16string_view kEmptyBienInmueble =
    u"Repeated split[Split once[Split once (1)[Split once[Split once]] Split once]] ";
// Joins literals and string views in one call, as two views cannot be added with operator+.
std::u16string S(std::initializer_list<std::u16string_view> parts) {
    std::u16string text;
    for (std::u16string_view part : parts) text.append(part);
    return text;
}

// The header work file: the header record and, in the second split, the trailer alone.
TEST(Finretorno4Document, HeaderFileHoldsTheHeaderAndTheTrailer) {
    FINRETORNO4::FINRETORNO4Document doc;
    const CTextNode* root = doc.Parse(Join({Header(), Trailer()}));
    // One parsed text gives one root below the generator, and Parse returns that same node.
    ASSERT_EQ(doc.generator.GetChildren().Count(), 1);
    EXPECT_EQ(root, Child(&doc.generator, 0));
    EXPECT_EQ(Shape(root), u"Root[Split once[CABECERA=01 Split once[COLA=90]]]");
    EXPECT_EQ(Value(Child(Child(root, 0), 0), u"neg"), u"GERENCIA");
    // COLA is child 0 of the second split here: without an "@41#" there are no expediente pieces
    // in front of it.
    EXPECT_EQ(Value(Child(Child(Child(root, 0), 1), 0), u"41"), u"0000002");
}

// One FINCA group with a record in every section, as record tagging marks them; a second expediente
// with a bare FINCA group. The group extraction's REPARTO head carries two PORCENTAJES REPARTO lines.
TEST(Finretorno4Document, EverySectionOfAFincaGroupGetsItsRecords) {
    // PC01 with 55 blanks fills the 59 columns of the layout, while PC02 further down is a line of
    // four characters. Both must become records of 13 fields.
    const std::u16string pieces = std::u16string(u"PC01") + std::u16string(55, u' ');
    FINRETORNO4::FINRETORNO4Document doc;
    // "@1515#" opens the section and the "@15#" right behind it opens the first property, so the
    // piece between the two is empty. The REPARTO line stops at column 54, just before `pctsrep`
    // at 55, and the two lines after it carry the pieces.
    const std::u16string text = Join({
        Header(),
        u"@41#" + Exp(),
        u"@11#" + Fin(),
        Line(u"12"),
        Line(u"12"),
        u"@13#" + Line(u"13"),
        u"@14#" + Line(u"14"),
        u"@1515#@15#" + Line(u"15"),
        Line(u"46"),
        u"@47#" + Line(u"47"),
        u"@48#" + Line(u"48"),
        u"@15#" + Line(u"15"),
        u"@16#" + Line(u"16").substr(0, 54),
        pieces,
        u"PC02",
        u"@17#" + Line(u"17"),
        Line(u"17"),
        u"@41#" + Exp(),
        u"@11#" + Fin(),
        Trailer(),
    });
    const CTextNode* root = doc.Parse(text);
    // The first property has the lines behind "@47#" and "@48#" but no "@16#", so its second part
    // is a bare `Split once`; the second property is the reverse. The FINCA group of the second
    // expediente has nothing after its FINCA line and still shows the nested splits, empty.
    EXPECT_EQ(
        Shape(Body(root)),
        S({u"Split once[Repeated split[Split once] Repeated split[Split once[EXPEDIENTE=41 ",
           kEmptyFincaGroup,
           u"Repeated split[Split once[FINCA=11 Split once[SUELO=12 SUELO=12 Split once["
           u"UNIDAD CONSTRUCTIVA=13 Split once[CONSTRUCCION=14 ",
           kEmptyBienInmueble,
           u"Repeated split[Split once[Split once (1)[BIEN INMUEBLE=15 Split once[SITUACI\u00D3N FINAL=46 "
           u"Split once[COMUNIDADES DE BIENES=47 REPRESENTANTE=48]]] Split once]] "
           u"Repeated split[Split once[Split once (1)[BIEN INMUEBLE=15 Split once[Split once]] "
           u"Split once[REPARTO[Split once[REPARTO=16 PORCENTAJES REPARTO=PC01 PORCENTAJES REPARTO=PC02]] "
           u"CULTIVO=17 CULTIVO=17]]]]]]]]]] "
           u"Repeated split[Split once[EXPEDIENTE=41 ",
           kEmptyFincaGroup,
           u"Repeated split[Split once[FINCA=11 Split once[Split once[Split once]]]]]] COLA=90]"}));

    // Each record command cuts its lines by its own layout: every field a node, of kind 1.
    std::map<std::u16string, size_t> fields;
    CollectRecords(root, fields);
    // All fourteen layouts occur in the text, so a record name that is lost or added fails here as
    // well. The counts do not depend on the length of a line: REPARTO has 27 fields from 54
    // columns. A field added to a layout changes its number here too.
    const std::map<std::u16string, size_t> expected = {{u"CABECERA", 26},
                                                       {u"EXPEDIENTE", 57},
                                                       {u"FINCA", 62},
                                                       {u"SUELO", 45},
                                                       {u"UNIDAD CONSTRUCTIVA", 56},
                                                       {u"CONSTRUCCION", 45},
                                                       {u"BIEN INMUEBLE", 84},
                                                       {u"SITUACI\u00D3N FINAL", 58},
                                                       {u"COMUNIDADES DE BIENES", 36},
                                                       {u"REPRESENTANTE", 47},
                                                       {u"REPARTO", 27},
                                                       {u"PORCENTAJES REPARTO", 13},
                                                       {u"CULTIVO", 34},
                                                       {u"COLA", 13}};
    EXPECT_EQ(fields, expected);
}

// The places the syntax gives to lines whatever their type, and what missing markers leave out.
TEST(Finretorno4Document, MarkersAloneDecideWhereALineLands) {
    // `body` holds only the lines between the header and the trailer; the loop below adds those
    // two.
    struct Case {
        const char* what;
        std::vector<std::u16string> body;
        std::u16string expected;  // the shape of the expediente's "Split once" node
    };
    // The bracket stays open, and each case that uses this prefix writes the rest of the
    // expediente and closes it. The first case cannot use it: with no "@11#" there is no split
    // into FINCA groups and so no empty one.
    const std::u16string head = S({u"Split once[EXPEDIENTE=41 ", kEmptyFincaGroup});
    // Two cases show that the type on a line does not choose its record. With no "@16#", the line
    // of type 17 follows the BIEN INMUEBLE line and is read as SITUACIÓN FINAL=17. The unknown
    // "@99#" is not removed, so `tr`, two columns wide, takes "@9" and the 12 moves to columns
    // 5-6.
    const Case cases[] = {
        {"an expediente alone has no FINCA groups", {u"@41#" + Exp()}, u"Split once[EXPEDIENTE=41]"},
        {"without @13# every line after FINCA is a SUELO record",
         {u"@41#" + Exp(), u"@11#" + Fin(), Line(u"12"), Line(u"13"), Line(u"15")},
         head + u"Repeated split[Split once[FINCA=11 Split once[SUELO=12 SUELO=13 SUELO=15 Split once[Split "
                u"once]]]]]"},
        {"a FINCA line followed by @13# has no SUELO records",
         {u"@41#" + Exp(), u"@11#" + Fin(), u"@13#" + Line(u"13")},
         head + u"Repeated split[Split once[FINCA=11 Split once[Split once[UNIDAD CONSTRUCTIVA=13 Split "
                u"once]]]]]"},
        {"a FINCA group opened by a bare @11# line has no FINCA record",
         {u"@41#" + Exp(), u"@11#", Line(u"12")},
         head + u"Repeated split[Split once[Split once[SUELO=12 Split once[Split once]]]]]"},
        {"a property without @16# has empty REPARTO and CULTIVO parts",
         {u"@41#" + Exp(), u"@11#" + Fin(), u"@13#@14#@1515#@15#" + Line(u"15"), Line(u"46"), Line(u"17")},
         S({head, u"Repeated split[Split once[FINCA=11 Split once[Split once[Split once[", kEmptyBienInmueble,
            u"Repeated split[Split once[Split once (1)[BIEN INMUEBLE=15 Split once[SITUACI\u00D3N FINAL=46 "
            u"SITUACI\u00D3N FINAL=17 Split once]] Split once]]]]]]]]"})},
        {"two REPARTO lines are two REPARTO groups",
         {u"@41#" + Exp(), u"@11#" + Fin(), u"@13#@14#@1515#@16#" + Line(u"16").substr(0, 54), u"A1", u"A2",
          u"@16#" + Line(u"16").substr(0, 54), u"B1", u"B2"},
         head +
             u"Repeated split[Split once[FINCA=11 Split once[Split once[Split once[Repeated split[Split once["
             u"Split once (1)[Split once[Split once]] Split once[REPARTO[Split once[REPARTO=16 "
             u"PORCENTAJES REPARTO=A1 PORCENTAJES REPARTO=A2]] REPARTO[Split once[REPARTO=16 "
             u"PORCENTAJES REPARTO=B1 PORCENTAJES REPARTO=B2]]]]]]]]]]]"},
        {"an empty line in a section is a record of empty fields",
         {u"@41#" + Exp(), u"@11#" + Fin(), Line(u"12"), u""},
         head + u"Repeated split[Split once[FINCA=11 Split once[SUELO=12 SUELO= Split once[Split once]]]]]"},
        {"a marker that no split removes stays in the first columns",
         {u"@41#" + Exp(), u"@11#" + Fin(), u"@99#" + Line(u"12")},
         head + u"Repeated split[Split once[FINCA=11 Split once[SUELO=@9 Split once[Split once]]]]]"},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> lines = {Header()};
        lines.insert(lines.end(), c.body.begin(), c.body.end());
        // With the trailer behind it, the last line of a body is never taken for COLA. The case
        // that ends in an empty line needs this to get its empty SUELO record.
        lines.push_back(Trailer());
        FINRETORNO4::FINRETORNO4Document doc;
        const CTextNode* body = Body(doc.Parse(Join(lines)));
        // The three are the empty piece, the expediente and COLA. ASSERT ends the whole test here,
        // because the indexes below rely on that count.
        ASSERT_EQ(body->GetChildren().Count(), 3) << c.what;
        EXPECT_EQ(Shape(Child(body, 0)), u"Repeated split[Split once]") << c.what;
        EXPECT_EQ(Shape(Child(Child(body, 1), 0)), c.expected) << c.what;
    }
}

// A text of one line has only the header; in a longer text the last line is the trailer, line break
// or not.
TEST(Finretorno4Document, TheLastLineIsTheTrailerWhateverItHolds) {
    FINRETORNO4::FINRETORNO4Document one;
    // With no second line the inner split stays empty: there is no COLA record, not even one of
    // empty fields.
    EXPECT_EQ(Shape(one.Parse(Header())), u"Root[Split once[CABECERA=01 Split once]]");
    FINRETORNO4::FINRETORNO4Document two;
    // The last line has type 12 and no line break, yet it becomes COLA=12 and is not offered to
    // the expediente before it.
    EXPECT_EQ(Shape(two.Parse(Header() + u"\r\n@41#" + Exp() + u"\r\n" + Line(u"12"))),
              u"Root[Split once[CABECERA=01 Split once[Repeated split[Split once] "
              u"Repeated split[Split once[EXPEDIENTE=41]] COLA=12]]]");
}

// The trailer: only its first 86 columns are read; a 40-character line cuts `15` and empties the rest.
TEST(Finretorno4Document, TheTrailerIsReadUpToColumn86) {
    // Two columns of type and twelve counters of seven digits make 2 + 12 * 7 = 86 columns;
    // "IGNORED" starts at column 87. The counters run from 1 to 12, so each value tells which
    // column group was read.
    const std::u16string colaLine = u"90" + std::u16string(u"0000001") + u"0000002" + u"0000003" +
                                    u"0000004" + u"0000005" + u"0000006" + u"0000007" + u"0000008" +
                                    u"0000009" + u"0000010" + u"0000011" + u"0000012" + u"IGNORED";
    FINRETORNO4::FINRETORNO4Document doc;
    const CTextNode* split = Child(doc.Parse(Join({Header(), colaLine})), 0);
    const CTextNode* cola = Child(Child(split, 1), 0);
    EXPECT_EQ(Value(cola, u"41"), u"0000001");
    EXPECT_EQ(Value(cola, u"15"), u"0000006");
    EXPECT_EQ(Value(cola, u"49"), u"0000012");
    FINRETORNO4::FINRETORNO4Document shortDoc;
    const CTextNode* shortCola =
        Child(Child(Child(shortDoc.Parse(Join({Header(), colaLine.substr(0, 40)})), 0), 1), 0);
    ASSERT_EQ(shortCola->GetChildren().Count(), 13);
    EXPECT_EQ(Value(shortCola, u"14"), u"0000005");
    // The cut line ends at column 40 and `15` covers 38-44, so three of its seven digits are left.
    // `14` ends at 37 and is whole; `16` starts at 45 and is empty, but its node exists.
    EXPECT_EQ(Value(shortCola, u"15"), u"000");
    EXPECT_EQ(Value(shortCola, u"16"), u"");
    EXPECT_EQ(Value(shortCola, u"49"), u"");
}

// Values at their columns in the records the first mapping part reads, trimmed at the right end only;
// an all-blank field keeps its blanks, and a short line leaves the later fields empty.
TEST(Finretorno4Document, FieldValuesAreTheirColumnsWithoutTrailingBlanks) {
    using quorix::layout::RecordText;
    const std::u16string expediente = RecordText(FINRETORNO4::kExpediente, {{u"tr", u"41"},
                                                                            {u"tinter", u"F"},
                                                                            {u"nombre", u"  GARCIA"},
                                                                            {u"pl (1)", u"02"},
                                                                            {u"dac", u"DESCRIPCION"},
                                                                            {u"fcdd", u"20"},
                                                                            {u"blancexp", u"END"}});
    const std::u16string finca = RecordText(
        FINRETORNO4::kFinca,
        {{u"tr", u"11"}, {u"bice", u"BI"}, {u"blanco (1)", u"X"}, {u"srs", u"ETRS89"}, {u"blfin", u"Z"}});
    // The value has 48 characters from column 64 on, but the line is ended at column 100, so only
    // the first 37 of them are in the text.
    const std::u16string shortExpediente = RecordText(FINRETORNO4::kExpediente,
                                                      {{u"tr", u"41"},
                                                       {u"iadoa",
                                                        u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                        u"0123456789ABCDEFGHIJKL"}},
                                                      100);
    FINRETORNO4::FINRETORNO4Document doc;
    const CTextNode* body = Body(doc.Parse(
        Join({Header(), u"@41#" + expediente, u"@11#" + finca, u"@41#" + shortExpediente, Trailer()})));
    // Child 0 of the body is the empty piece, so the two expedientes are children 1 and 2; below
    // each come its split and then the EXPEDIENTE record.
    const CTextNode* exp = Child(Child(Child(body, 1), 0), 0);
    EXPECT_EQ(exp->GetChildren().Count(), 57);
    EXPECT_EQ(Value(exp, u"tinter"), u"F");
    EXPECT_EQ(Value(exp, u"nombre"), u"  GARCIA");
    EXPECT_EQ(Value(exp, u"pl (1)"), u"02");
    // `pl` was given no value and keeps its single blank, which also shows that it is not mixed up
    // with `pl (1)`.
    EXPECT_EQ(Value(exp, u"pl"), u" ");
    EXPECT_EQ(Value(exp, u"dac"), u"DESCRIPCION");
    EXPECT_EQ(Value(exp, u"fcdd"), u"20");
    EXPECT_EQ(Value(exp, u"blancexp"), u"END");
    EXPECT_EQ(Value(exp, u"texp"), u"    ");
    const CTextNode* fin = Child(Child(Child(Child(Child(body, 1), 0), 2), 0), 0);  // after the empty group
    EXPECT_EQ(fin->GetName(), u"FINCA");
    EXPECT_EQ(fin->GetChildren().Count(), 62);
    EXPECT_EQ(Value(fin, u"bice"), u"BI");
    EXPECT_EQ(Value(fin, u"blanco (1)"), u"X");
    EXPECT_EQ(Value(fin, u"blanco"), u"      ");
    EXPECT_EQ(Value(fin, u"srs"), u"ETRS89");
    EXPECT_EQ(Value(fin, u"blfin"), u"Z");
    // This expediente has no "@11#", so its record is the only child of its split.
    const CTextNode* shortExp = Child(Child(Child(body, 2), 0), 0);
    ASSERT_EQ(shortExp->GetChildren().Count(), 57);
    EXPECT_EQ(Value(shortExp, u"iadoa"), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789A");  // columns 64-100
    EXPECT_EQ(Value(shortExp, u"npncpr"), u"");
    EXPECT_EQ(Value(shortExp, u"blancexp"), u"");
}

// The driver's path: a code page 1252 file loaded from disk; the tree goes with the document.
TEST(Finretorno4Document, LoadsA1252WorkFileAndReleasesItsTree) {
    std::string path = (std::filesystem::temp_directory_path() / "qx_finretorno4_XXXXXX").string();
    // mkstemp writes the final name over the X's, so it needs the string's own writable buffer.
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    // Only the name is needed from here on; the stream below opens the file again by its path.
    close(fd);
    std::string expediente = quorix::layout::RecordBytes(FINRETORNO4::kExpediente, {{u"tr", "41"}});
    // Byte D1 is Ñ in code page 1252 and cannot stand alone before an O in UTF-8, so the value
    // read back proves which decoding was used.
    expediente.replace(143, 6, "MU\xD1OZ");  // nombre, column 144
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the document loads it.
    std::ofstream(path, std::ios::binary)
        << quorix::layout::RecordBytes(FINRETORNO4::kCabecera, {{u"tr", "01"}}) << "\r\n@41#" << expediente
        << "\r\n"
        << quorix::layout::RecordBytes(FINRETORNO4::kCola, {{u"tr", "90"}}, 86) << "\r\n";

    // The count is taken before the document exists, so nodes that were alive earlier do not
    // disturb the comparisons.
    const size_t before = quorix::text::NodeRegistry().Count();
    {
        FINRETORNO4::FINRETORNO4Document doc;
        FINRETORNO4::LoadWorkFile(doc, path);
        const CTextNode* root = Child(&doc.generator, 0);
        ASSERT_FALSE(root->IsNull());
        const CTextNode* exp = Child(Child(Child(Body(root), 1), 0), 0);
        EXPECT_EQ(Value(exp, u"nombre"), u"MU\u00D1OZ");
        EXPECT_GT(quorix::text::NodeRegistry().Count(), before);
    }
    // The document has left its scope, and the registry must be back at the earlier count: a node
    // that outlived it would show here.
    EXPECT_EQ(quorix::text::NodeRegistry().Count(), before);
    std::filesystem::remove(path);
}

}  // namespace
