/*
 * Checks the tree that the FINSALIDA4 syntax makes of a tagged work file. The tests build record
 * lines from the layouts, join them with line breaks, parse them and then walk the nodes by
 * position and name. Every marker that cuts the text adds a level or a piece, so the paths through
 * the tree follow the order of the markers in the input. The nodes go with their document, so a
 * pointer taken from a tree is used only while that document is in scope.
 */
#include "converters/finsalida/finsalida4_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "converters/finsalida/finsalida4_layouts.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/text_node.h"

namespace {

using quorix::layout::RecordLayout;
using quorix::layout::RecordText;
using quorix::text::CTextNode;
using Names = std::vector<std::u16string>;

// The node's name holds an accented letter; the escape keeps the comparison independent of the
// encoding in which the source file is read.
constexpr std::u16string_view kSf = u"SITUACI\u00D3N FINAL";

// The break follows every line, the last one included, so the trailer line is closed as well.
std::u16string Join(const std::vector<std::u16string>& lines, std::u16string_view lineBreak = u"\r\n") {
    std::u16string text;
    for (const std::u16string& line : lines) text.append(line).append(lineBreak);
    return text;
}

// The index counts every child, including the empty piece before a first marker and the split
// nodes, so it is not the number of a record.
const CTextNode* Child(const CTextNode* node, size_t index) {
    return node->GetChildren().ChildAt(index);
}

Names ChildNames(const CTextNode* node) {
    Names names;
    for (const CTextNode* child : node->GetChildren()) names.emplace_back(child->GetName());
    return names;
}

// A missing field is a non-fatal failure and gives a text that no record holds, so the test goes
// on to its other checks without using a null node. The failure message narrows the name character
// by character, which suits ASCII names.
std::u16string Value(const CTextNode* record, std::u16string_view field) {
    const CTextNode* node = record->GetChildren().FirstNamed(field);
    EXPECT_NE(node, nullptr) << "no field " << std::string(field.begin(), field.end());
    return node ? std::u16string(node->GetValue()) : u"<missing>";
}

// The whole tree as text: name, kind and value of every node, indented by level.
void Dump(const CTextNode* node, int level, std::u16string& out) {
    out.append(static_cast<size_t>(level) * 2, u' ');
    // The kind is written as one digit, so a record node of kind 4 at level 2 gives four blanks,
    // its name and "|4|" before its value. Two trees with equal dumps agree in shape, names,
    // kinds, values and order.
    out.append(node->GetName()).append(u"|").append(std::u16string(1, char16_t(u'0' + node->GetKind())));
    out.append(u"|").append(node->GetValue()).append(u"\n");
    for (const CTextNode* child : node->GetChildren()) Dump(child, level + 1, out);
}
std::u16string Dump(const CTextNode* node) {
    std::u16string out;
    Dump(node, 0, out);
    return out;
}

std::u16string Header() {
    return RecordText(FINSALIDA4::kCabecera, {{u"tr", u"01"}, {u"teg", u"G"}, {u"neg", u"GERENCIA"}});
}
std::u16string Trailer() {
    // The count of type 11 records is 2, as many as the fincas of FullGroup; a test reads it back
    // to show that the trailer was found and cut at the right columns.
    return RecordText(FINSALIDA4::kCola, {{u"tr", u"90"}, {u"11", u"0000002"}});
}
// Only the type and cd are set. The tests read cd back to tell apart records of the same type,
// such as B1 and B2.
std::u16string Record(const RecordLayout& layout, std::u16string_view type, std::u16string_view id) {
    return RecordText(layout, {{u"tr", type}, {u"cd", id}});
}

// The nodes of one finca group, below its "Split once" node.
struct FincaNodes {
    // Each level is the "Split once" child of the one before it and stands after that level's own
    // records, so the members go one step deeper each time down to the distribution.
    const CTextNode* group;       // FINCA record, then the SUELO level
    const CTextNode* suelo;       // SUELO records, then the UNIDAD CONSTRUCTIVA level
    const CTextNode* uc;          // UNIDAD CONSTRUCTIVA records, then the CONSTRUCCION level
    const CTextNode* cons;        // CONSTRUCCION records, then the property level
    const CTextNode* properties;  // the property pieces, then the distribution level
    const CTextNode* distribution;
};
// Expects the node of one finca, not the whole body. Each step goes through the node found just
// before, so the full chain of levels has to exist; it does even for a finca of a single line.
FincaNodes Levels(const CTextNode* repeatedSplit) {
    FincaNodes n{};
    n.group = Child(repeatedSplit, 0);
    n.suelo = n.group->GetChildren().FirstNamed(u"Split once");
    n.uc = n.suelo->GetChildren().FirstNamed(u"Split once");
    n.cons = n.uc->GetChildren().FirstNamed(u"Split once");
    n.properties = n.cons->GetChildren().FirstNamed(u"Split once");
    n.distribution = n.properties->GetChildren().FirstNamed(u"Split once");
    return n;
}

// A group work file with one finca of every record type, tagged as the driver tags it.
std::vector<std::u16string> FullGroup() {
    using namespace FINSALIDA4;
    // Only the first record of some sections carries a marker: the second SUELO and the second
    // CULTIVO follow theirs untagged. "@1515#" opens the property area once, while "@15#" stands
    // before every property. The last argument of RecordText is the line's length: 59 just holds a
    // share, whose ceco field fills columns 57 to 59, and 113 cuts the REPARTO line well before
    // its fields further right, such as ultimo at column 937.
    return {Header(),
            u"@11#" + Record(kFinca, u"11", u"F1"),
            Record(kSuelo, u"12", u"S1"),
            Record(kSuelo, u"12", u"S2"),
            u"@13#" + Record(kUnidadConstructiva, u"13", u"U1"),
            u"@14#" + Record(kConstruccion, u"14", u"C1"),
            u"@1515#@15#" + Record(kBienInmueble, u"15", u"B1"),
            RecordText(kSituacionFinal, {{u"tr", u"46"}, {u"cd", u"T1"}}),
            u"@47#" + RecordText(kComunidadesDeBienes, {{u"tr", u"47"}, {u"cn", u"CB"}}),
            u"@48#" + Record(kRepresentante, u"48", u"R1"),
            u"@15#" + Record(kBienInmueble, u"15", u"B2"),
            u"@16#" + RecordText(kReparto, {{u"tr", u"16"}, {u"noec", u"0001"}}, 113),
            RecordText(kPorcentajesReparto, {{u"car", u"0001"}, {u"pct", u"050000"}}, 59),
            RecordText(kPorcentajesReparto, {{u"car", u"0002"}, {u"pct", u"050000"}}, 59),
            u"@16#" + RecordText(kReparto, {{u"tr", u"16"}, {u"noec", u"0002"}}, 113),
            u"@17#" + Record(kCultivo, u"17", u"K1"),
            Record(kCultivo, u"17", u"K2"),
            u"@11#" + Record(kFinca, u"11", u"F2"),
            Trailer()};
}

TEST(Finsalida4Document, GroupFileGivesEverySectionItsNode) {
    FINSALIDA4::FINSALIDA4Document doc;
    const CTextNode* root = doc.Parse(Join(FullGroup()));

    // Parse returns the first child of the document's generator node, which is also where the tree
    // is found after a load from disk.
    ASSERT_EQ(root, Child(&doc.generator, 0));
    EXPECT_EQ(root->GetName(), u"Root");
    ASSERT_EQ(ChildNames(root), Names({u"Split once"}));
    const CTextNode* first = Child(root, 0);
    ASSERT_EQ(ChildNames(first), Names({u"CABECERA", u"Split once"}));
    const CTextNode* second = Child(first, 1);
    // The body starts with "@11#": the piece before it is empty and holds no FINCA record.
    ASSERT_EQ(ChildNames(second), Names({u"Repeated split", u"Repeated split", u"Repeated split", u"COLA"}));
    EXPECT_EQ(ChildNames(Child(Child(second, 0), 0)), Names({u"Split once"}));

    // The empty piece takes index 0, so F1 is at index 1, F2 at index 2 and the trailer at index
    // 3.
    const FincaNodes f1 = Levels(Child(second, 1));
    EXPECT_EQ(ChildNames(f1.group), Names({u"FINCA", u"Split once"}));
    EXPECT_EQ(ChildNames(f1.suelo), Names({u"SUELO", u"SUELO", u"Split once"}));
    EXPECT_EQ(ChildNames(f1.uc), Names({u"UNIDAD CONSTRUCTIVA", u"Split once"}));
    EXPECT_EQ(ChildNames(f1.cons), Names({u"CONSTRUCCION", u"Split once"}));
    // The property area starts with "@15#": its first piece is empty.
    ASSERT_EQ(ChildNames(f1.properties),
              Names({u"Repeated split", u"Repeated split", u"Repeated split", u"Split once"}));
    EXPECT_EQ(ChildNames(Child(Child(f1.properties, 0), 0)), Names({u"Split once"}));
    const CTextNode* b1 = Child(Child(f1.properties, 1), 0);
    ASSERT_EQ(ChildNames(b1), Names({u"BIEN INMUEBLE", u"Split once"}));
    ASSERT_EQ(ChildNames(Child(b1, 1)), Names({std::u16string(kSf), u"Split once"}));
    EXPECT_EQ(ChildNames(Child(Child(b1, 1), 1)), Names({u"COMUNIDADES DE BIENES", u"REPRESENTANTE"}));
    // B2 has no lines of type 46, 47 or 48. Both levels for them are still there without records,
    // so code that walks a property need not test whether the levels exist.
    const CTextNode* b2 = Child(Child(f1.properties, 2), 0);
    EXPECT_EQ(Value(Child(b2, 0), u"cd"), u"B2");
    EXPECT_EQ(ChildNames(Child(b2, 1)), Names({u"Split once"}));
    EXPECT_EQ(ChildNames(Child(Child(b2, 1), 0)), Names({}));

    // The first "@16#" closes the property area, the later ones separate the REPARTO lines; each
    // REPARTO line is followed by the pieces the driver cut from it.
    ASSERT_EQ(ChildNames(f1.distribution), Names({u"REPARTO", u"REPARTO", u"CULTIVO", u"CULTIVO"}));
    // The name REPARTO occurs at two depths: the outer node stands for one repeated group, and the
    // node below it holds the REPARTO record itself, followed by its shares.
    const CTextNode* r1 = Child(Child(f1.distribution, 0), 0);
    ASSERT_EQ(ChildNames(r1), Names({u"REPARTO", u"PORCENTAJES REPARTO", u"PORCENTAJES REPARTO"}));
    EXPECT_EQ(Value(Child(r1, 0), u"noec"), u"0001");
    EXPECT_EQ(Value(Child(r1, 2), u"car"), u"0002");
    EXPECT_EQ(Value(Child(r1, 2), u"pct"), u"050000");
    EXPECT_EQ(ChildNames(Child(Child(f1.distribution, 1), 0)), Names({u"REPARTO"}));
    EXPECT_EQ(Value(Child(f1.distribution, 3), u"cd"), u"K2");

    // A finca of one line still has every level, without records.
    const FincaNodes f2 = Levels(Child(second, 2));
    EXPECT_EQ(Value(Child(f2.group, 0), u"cd"), u"F2");
    EXPECT_EQ(ChildNames(f2.suelo), Names({u"Split once"}));
    EXPECT_EQ(ChildNames(f2.uc), Names({u"Split once"}));
    EXPECT_EQ(ChildNames(f2.cons), Names({u"Split once"}));
    EXPECT_EQ(ChildNames(f2.properties), Names({u"Split once"}));
    EXPECT_EQ(ChildNames(f2.distribution), Names({}));

    // Group nodes have kind 4, field nodes kind 1; every record carries its whole layout.
    const CTextNode* finca = Child(f1.group, 0);
    EXPECT_EQ(finca->GetKind(), 4);
    EXPECT_EQ(finca->GetChildren().Count(), 58);
    for (const CTextNode* field : finca->GetChildren()) EXPECT_EQ(field->GetKind(), 1);
    EXPECT_EQ(Value(finca, u"cd"), u"F1");
    EXPECT_EQ(Value(finca, u"cm"), u"   ");  // a field of blanks keeps them
    // The path goes from B1 through its two nested splits to the COMUNIDADES DE BIENES record, the
    // first of the two names checked above.
    EXPECT_EQ(Child(Child(Child(b1, 1), 1), 0)->GetChildren().Count(), 28);
    EXPECT_EQ(Value(Child(second, 3), u"11"), u"0000002");
}

// Values that fill their fields at the columns of each layout come back whole; the last field of each
// record checks that the widths before it add up. Columns are 1-based.
TEST(Finsalida4Document, FieldsSitAtTheirColumns) {
    // The layout is held as a pointer and compared by address below, so a case belongs to a record
    // only if both name the same layout object.
    struct Case {
        const RecordLayout* layout;
        std::u16string_view field;
        int32_t column;
        std::u16string_view text;
    };
    using namespace FINSALIDA4;
    const Case cases[] = {
        {&kCabecera, u"dcf", 58, u"D23456789012345678901234567890123456789"},
        {&kCabecera, u"nfi", 97, u"000000000000000000012"},
        {&kCabecera, u"ffpd", 135, u"31"},
        {&kFinca, u"cmc", 78, u"079"},
        {&kFinca, u"sup", 296, u"0000001234"},
        {&kFinca, u"coory", 343, u"1234567890"},
        {&kFinca, u"srs", 414, u"ETRS890001"},
        {&kSuelo, u"Field", 3, u"ABCDEFGHIJKLMNOPQRSTU"},
        {&kSuelo, u"eeoec (1)", 137, u"2006"},
        {&kSuelo, u"ecoe", 154, u"123"},
        {&kUnidadConstructiva, u"cuc", 29, u"AB"},
        {&kUnidadConstructiva, u"cuc (1)", 45, u"0001"},
        {&kUnidadConstructiva, u"cmc (1)", 78, u"007"},
        {&kUnidadConstructiva, u"cucm", 384, u"ZZZZ"},
        {&kConstruccion, u"cmr", 112, u"AL1"},
        {&kConstruccion, u"cecoe", 166, u"999"},
        {&kBienInmueble, u"nfbi", 51, u"00000001"},
        {&kBienInmueble, u"vcat ibi", 488, u"000000012345"},
        {&kBienInmueble, u"cec", 556, u"321"},
        {&kSituacionFinal, u"pl (1)", 290, u"001"},
        {&kSituacionFinal, u"Field", 393, u"XY"},
        {&kSituacionFinal, u"cec", 423, u"077"},
        {&kComunidadesDeBienes, u"nmun", 153, u"MUNICIPIO"},
        {&kComunidadesDeBienes, u"ac", 315, u"12345"},
        {&kRepresentante, u"tvp", 228, u"CALLE"},
        {&kRepresentante, u"ac", 315, u"54321"},
        {&kReparto, u"nrep", 51, u"0003"},
        {&kReparto, u"ultimo", 937, u"ULTIMO  ULTIMO"},
        {&kReparto, u"ceco (1)", 997, u"888"},
        {&kPorcentajesReparto, u"pct", 5, u"100000"},
        {&kPorcentajesReparto, u"ceco", 57, u"765"},
        {&kCultivo, u"eeo (1)", 142, u"2001"},
        {&kCultivo, u"reo(1)", 148, u"REF00001"},
        {&kCultivo, u"ecoe", 176, u"555"},
        {&kCola, u"41", 3, u"0000041"},
        {&kCola, u"46", 59, u"0000046"},
        {&kCola, u"49", 80, u"0000049"},
    };
    // Starts from a blank line and puts in the type and every value the table has for this layout;
    // column 58 is index 57. Each replace removes as many characters as it inserts, so the later
    // columns do not move. The length must reach past the last value, as 59 does for the share's
    // ceco at 57 to 59. A share line has no type, hence the empty one passed for it.
    auto lineOf = [&](const RecordLayout& layout, std::u16string_view type, size_t length) {
        std::u16string line(length, u' ');
        line.replace(0, type.size(), type);
        for (const Case& c : cases)
            if (c.layout == &layout) line.replace(static_cast<size_t>(c.column - 1), c.text.size(), c.text);
        return line;
    };
    // Characters after the last field of a layout are not read.
    std::u16string reparto = lineOf(kReparto, u"16", 1000);
    // Index 999 is column 1000, right behind ceco (1), which fills columns 997 to 999. If that
    // field were read one column too wide, its value would end in X.
    reparto[999] = u'X';
    const std::vector<std::u16string> lines = {
        lineOf(kCabecera, u"01", 1000),
        u"@11#" + lineOf(kFinca, u"11", 1000),
        lineOf(kSuelo, u"12", 1000),
        u"@13#" + lineOf(kUnidadConstructiva, u"13", 1000),
        u"@14#" + lineOf(kConstruccion, u"14", 1000),
        u"@1515#@15#" + lineOf(kBienInmueble, u"15", 1000),
        lineOf(kSituacionFinal, u"46", 1000),
        u"@47#" + lineOf(kComunidadesDeBienes, u"47", 1000),
        u"@48#" + lineOf(kRepresentante, u"48", 1000),
        u"@16#" + reparto,
        lineOf(kPorcentajesReparto, u"", 59),
        u"@17#" + lineOf(kCultivo, u"17", 1000),
        lineOf(kCola, u"90", 1000),
    };
    FINSALIDA4::FINSALIDA4Document doc;
    const CTextNode* first = Child(doc.Parse(Join(lines)), 0);
    const CTextNode* second = Child(first, 1);
    const FincaNodes f = Levels(Child(second, 1));
    const CTextNode* piece = Child(Child(f.properties, 1), 0);
    const CTextNode* repartoGroup = Child(Child(f.distribution, 0), 0);
    // Pairs each layout with the node where its record must stand. Here there is one finca and one
    // REPARTO, so the CULTIVO is at index 1 of the distribution and the trailer at index 2 of the
    // body.
    const struct {
        const RecordLayout* layout;
        const CTextNode* record;
    } records[] = {
        {&kCabecera, Child(first, 0)},
        {&kFinca, Child(f.group, 0)},
        {&kSuelo, Child(f.suelo, 0)},
        {&kUnidadConstructiva, Child(f.uc, 0)},
        {&kConstruccion, Child(f.cons, 0)},
        {&kBienInmueble, Child(piece, 0)},
        {&kSituacionFinal, Child(Child(piece, 1), 0)},
        {&kComunidadesDeBienes, Child(Child(Child(piece, 1), 1), 0)},
        {&kRepresentante, Child(Child(Child(piece, 1), 1), 1)},
        {&kReparto, Child(repartoGroup, 0)},
        {&kPorcentajesReparto, Child(repartoGroup, 1)},
        {&kCultivo, Child(f.distribution, 1)},
        {&kCola, Child(second, 2)},
    };
    for (const auto& r : records) {
        // The name is checked first and ends the test if it differs, since comparing the fields of
        // another record would only bury the real cause, a wrong place in the tree.
        ASSERT_EQ(r.record->GetName(), r.layout->name);
        EXPECT_EQ(r.record->GetChildren().Count(), r.layout->fields.size());
        for (const Case& c : cases) {
            if (c.layout != r.layout) continue;
            EXPECT_EQ(Value(r.record, c.field), c.text);
        }
    }
    // Fields that share a stem are apart: "cuc" and "cuc (1)", "cmc" and "cmc (1)".
    const CTextNode* uc = Child(f.uc, 0);
    // The table gives no value for cmc or pl in these records. Their blanks show that the 007 of
    // "cmc (1)" and the 001 of "pl (1)" went to columns of their own.
    EXPECT_EQ(Value(uc, u"cmc"), u"   ");
    EXPECT_EQ(Value(Child(Child(piece, 1), 0), u"pl"), u" ");
}

// A short line gives shorter and then empty fields, and every field node still exists.
TEST(Finsalida4Document, ShortLineGivesEmptyFields) {
    // A length of 300 cuts the line inside sup, which starts at column 296, so five of its ten
    // digits remain. Fields that start beyond the cut are empty strings, unlike an unset field
    // within the line, which holds blanks.
    std::u16string finca = RecordText(FINSALIDA4::kFinca, {{u"tr", u"11"}, {u"sup", u"1234567890"}}, 300);
    FINSALIDA4::FINSALIDA4Document doc;
    const CTextNode* second = Child(Child(doc.Parse(Join({Header(), u"@11#" + finca, Trailer()})), 0), 1);
    const CTextNode* record = Child(Child(Child(second, 1), 0), 0);
    ASSERT_EQ(record->GetChildren().Count(), 58);
    EXPECT_EQ(Value(record, u"sup"), u"12345");  // columns 296-300 of 296-305
    EXPECT_EQ(Value(record, u"sct"), u"");
    EXPECT_EQ(Value(record, u"srs"), u"");
}

// The header work file (header and trailer only) has no finca group at all.
TEST(Finsalida4Document, HeaderFileHasNoRepeatedSplit) {
    FINSALIDA4::FINSALIDA4Document doc;
    // Without any "@11#" there is not even the empty piece that a group file has at index 0, so
    // the trailer is the only child of the inner split.
    const CTextNode* first = Child(doc.Parse(Join({Header(), Trailer()})), 0);
    ASSERT_EQ(ChildNames(first), Names({u"CABECERA", u"Split once"}));
    EXPECT_EQ(ChildNames(Child(first, 1)), Names({u"COLA"}));
    EXPECT_EQ(Value(Child(first, 0), u"neg"), u"GERENCIA");
}

// Every kind of line break gives the same tree, and so does a second document of the class.
TEST(Finsalida4Document, LineBreaksAndRepeatedConstructionGiveTheSameTree) {
    // The dump is a text of its own, so it can still be compared after the document it came from
    // is gone.
    std::u16string expected;
    {
        FINSALIDA4::FINSALIDA4Document doc;
        expected = Dump(doc.Parse(Join(FullGroup())));
    }
    // The first round repeats the same input in a new document. All documents parse with one
    // shared syntax, so anything that a parse left behind in it could show up here as a different
    // tree.
    for (std::u16string_view lineBreak : {u"\r\n", u"\n"}) {
        FINSALIDA4::FINSALIDA4Document doc;
        EXPECT_EQ(Dump(doc.Parse(Join(FullGroup(), lineBreak))), expected);
    }
}

// The driver's path: a code page 1252 file loaded from disk; the tree goes with the document.
TEST(Finsalida4Document, LoadsA1252FileAndReleasesItsTree) {
    std::string path = (std::filesystem::temp_directory_path() / "qx_finsalida4_XXXXXX").string();
    // mkstemp writes the unique name over the six X characters, which is why it gets the string's
    // own buffer. It also creates and opens the file; the descriptor is closed at once because the
    // stream below opens the file by its name.
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    // Each character is cut down to one byte, which is right only for ASCII text. The accented
    // letter is therefore put in afterwards as a raw byte.
    auto narrow = [](const std::u16string& s) { return std::string(s.begin(), s.end()); };
    std::string finca = narrow(Record(FINSALIDA4::kFinca, u"11", u"28"));
    // Byte D1 is U+00D1 in code page 1252, so the value read back proves the code page. Six bytes
    // replace six, which keeps the later columns in place, and the index counts from the record's
    // start because the marker is added only when the line is written.
    finca.replace(83, 6, "CA\xD1IZA");  // nm, column 84
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded. Binary mode keeps the line breaks as written.
    std::ofstream(path, std::ios::binary) << narrow(Header()) << "\r\n@11#" << finca << "\r\n"
                                          << narrow(Trailer()) << "\r\n";

    // Taken before the document exists, so the test compares against whatever nodes are already
    // registered instead of assuming that there are none.
    const size_t before = quorix::text::NodeRegistry().Count();
    {
        FINSALIDA4::FINSALIDA4Document doc;
        FINSALIDA4::LoadWorkFile(doc, path);
        const CTextNode* root = Child(&doc.generator, 0);
        ASSERT_NE(root, nullptr);
        // From the root the path goes through the two nested splits, past the empty piece to the
        // finca at index 1, and then to its group and the FINCA record.
        const CTextNode* record = Child(Child(Child(Child(Child(root, 0), 1), 1), 0), 0);
        EXPECT_EQ(Value(record, u"nm"), u"CA\u00D1IZA");
        EXPECT_GT(quorix::text::NodeRegistry().Count(), before);
    }
    // The document has left its scope here, so an equal count means that its destruction released
    // every node the load had added.
    EXPECT_EQ(quorix::text::NodeRegistry().Count(), before);
    std::filesystem::remove(path);
}

}  // namespace
