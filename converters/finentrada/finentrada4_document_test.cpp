#include "converters/finentrada/finentrada4_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "converters/finentrada/finentrada4_layouts.h"
#include "runtime/text/node_registry.h"
#include "runtime/text/text_node.h"

namespace FINENTRADA4 {
namespace {

using quorix::layout::RecordLayout;
using quorix::layout::RecordText;
using quorix::text::CTextNode;
using Names = std::vector<std::u16string>;

// A record line of the layout's type with one value in its second field (so each line is told apart).
std::u16string Record(const RecordLayout& layout, std::u16string_view type, std::u16string_view mark = u"",
                      size_t length = 1000) {
    const std::u16string_view second = layout.fields[1].name;
    return RecordText(layout, {{u"tr", type}, {second, mark}}, length);
}

std::u16string Join(const std::vector<std::u16string>& lines, std::u16string_view lineBreak = u"\r\n") {
    std::u16string text;
    for (const std::u16string& line : lines) text.append(line).append(lineBreak);
    return text;
}

const CTextNode* Child(const CTextNode* node, size_t index) {
    return node->GetChildren().ChildAt(index);
}

// Follows child positions from a node.
const CTextNode* At(const CTextNode* node, std::initializer_list<size_t> path) {
    for (size_t index : path) node = Child(node, index);
    return node;
}

Names ChildNames(const CTextNode* node) {
    Names names;
    for (const CTextNode* child : node->GetChildren()) names.emplace_back(child->GetName());
    return names;
}

std::u16string Value(const CTextNode* record, std::u16string_view field) {
    const CTextNode* node = record->GetChildren().FirstNamed(field);
    EXPECT_NE(node, nullptr) << "no field " << std::string(field.begin(), field.end());
    return node ? std::u16string(node->GetValue()) : u"<missing>";
}

// The whole tree as text: name, kind and value of every node, indented by level.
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

// The group nodes of a tree as an indented outline; records appear by name, their fields not at all.
void Outline(const CTextNode* node, int level, std::u16string& out) {
    out.append(static_cast<size_t>(level) * 2, u' ').append(node->GetName()).append(u"\n");
    if (node->GetKind() != 4) return;
    for (const CTextNode* child : node->GetChildren()) {
        if (child->GetKind() == 4) Outline(child, level + 1, out);
    }
}
std::u16string Outline(const CTextNode* root) {
    std::u16string out;
    Outline(root, 0, out);
    return out;
}

const std::u16string kHeader = Record(kCabecera, u"01", u"G");
const std::u16string kTrailer = Record(kCola, u"90", u"0000001", 86);

// One line of a group file: the markers the driver writes in front of it and the record.
struct Placed {
    const RecordLayout* layout;
    std::u16string marks;
    std::u16string record;
};

// One expediente that reaches every level, each record with the markers the driver writes for it.
std::vector<Placed> EveryLevel() {
    return {{&kCabecera, u"", kHeader},
            {&kExpediente, u"@41#", Record(kExpediente, u"41", u"2008")},
            {&kFinca, u"@11#", Record(kFinca, u"11", u"F001")},
            {&kSuelo, u"", Record(kSuelo, u"12", u"S001")},
            {&kUnidadConstructiva, u"@13#", Record(kUnidadConstructiva, u"13", u"U001")},
            {&kConstruccion, u"@14#", Record(kConstruccion, u"14", u"C001")},
            {&kBienInmueble, u"@1515#@15#", Record(kBienInmueble, u"15", u"B001")},
            {&kSituacionFinal, u"", Record(kSituacionFinal, u"46", u"T001")},
            {&kComunidadesDeBienes, u"@47#", Record(kComunidadesDeBienes, u"47", u"M001")},
            {&kRepresentante, u"@48#", Record(kRepresentante, u"48", u"R001")},
            {&kSituacionInicial, u"@49#", Record(kSituacionInicial, u"49", u"I001")},
            {&kReparto, u"@16#", Record(kReparto, u"16", u"P001", 54)},
            {&kPorcentajesReparto, u"", u"0100012500"},
            {&kCultivo, u"@17#", Record(kCultivo, u"17", u"V001")},
            {&kCola, u"", kTrailer}};
}

std::vector<std::u16string> Lines(const std::vector<Placed>& placed) {
    std::vector<std::u16string> lines;
    for (const Placed& p : placed) lines.push_back(p.marks + p.record);
    return lines;
}

// The group file of one expediente reaching every level parses into the nested groups of the layout,
// the empty pieces in front of the first markers included.
TEST(Finentrada4Document, GroupFileNestsEveryRecordAtItsLevel) {
    FINENTRADA4Document doc;
    const CTextNode* root = doc.Parse(Join(Lines(EveryLevel())));
    ASSERT_EQ(doc.generator.GetChildren().Count(), 1);
    ASSERT_EQ(root, Child(&doc.generator, 0));
    const std::u16string expected =
        u"Root\n"
        u"  Split once\n"
        u"    CABECERA\n"
        u"    Split once\n"
        u"      Repeated split\n"
        u"        Split once\n"
        u"      Repeated split\n"
        u"        Split once\n"
        u"          EXPEDIENTE\n"
        u"          Repeated split\n"
        u"            Split once\n"
        u"              Split once\n"
        u"                Split once\n"
        u"                  Split once\n"
        u"          Repeated split\n"
        u"            Split once\n"
        u"              FINCA\n"
        u"              Split once\n"
        u"                SUELO\n"
        u"                Split once\n"
        u"                  UNIDAD CONSTRUCTIVA\n"
        u"                  Split once\n"
        u"                    CONSTRUCCION\n"
        u"                    Repeated split\n"
        u"                      Split once\n"
        u"                        Split once (1)\n"
        u"                          Split once\n"
        u"                            Split once\n"
        u"                              Split once\n"
        u"                        Split once\n"
        u"                    Repeated split\n"
        u"                      Split once\n"
        u"                        Split once (1)\n"
        u"                          BIEN INMUEBLE\n"
        u"                          Split once\n"
        u"                            SITUACI\u00D3N FINAL\n"
        u"                            Split once\n"
        u"                              COMUNIDADES DE BIENES\n"
        u"                              Split once\n"
        u"                                REPRESENTANTE\n"
        u"                                SITUACI\u00D3N INICIAL\n"
        u"                        Split once\n"
        u"                          REPARTO\n"
        u"                            Split once\n"
        u"                              REPARTO\n"
        u"                              PORCENTAJES REPARTO\n"
        u"                          CULTIVO\n"
        u"      COLA\n";
    EXPECT_EQ(Outline(root), expected);

    // Each record is its own line, read with its own layout; the marker is not part of it.
    const CTextNode* expediente = At(root, {0, 1, 1, 0, 0});
    const CTextNode* finca = At(expediente->GetParent(), {2, 0, 0});
    const CTextNode* construccionLevel = At(finca->GetParent(), {1, 1, 1});
    const CTextNode* property = At(construccionLevel, {2, 0});
    const CTextNode* bienInmuebleGroup = Child(property, 0);
    const CTextNode* repartoGroup = At(property, {1, 0, 0});
    const struct {
        const CTextNode* record;
        std::u16string_view name;
        size_t fields;
        std::u16string_view second;
        std::u16string_view mark;
    } cases[] = {
        {At(root, {0, 0}), u"CABECERA", 23, u"teg", u"G"},
        {expediente, u"EXPEDIENTE", 60, u"aexpov", u"2008"},
        {finca, u"FINCA", 54, u"aeaov", u"F001"},
        {At(finca->GetParent(), {1, 0}), u"SUELO", 35, u"aeaov", u"S001"},
        {At(finca->GetParent(), {1, 1, 0}), u"UNIDAD CONSTRUCTIVA", 46, u"aeaov", u"U001"},
        {Child(construccionLevel, 0), u"CONSTRUCCION", 35, u"aeaov", u"C001"},
        {Child(bienInmuebleGroup, 0), u"BIEN INMUEBLE", 61, u"aeo", u"B001"},
        {At(bienInmuebleGroup, {1, 0}), u"SITUACI\u00D3N FINAL", 48, u"aeaov", u"T001"},
        {At(bienInmuebleGroup, {1, 1, 0}), u"COMUNIDADES DE BIENES", 36, u"aeaov", u"M001"},
        {At(bienInmuebleGroup, {1, 1, 1, 0}), u"REPRESENTANTE", 37, u"aeaov", u"R001"},
        {At(bienInmuebleGroup, {1, 1, 1, 1}), u"SITUACI\u00D3N INICIAL", 18, u"aeaov", u"I001"},
        {Child(repartoGroup, 0), u"REPARTO", 16, u"aeaov", u"P001"},
        {At(property, {1, 1}), u"CULTIVO", 24, u"aeaov", u"V001"},
        {At(root, {0, 1, 2}), u"COLA", 13, u"41", u"0000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        ASSERT_EQ(c.record->GetName(), c.name);
        EXPECT_EQ(c.record->GetKind(), 4);
        EXPECT_EQ(c.record->GetChildren().Count(), c.fields);
        for (const CTextNode* field : c.record->GetChildren()) EXPECT_EQ(field->GetKind(), 1);
        EXPECT_EQ(Value(c.record, c.second), c.mark);
    }
    // The REPARTO head line of 54 characters leaves the share area empty; the piece is cut 4 + 6.
    EXPECT_EQ(Value(Child(repartoGroup, 0), u"pctsrep"), u"");
    EXPECT_EQ(Value(Child(repartoGroup, 0), u"nuloeult"), u"");
    const CTextNode* piece = Child(repartoGroup, 1);
    ASSERT_EQ(piece->GetName(), u"PORCENTAJES REPARTO");
    EXPECT_EQ(Value(piece, u"car"), u"0100");
    EXPECT_EQ(Value(piece, u"pct"), u"012500");
}

// The header work file has no expediente level; a text of one line no trailer; an empty file no tree.
TEST(Finentrada4Document, HeaderFileOneLineAndEmptyText) {
    {
        FINENTRADA4Document doc;
        EXPECT_EQ(Outline(doc.Parse(Join({kHeader, kTrailer}))),
                  u"Root\n  Split once\n    CABECERA\n    Split once\n      COLA\n");
    }
    {
        FINENTRADA4Document doc;
        EXPECT_EQ(Outline(doc.Parse(Join({kHeader}))), u"Root\n  Split once\n    CABECERA\n    Split once\n");
    }
    {
        std::string path = (std::filesystem::temp_directory_path() / "qx_finentrada4_XXXXXX").string();
        const int fd = mkstemp(path.data());
        ASSERT_GE(fd, 0);
        close(fd);
        FINENTRADA4Document doc;
        doc.codePage = 1252;
        doc.byteOrder = 1;
        EXPECT_TRUE(doc.Load(std::u16string(path.begin(), path.end()))->IsNull());
        EXPECT_EQ(doc.generator.GetChildren().Count(), 0);
        std::filesystem::remove(path);
    }
}

// Levels the markers leave out still get their group nodes; records stand where their markers put them.
TEST(Finentrada4Document, MissingMarkersAndMarkersSideBySide) {
    const std::u16string expediente = u"@41#" + Record(kExpediente, u"41", u"2008");
    const std::u16string bienInmueble = Record(kBienInmueble, u"15", u"B001");
    struct Case {
        const char* what;
        std::vector<std::u16string> body;
        std::u16string outline;  // of the second piece of the expediente's FINCA split
    } cases[] = {
        {"a FINCA level opened by the inserted line has no FINCA record",
         {expediente, u"@11#", Record(kSuelo, u"12", u"S001")},
         u"Repeated split\n  Split once\n    Split once\n      SUELO\n      Split once\n        Split "
         u"once\n"},
        {"a REPARTO right after the constructions opens a property without BIEN INMUEBLE",
         {expediente, u"@11#" + Record(kFinca, u"11"), u"@13#@14#" + Record(kConstruccion, u"14"),
          u"@1515#@16#" + Record(kReparto, u"16", u"P001", 54)},
         u"Repeated split\n  Split once\n    FINCA\n    Split once\n      Split once\n        Split once\n"
         u"          CONSTRUCCION\n          Repeated split\n            Split once\n              Split "
         u"once (1)\n"
         u"                Split once\n                  Split once\n                    Split once\n"
         u"              Split once\n                REPARTO\n                  Split once\n"
         u"                    REPARTO\n"},
        {"a BIEN INMUEBLE without its REPARTO marker has an empty REPARTO and CULTIVO level",
         {expediente, u"@11#" + Record(kFinca, u"11"), u"@13#@14#@1515#@15#" + bienInmueble},
         u"Repeated split\n  Split once\n    FINCA\n    Split once\n      Split once\n        Split once\n"
         u"          Repeated split\n            Split once\n              Split once (1)\n"
         u"                Split once\n                  Split once\n                    Split once\n"
         u"              Split once\n"
         u"          Repeated split\n            Split once\n              Split once (1)\n"
         u"                BIEN INMUEBLE\n                Split once\n                  Split once\n"
         u"                    Split once\n              Split once\n"},
        {"two REPARTO head lines of one property give two REPARTO groups",
         {expediente, u"@11#" + Record(kFinca, u"11"), u"@13#@14#@1515#@15#" + bienInmueble,
          u"@16#" + Record(kReparto, u"16", u"P001", 54), u"0001000100",
          u"@16#" + Record(kReparto, u"16", u"P002", 54)},
         u"Repeated split\n  Split once\n    FINCA\n    Split once\n      Split once\n        Split once\n"
         u"          Repeated split\n            Split once\n              Split once (1)\n"
         u"                Split once\n                  Split once\n                    Split once\n"
         u"              Split once\n"
         u"          Repeated split\n            Split once\n              Split once (1)\n"
         u"                BIEN INMUEBLE\n                Split once\n                  Split once\n"
         u"                    Split once\n              Split once\n                REPARTO\n"
         u"                  Split once\n                    REPARTO\n                    PORCENTAJES "
         u"REPARTO\n"
         u"                REPARTO\n                  Split once\n                    REPARTO\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::u16string> lines{kHeader};
        lines.insert(lines.end(), c.body.begin(), c.body.end());
        lines.push_back(kTrailer);
        FINENTRADA4Document doc;
        const CTextNode* group = At(doc.Parse(Join(lines)), {0, 1, 1, 0});
        ASSERT_EQ(ChildNames(group), Names({u"EXPEDIENTE", u"Repeated split", u"Repeated split"}));
        EXPECT_EQ(Outline(Child(group, 2)), c.outline);
    }
}

// An expediente line followed by nothing is an expediente group holding its record alone.
TEST(Finentrada4Document, ExpedienteWithoutRecordsHoldsItsRecordAlone) {
    FINENTRADA4Document doc;
    const CTextNode* body =
        At(doc.Parse(Join({kHeader, u"@41#" + Record(kExpediente, u"41"), kTrailer})), {0, 1});
    ASSERT_EQ(ChildNames(body), Names({u"Repeated split", u"Repeated split", u"COLA"}));
    EXPECT_EQ(ChildNames(At(body, {1, 0})), Names({u"EXPEDIENTE"}));
}

// The first record node of that name in document order (the REPARTO group is passed over: a record's
// first child is a field).
const CTextNode* FindRecord(const CTextNode* node, std::u16string_view name) {
    for (const CTextNode* child : node->GetChildren()) {
        if (child->GetKind() != 4) continue;
        if (child->GetName() == name && child->GetChildren().Count() > 0 && Child(child, 0)->GetKind() == 1)
            return child;
        if (const CTextNode* found = FindRecord(child, name)) return found;
    }
    return nullptr;
}

// Full-width values at the columns of each layout come back whole, read at the record's own level; the
// last field of each record checks that the widths before it add up. Columns after the last field are
// not read, leading blanks stay, a field of blanks keeps them.
TEST(Finentrada4Document, FieldsSitAtTheirColumns) {
    using Values = std::vector<std::pair<std::u16string_view, std::u16string_view>>;
    struct Case {
        const RecordLayout& layout;
        Values values;
    };
    const Case cases[] = {
        {kCabecera,
         {{u"cegd", u"28"}, {u"dcf", u"D23456789012345678901234567890123456789"}, {u"ffpd", u"31"}}},
        {kExpediente,
         {{u"tinter", u"V"}, {u"pl (1)", u"003"}, {u"dac", u"  LEADING BLANKS STAY"}, {u"eig", u"S"}}},
        {kFinca, {{u"blanco (1)", u"BLANCO 1"}, {u"coory", u"0123456789"}, {u"srs", u"EPSG:25830"}}},
        {kSuelo, {{u"vade", u"125"}, {u"iccaunl", u"N"}, {u"nuloe", u"X"}}},
        {kUnidadConstructiva, {{u"cmc2", u"079"}, {u"blanco (2)", u"B2"}, {u"cucm", u"0007"}}},
        {kConstruccion, {{u"nuloe (1)", u"N1N1"}, {u"iccvli", u"S"}, {u"nuloe", u"NULO"}}},
        {kBienInmueble,
         {{u"nfinc (1)", u"000123"}, {u"cparaj", u"00004"}, {u"imp", u"000000012345"}, {u"pvb", u"M"}}},
        {kSituacionFinal, {{u"cmc (1)", u"079"}, {u"pl (1)", u"002"}, {u"fajd", u"06"}}},
        {kComunidadesDeBienes, {{u"blanco (1)", u"X"}, {u"nmun", u"MADRID"}, {u"ac", u"12345"}}},
        {kRepresentante, {{u"plant", u"001"}, {u"nulo", u"N"}, {u"tvp", u"     "}}},
        {kSituacionInicial, {{u"anif", u"S"}, {u"pct", u"10000"}}},
        {kCultivo, {{u"efbon", u"1995"}, {u"cmr", u"0L1"}, {u"nuloe (1)", u"Z"}}},
        {kCola, {{u"41", u"0000002"}, {u"49", u"0000009"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout.name.begin(), c.layout.name.end()));
        std::u16string line = RecordText(c.layout, {}, 1000);
        for (const auto& [name, text] : c.values) {
            const std::u16string placed = RecordText(c.layout, {{name, text}}, 1000);
            for (size_t i = 0; i < line.size(); ++i)
                if (placed[i] != u' ') line[i] = placed[i];
        }
        line += u"IGNORED";
        // The line takes the place of the record of its layout among the lines of every level.
        std::vector<Placed> placed = EveryLevel();
        for (Placed& p : placed) {
            if (p.layout == &c.layout) p.record = line;
        }
        FINENTRADA4Document doc;
        const CTextNode* root = doc.Parse(Join(Lines(placed)));
        const CTextNode* record = FindRecord(root, c.layout.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetChildren().Count(), c.layout.fields.size());
        for (const auto& [name, value] : c.values) EXPECT_EQ(Value(record, name), value);
    }
}

// A short line yields every field: shorter, then empty values.
TEST(Finentrada4Document, ShortLineGivesEveryFieldShorterOrEmpty) {
    std::vector<Placed> placed = EveryLevel();
    placed[2].record = RecordText(kFinca, {{u"tr", u"11"}, {u"np", u"PROVINCIA DE PRUEBA LARGA"}}, 60);
    const std::vector<std::u16string> lines = Lines(placed);
    FINENTRADA4Document doc;
    const CTextNode* finca = FindRecord(doc.Parse(Join(lines)), u"FINCA");
    ASSERT_NE(finca, nullptr);
    ASSERT_EQ(finca->GetChildren().Count(), 54u);
    EXPECT_EQ(Value(finca, u"np"), u"PROVINCI");  // columns 53-60 of 53-77
    EXPECT_EQ(Value(finca, u"cmc"), u"");
    EXPECT_EQ(Value(finca, u"blfin"), u"");
    EXPECT_EQ(Value(finca, u"cd"), u"  ");  // a field of blanks keeps them
}

// Every text that the driver writes ends its lines with CR LF: with LF alone the FINCA level finds no
// CR LF, reads all its lines as FINCA records and leaves the levels below empty.
TEST(Finentrada4Document, LineFeedsAloneKeepTheFincaLevelWhole) {
    const std::vector<std::u16string> lines = Lines(EveryLevel());
    FINENTRADA4Document crlf;
    FINENTRADA4Document lf;
    const std::u16string expected = Dump(crlf.Parse(Join(lines)));
    const CTextNode* root = lf.Parse(Join(lines, u"\n"));
    const CTextNode* fincaGroup = FindRecord(root, u"FINCA")->GetParent();
    size_t fincas = 0;
    for (const CTextNode* child : fincaGroup->GetChildren()) fincas += child->GetName() == u"FINCA" ? 1 : 0;
    EXPECT_EQ(fincas, 12u);  // the FINCA line and the eleven lines after it, up to the trailer
    EXPECT_EQ(FindRecord(root, u"SUELO"), nullptr);
    EXPECT_NE(Dump(root), expected);

    // A second document of the class links the same tree and parses alike.
    FINENTRADA4Document again;
    EXPECT_EQ(Dump(again.Parse(Join(lines))), expected);
}

// The driver's path: a code page 1252 file loaded from disk; the tree goes with the document.
TEST(Finentrada4Document, LoadsA1252FileAndReleasesItsTree) {
    std::string path = (std::filesystem::temp_directory_path() / "qx_finentrada4_XXXXXX").string();
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    auto narrow = [](const std::u16string& s) { return std::string(s.begin(), s.end()); };
    std::string representante = narrow(Record(kRepresentante, u"48"));
    representante.replace(59, 5, "MU\xD1OZ");  // nom, column 60
    std::string bytes;
    for (const Placed& p : EveryLevel()) {
        bytes += narrow(p.marks) + (p.layout == &kRepresentante ? representante : narrow(p.record)) + "\r\n";
    }
    std::ofstream(path, std::ios::binary) << bytes;

    const size_t before = quorix::text::NodeRegistry().Count();
    {
        FINENTRADA4Document doc;
        LoadWorkFile(doc, path);
        ASSERT_EQ(doc.generator.GetChildren().Count(), 1);
        const CTextNode* record = FindRecord(Child(&doc.generator, 0), u"REPRESENTANTE");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(Value(record, u"nom"), u"MU\u00D1OZ");
        EXPECT_GT(quorix::text::NodeRegistry().Count(), before);
    }
    EXPECT_EQ(quorix::text::NodeRegistry().Count(), before);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace FINENTRADA4
