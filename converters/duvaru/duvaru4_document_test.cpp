/*
 * Builds DUVARU4 texts from the record layouts, parses them and checks the shape of the tree and
 * the values of its fields. The small builders make single lines, Join turns them into a text, and
 * Child, ChildNames and Value walk the result. The nesting the tests walk is: "Root", a "Split
 * once" with the header and the rest, then a "Repeated split" per expediente and, inside it, one
 * per property piece. Inside a piece, the blocks of holders, communities, representatives and
 * initial situations are nested "Split once" nodes, so a later block lies deeper in the tree.
 * Indexes in the tests follow that nesting and shift if the syntax adds a level.
 */
#include "converters/duvaru/duvaru4_document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "converters/duvaru/duvaru4_layouts.h"
#include "platform/testing/files/test_files.h"
#include "runtime/text/text_node.h"

namespace {

using quorix::layout::RecordText;
using quorix::text::CTextNode;
using Names = std::vector<std::u16string>;

// Must equal kSituacionFinal.name, which is the node name in the tree; the escape keeps the
// accented letter independent of the encoding of the source file.
constexpr std::u16string_view kSf = u"SITUACI\u00D3N FINAL";

// The fields not listed are left blank, here as in the other builders.
std::u16string Header() {
    return RecordText(DUVARU4::kCabecera, {{u"tr", u"01"}, {u"teg", u"C"}, {u"neg", u"GERENCIA DE PRUEBA"}});
}
// The counts fit TaggedGroup: three expedientes and one line of type 49. The parser does not
// compare them with the lines, so the tests with fewer expedientes use the same trailer.
std::u16string Trailer() {
    return RecordText(DUVARU4::kCola, {{u"tr", u"90"}, {u"41", u"0000003"}, {u"49", u"0000001"}});
}
// `reao` is 13 columns wide (7-19). TaggedGroup gives a full-width value to tell its expedientes
// apart; a shorter one such as "1" is followed by blanks.
std::u16string Expediente(std::u16string_view reao) {
    return RecordText(DUVARU4::kExpediente,
                      {{u"tr", u"41"}, {u"aeo", u"2008"}, {u"reao", reao}, {u"tint", u"V"}});
}
std::u16string Property(std::u16string_view pc1) {
    return RecordText(DUVARU4::kBienInmueble, {{u"tr", u"15"}, {u"pc1", pc1}});
}
// Works for layouts that have a `nif` field, which the header, the property record and the trailer
// lack. The field is found by name because its columns differ: 61-69 in a final situation, 51-59
// in a community or representative, 58-66 in an initial situation.
std::u16string Line(const quorix::layout::RecordLayout& layout, std::u16string_view type,
                    std::u16string_view nif) {
    return RecordText(layout, {{u"tr", type}, {u"nif", nif}});
}

// The last line gets a break too, so a parsed text ends with one, and the trailer must still be
// found as the last line.
std::u16string Join(const std::vector<std::u16string>& lines, std::u16string_view lineBreak = u"\r\n") {
    std::u16string text;
    for (const std::u16string& line : lines) text.append(line).append(lineBreak);
    return text;
}

const CTextNode* Child(const CTextNode* node, size_t index) {
    return node->GetChildren().ChildAt(index);
}

Names ChildNames(const CTextNode* node) {
    Names names;
    for (const CTextNode* child : node->GetChildren()) names.emplace_back(child->GetName());
    return names;
}

// A missing field is reported as a failure and gives a text that no test expects, so the test goes
// on without using a null node.
std::u16string Value(const CTextNode* record, std::u16string_view field) {
    const CTextNode* node = record->GetChildren().FirstNamed(field);
    EXPECT_NE(node, nullptr) << "no field " << std::string(field.begin(), field.end());
    return node ? std::u16string(node->GetValue()) : u"<missing>";
}

// One line per node: two blanks per level, then name, kind and value parted by bars. The header's
// type, three levels below "Root", gives six blanks and "tr|1|01". The kind is written as one
// character counted from '0', which reads as a digit for kinds 0 to 9.
void Dump(const CTextNode* node, int level, std::u16string& out) {
    out.append(static_cast<size_t>(level) * 2, u' ');
    out.append(node->GetName()).append(u"|").append(std::u16string(1, char16_t(u'0' + node->GetKind())));
    out.append(u"|").append(node->GetValue()).append(u"\n");
    for (const CTextNode* child : node->GetChildren()) Dump(child, level + 1, out);
}
std::u16string Dump(const CTextNode* node) {
    std::u16string out;
    Dump(node, 0, out);
    return out;
}

// A group work file as the driver tags it: an expediente with two property pieces (the first with a
// record of every block, the second with its property record only), an expediente without
// properties opened after a final-situation line, and a third one.
std::vector<std::u16string> TaggedGroup() {
    // A marker stands directly before the line that opens its section, without a line break
    // between them. The 46 lines carry none, since they follow the property record directly. The
    // second piece has no lines for its last three blocks, so their markers pile up in front of
    // the next "@41#".
    return {Header(),
            u"@41#" + Expediente(u"0000000000001"),
            u"@15#" + Property(u"1111111"),
            Line(DUVARU4::kSituacionFinal, u"46", u"46000001A"),
            Line(DUVARU4::kSituacionFinal, u"46", u"46000002B"),
            u"@47#" + Line(DUVARU4::kComunidades, u"47", u"47000001C"),
            u"@48#" + Line(DUVARU4::kRepresentante, u"48", u"48000001D"),
            Line(DUVARU4::kRepresentante, u"48", u"48000002E"),
            u"@49#" + Line(DUVARU4::kSituacionesIniciales, u"49", u"49000001F"),
            u"@15#" + Property(u"2222222"),
            Line(DUVARU4::kSituacionFinal, u"46", u"46000003G"),
            u"@47#@48#@49#@41#" + Expediente(u"0000000000002"),
            u"@41#" + Expediente(u"0000000000003"),
            Trailer()};
}

TEST(Duvaru4Document, TaggedGroupGivesOneRepeatedSplitPerMarkedSection) {
    DUVARU4::DUVARU4Document doc;
    const CTextNode* root = doc.Parse(Join(TaggedGroup()));

    // Parse returns the node that hangs under the document's generator. The test of LoadWorkFile
    // relies on this, as that function returns nothing and the tree must be reached through the
    // generator.
    ASSERT_EQ(doc.generator.GetChildren().Count(), 1);
    ASSERT_EQ(root, Child(&doc.generator, 0));
    EXPECT_EQ(root->GetName(), u"Root");
    ASSERT_EQ(ChildNames(root), Names({u"Split once"}));
    const CTextNode* first = Child(root, 0);
    ASSERT_EQ(ChildNames(first), Names({u"CABECERA", u"Split once"}));
    const CTextNode* rest = Child(first, 1);
    // One "Repeated split" per "@41#" section, after the empty text before the first marker.
    ASSERT_EQ(ChildNames(rest),
              Names({u"Repeated split", u"Repeated split", u"Repeated split", u"Repeated split", u"COLA"}));
    // The rest of the text starts with "@41#", so the part before the first marker is empty. It
    // still takes index 0, and therefore the expedientes start at index 1.
    const CTextNode* before = Child(rest, 0);
    ASSERT_EQ(ChildNames(before), Names({u"Split once"}));
    EXPECT_EQ(Child(before, 0)->GetChildren().Count(), 0);

    // The first expediente: its record, the empty text before its first "@15#", then two pieces.
    const CTextNode* group1 = Child(Child(rest, 1), 0);
    // Index 0 is the record, index 1 the empty text before the first "@15#", and the property
    // pieces start at index 2.
    ASSERT_EQ(ChildNames(group1),
              Names({u"EXPEDIENTE", u"Repeated split", u"Repeated split", u"Repeated split"}));
    EXPECT_EQ(Value(Child(group1, 0), u"reao"), u"0000000000001");
    ASSERT_EQ(ChildNames(Child(group1, 1)), Names({u"Split once"}));
    // The empty piece holds only the nested "Split once" nodes of its blocks, no record.
    EXPECT_EQ(ChildNames(Child(Child(group1, 1), 0)), Names({u"Split once"}));

    const CTextNode* piece1 = Child(Child(group1, 2), 0);
    ASSERT_EQ(ChildNames(piece1), Names({u"BIEN INMUEBLE", u"Split once"}));
    EXPECT_EQ(Value(Child(piece1, 0), u"pc1"), u"1111111");
    // The remaining blocks nest: the final situations come first, and the last child holds what
    // follows "@47#". That node in turn ends with what follows "@48#".
    const CTextNode* finals = Child(piece1, 1);
    ASSERT_EQ(ChildNames(finals), Names({std::u16string(kSf), std::u16string(kSf), u"Split once"}));
    EXPECT_EQ(Value(Child(finals, 1), u"nif"), u"46000002B");
    const CTextNode* communities = Child(finals, 2);
    ASSERT_EQ(ChildNames(communities), Names({u"COMUNIDADES DE BIENES", u"Split once"}));
    // The last level has no further "Split once": representatives and initial situations are
    // siblings, told apart by name. The two 48 lines take indexes 0 and 1, the 49 line index 2.
    const CTextNode* representatives = Child(communities, 1);
    ASSERT_EQ(ChildNames(representatives),
              Names({u"REPRESENTANTE", u"REPRESENTANTE", u"SITUACIONES INICIALES"}));
    EXPECT_EQ(Value(Child(representatives, 1), u"nif"), u"48000002E");
    EXPECT_EQ(Value(Child(representatives, 2), u"nif"), u"49000001F");

    // A piece without block markers of its own: the markers in front of the next expediente's line
    // close its blocks empty.
    const CTextNode* piece2 = Child(Child(group1, 3), 0);
    ASSERT_EQ(ChildNames(piece2), Names({u"BIEN INMUEBLE", u"Split once"}));
    // The one 46 line is read as usual. Below it the communities' level holds just the next "Split
    // once", and that one is empty because nothing stands between "@48#", "@49#" and "@41#".
    ASSERT_EQ(ChildNames(Child(piece2, 1)), Names({std::u16string(kSf), u"Split once"}));
    EXPECT_EQ(ChildNames(Child(Child(piece2, 1), 1)), Names({u"Split once"}));
    EXPECT_EQ(Child(Child(Child(piece2, 1), 1), 0)->GetChildren().Count(), 0);

    // An expediente without "@15#" has its record and no "Repeated split".
    const CTextNode* group2 = Child(Child(rest, 2), 0);
    ASSERT_EQ(ChildNames(group2), Names({u"EXPEDIENTE"}));
    EXPECT_EQ(Value(Child(group2, 0), u"tr"), u"41");
    EXPECT_EQ(Value(Child(group2, 0), u"reao"), u"0000000000002");
    EXPECT_EQ(Value(Child(Child(Child(rest, 3), 0), 0), u"reao"), u"0000000000003");
    EXPECT_EQ(Value(Child(rest, 4), u"49"), u"0000001");
}

// Full-width values at their columns come back whole; the first and last fields of every layout
// check that the widths before them add up, and every record carries its whole layout.
TEST(Duvaru4Document, FieldsSitAtTheirColumns) {
    // `column` counts from 1, as in the comments of the layouts. A text shorter than its field is
    // expected back without the blanks that fill the field up.
    struct Case {
        std::u16string_view field;
        int32_t column;
        std::u16string_view text;
    };
    // The layout is held by reference, so its address can be compared with that of kCola below.
    struct Record {
        const quorix::layout::RecordLayout& layout;
        std::u16string_view marker;
        std::vector<Case> cases;
    };
    // The order matters twice: the lines are joined in this order to form a valid text, and
    // `found` below lists the parsed nodes in the same order, paired by index.
    const Record records[] = {
        {DUVARU4::kCabecera,
         u"",
         {{u"del", 4, u"28"},
          {u"neg", 13, u"N23456789012345678901234567"},
          {u"desc", 58, u"DESC"},
          {u"ced", 118, u"007"},
          {u"fip", 127, u"15"},
          {u"ffpd", 135, u"31"}}},
        {DUVARU4::kExpediente,
         u"@41#",
         {{u"aeo", 3, u"2008"},
          {u"reao", 7, u"R234567890123"},
          {u"ceo", 20, u"C22"},
          {u"tint", 23, u"V"},
          {u"iado", 64, u"IADO"},
          {u"blanco", 133, u"XX"},
          {u"nif", 135, u"12345678Z"},
          {u"cmc", 231, u"079"},
          {u"plan", 363, u"P03"},
          {u"nibices", 420, u"0001"},
          {u"dac", 427, u"DAC"},
          {u"ero", 827, u"999"}}},
        {DUVARU4::kBienInmueble,
         u"@15#",
         {{u"ceco", 20, u"C15"},
          {u"cmc", 26, u"079"},
          {u"dc2", 50, u"K"},
          {u"cp", 74, u"AB"},
          {u"nsubf", 87, u"000001"},
          {u"cmc (1)", 120, u"123"},
          {u"plant", 252, u"P01"},
          {u"cparaj", 303, u"00007"},
          {u"pvc", 338, u"000000012345"},
          {u"opv", 350, u"1"}}},
        {DUVARU4::kSituacionFinal,
         u"",
         {{u"cag", 3, u"CAG45678901234567890"},
          {u"blanco (1)", 23, u"B"},
          {u"cmc (1)", 26, u"026"},
          {u"pct", 53, u"10000"},
          {u"cmc", 158, u"158"},
          {u"pl (1)", 290, u"001"},
          {u"ct", 349, u"CT"},
          {u"fajd", 375, u"01"}}},
        {DUVARU4::kComunidades,
         u"@47#",
         {{u"cag", 3, u"CAG456789012345678901"},
          {u"denom", 60, u"COMUNIDAD"},
          {u"nmun", 153, u"NMUN"},
          {u"pl (1)", 279, u"279"},
          {u"ac", 315, u"00315"}}},
        {DUVARU4::kRepresentante,
         u"@48#",
         {{u"reo", 7, u"REO4567890123"},
          {u"cbi", 29, u"UR"},
          {u"cmc (1)", 147, u"147"},
          {u"tvp", 228, u"CL"},
          {u"plant", 279, u"P02"},
          {u"ac", 315, u"00316"}}},
        {DUVARU4::kSituacionesIniciales,
         u"@49#",
         {{u"blanco", 24, u"BBBBB"},
          {u"cder", 51, u"PR"},
          {u"pct", 53, u"05000"},
          {u"nom", 67, u"  LEADING"},
          {u"anif", 127, u"A"}}},
        {DUVARU4::kCola,
         u"",
         {{u"41", 3, u"0000012"},
          {u"15", 38, u"0000015"},
          {u"blanco (1)", 45, u"X"},
          {u"46", 59, u"0000046"},
          {u"48", 73, u"0000048"},
          {u"49", 80, u"0000049"}}},
    };
    std::vector<std::u16string> lines;
    for (const Record& record : records) {
        // Longer than the widest layout, 829 columns, plus the seven characters written after its
        // last field.
        std::u16string line(1000, u' ');
        const bool isCola = &record.layout == &DUVARU4::kCola;
        // The made-up type "xx" shows that the other seven records are recognised by place and
        // marker and not by their type.
        line.replace(0, 2, isCola ? u"90" : u"xx");
        // Column 7 is index 6, so the 13 characters of `reao` fill indexes 6 to 18, which are
        // columns 7-19. As many characters are replaced as are put in, so the line keeps its
        // length and the later columns do not move.
        for (const Case& c : record.cases)
            line.replace(static_cast<size_t>(c.column - 1), c.text.size(), c.text);
        // Columns after the layout's last field are not read.
        line.replace(static_cast<size_t>(quorix::layout::RecordWidth(record.layout.fields)), 7, u"IGNORED");
        // The marker goes in front once the columns are filled. It takes no part in the count:
        // column 1 of the record is the first character after "@41#".
        lines.push_back(std::u16string(record.marker) + line);
    }
    DUVARU4::DUVARU4Document doc;
    const CTextNode* first = Child(doc.Parse(Join(lines)), 0);
    // With one expediente, `rest` has three children: the empty part before "@41#", the
    // expediente's section and the trailer. Hence index 1 for the group and index 2 for the
    // trailer below.
    const CTextNode* rest = Child(first, 1);
    const CTextNode* group = Child(Child(rest, 1), 0);
    const CTextNode* piece = Child(Child(group, 2), 0);
    const CTextNode* blocks = Child(piece, 1);
    // Each block after the final situations adds one step into child 1 of the block before it; the
    // initial situation is the sibling of the representative, at index 1 of the same node.
    const CTextNode* found[] = {Child(first, 0),
                                Child(group, 0),
                                Child(piece, 0),
                                Child(blocks, 0),
                                Child(Child(blocks, 1), 0),
                                Child(Child(Child(blocks, 1), 1), 0),
                                Child(Child(Child(blocks, 1), 1), 1),
                                Child(rest, 2)};
    for (size_t i = 0; i < std::size(records); ++i) {
        const Record& record = records[i];
        SCOPED_TRACE(std::string(record.layout.name.begin(), record.layout.name.end()));
        ASSERT_EQ(found[i]->GetName(), record.layout.name);
        // Record nodes have kind 4 and field nodes kind 1.
        EXPECT_EQ(found[i]->GetKind(), 4);
        // Fields left blank in the line have their nodes too, so the index of a field in the
        // layout is also its index in the tree.
        ASSERT_EQ(found[i]->GetChildren().Count(), record.layout.fields.size());
        for (size_t f = 0; f < record.layout.fields.size(); ++f) {
            EXPECT_EQ(Child(found[i], f)->GetName(), record.layout.fields[f].name);
            EXPECT_EQ(Child(found[i], f)->GetKind(), 1);
        }
        // Had the last field of a layout been read too wide, its value would end in letters of
        // "IGNORED": `opv` would give "1I" instead of "1" with one column too many.
        for (const Case& c : record.cases) EXPECT_EQ(Value(found[i], c.field), c.text);
    }
}

// What a field stores: trailing blanks go, leading blanks and TABs stay, a field of blanks keeps them
// all; a short line gives the cut field its characters and the fields past its end empty values.
TEST(Duvaru4Document, FieldTextOfShortAndBlankFields) {
    // The last argument cuts the record at column 150, in the middle of `nom`, which starts at 144
    // and keeps 150 - 144 + 1 = 7 characters.
    std::u16string shortExpediente = RecordText(
        DUVARU4::kExpediente, {{u"tr", u"41"}, {u"reao", u" 12\tX"}, {u"nom", u"NOMBREQUENOCABE"}}, 150);
    DUVARU4::DUVARU4Document doc;
    const CTextNode* rest =
        Child(Child(doc.Parse(Join({Header(), u"@41#" + shortExpediente, Trailer()})), 0), 1);
    const CTextNode* expediente = Child(Child(Child(rest, 1), 0), 0);
    // The fields past the cut still have nodes, so code that looks one up by name gets an empty
    // value and not a missing node. The number is the field count of kExpedienteFields and changes
    // with it.
    ASSERT_EQ(expediente->GetChildren().Count(), 58u);
    // Of the 13 columns, the leading blank and the inner TAB stay and the eight trailing blanks
    // go. A field of nothing but blanks is not trimmed: `ceo` keeps its three and `nif` its nine.
    EXPECT_EQ(Value(expediente, u"reao"), u" 12\tX");
    EXPECT_EQ(Value(expediente, u"ceo"), u"   ");
    EXPECT_EQ(Value(expediente, u"nif"), u"         ");
    EXPECT_EQ(Value(expediente, u"nom"), u"NOMBREQ");  // columns 144-150 of 144-203
    EXPECT_EQ(Value(expediente, u"cpine"), u"");
    EXPECT_EQ(Value(expediente, u"ero"), u"");
}

// Texts that do not follow the layout give trees of another shape, never a failure.
TEST(Duvaru4Document, PlaceAndMarkersDecideTheRecordNotItsType) {
    // `path` holds one digit per step, which limits an index to 9. "10201" goes to the first
    // expediente's section (1), its split (0), the first piece after "@15#" (2), that piece's
    // split (0) and its final situations (1). An empty path stays at the node that holds the
    // expedientes and the trailer.
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        std::u16string path;  // child indexes from "Root" > "Split once" > "Split once"
        Names expected;
    };
    const std::u16string sf(kSf);
    // The first and last rows differ in what is left when a marker is absent: text without its
    // marker still gives one "Repeated split", while no text at all gives none.
    const Case cases[] = {
        {"a 46 line right after the expediente is the property record of its first piece",
         {Header(), u"@41#" + Expediente(u"1"), Line(DUVARU4::kSituacionFinal, u"46", u"X"), Trailer()},
         u"10",
         {u"EXPEDIENTE", u"Repeated split"}},
        {"a piece without @47# reads every later line as a final situation",
         {Header(), u"@41#" + Expediente(u"1"), u"@15#" + Property(u"1"),
          Line(DUVARU4::kComunidades, u"47", u"X"), Line(DUVARU4::kRepresentante, u"48", u"Y"), Trailer()},
         u"10201",
         {sf, sf, u"Split once"}},
        {"a marker's text inside a record line is the record's: nothing is cut there",
         {Header(), u"@41#" + Expediente(u"1"), u"@15#" + Property(u"1"),
          RecordText(DUVARU4::kSituacionFinal, {{u"tr", u"46"}, {u"nom", u"NOMBRE @47#CORTADO"}}), Trailer()},
         u"102011",
         {u"Split once"}},
        {"the header work file has no expediente at all", {Header(), Trailer()}, u"", {u"COLA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DUVARU4::DUVARU4Document doc;
        const CTextNode* node = Child(Child(doc.Parse(Join(c.lines)), 0), 1);
        for (char16_t step : c.path) {
            node = Child(node, static_cast<size_t>(step - u'0'));
            // Stops at a step that has no child, before the next step or ChildNames uses the node.
            ASSERT_FALSE(node->IsNull());
        }
        EXPECT_EQ(ChildNames(node), c.expected);
    }
    // The last line is always the trailer and the first the header, whatever their types.
    DUVARU4::DUVARU4Document doc;
    // The expediente's line is cut by the header's layout and the header's line by the trailer's.
    // The check on `tr` works because it fills columns 1-2 in all the layouts.
    const CTextNode* first = Child(doc.Parse(Join({Expediente(u"1"), Header()})), 0);
    EXPECT_EQ(Value(Child(first, 0), u"tr"), u"41");
    EXPECT_EQ(Value(Child(Child(first, 1), 0), u"tr"), u"01");
    // One line: the header and an empty "Split once", no trailer.
    DUVARU4::DUVARU4Document single;
    // The text has no line break here, unlike those made by Join.
    const CTextNode* only = Child(single.Parse(Header()), 0);
    ASSERT_EQ(ChildNames(only), Names({u"CABECERA", u"Split once"}));
    EXPECT_EQ(Child(only, 1)->GetChildren().Count(), 0);
}

// Every kind of line break gives the same tree, and so does every new document of the class.
TEST(Duvaru4Document, LineBreaksAndRepeatedConstructionGiveTheSameTree) {
    // Kept as text because the document it comes from is gone before the comparisons start. The
    // later documents thus also show that destroying one leaves the shared syntax usable.
    std::u16string expected;
    {
        DUVARU4::DUVARU4Document doc;
        expected = Dump(doc.Parse(Join(TaggedGroup())));
    }
    // The first round repeats the break that `expected` was built with, so it checks a new
    // document alone; the other two change the break as well.
    for (std::u16string_view lineBreak : {u"\r\n", u"\n", u"\r"}) {
        DUVARU4::DUVARU4Document doc;
        DUVARU4::DUVARU4Document other;  // a second document at the same time links the same tree
        EXPECT_EQ(Dump(doc.Parse(Join(TaggedGroup(), lineBreak))), expected);
    }
}

// A work file is read in code page 1252.
TEST(Duvaru4Document, LoadWorkFileDecodesCodePage1252) {
    ScratchDirectory scratch;
    // The line is written as bytes and not through RecordText, since the decoding is what is
    // tested. Its 136 columns are the full width of the header.
    std::string header(136, ' ');
    header.replace(0, 2, "01");
    // Index 12 is column 13, where `neg` starts. The byte D1 is the letter U+00D1 in code page
    // 1252; read as UTF-8 it would not be valid before an "O".
    header.replace(12, 5, "MU\xD1OZ");
    // Two characters of type and 84 blanks make the trailer's 86 columns.
    std::string trailer = "90" + std::string(84, ' ');
    ScratchDirectory::Write("work", header + "\r\n" + trailer + "\r\n");
    DUVARU4::DUVARU4Document doc;
    DUVARU4::LoadWorkFile(doc, "work");
    const CTextNode* first = Child(Child(&doc.generator, 0), 0);
    EXPECT_EQ(Value(Child(first, 0), u"neg"), u"MU\u00D1OZ");
    EXPECT_EQ(Value(Child(Child(first, 1), 0), u"tr"), u"90");
}

}  // namespace
