#include "converters/padron/padron4_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/node_registry.h"
#include "runtime/text/text_node.h"

namespace {

using quorix::text::CTextNode;

// A record line of `length` blanks with each value written from its 1-based column.
struct Placed {
    int32_t column;
    std::u16string_view text;
};
std::u16string Line(std::initializer_list<Placed> values, size_t length = 1000) {
    std::u16string line(length, u' ');
    for (const Placed& v : values) line.replace(static_cast<size_t>(v.column - 1), v.text.size(), v.text);
    line.resize(length);  // a value may run past the end of a short line
    return line;
}

std::u16string Header() {
    return Line({{1, u"01"}, {3, u"G"}, {4, u"123456789"}, {13, u"GERENCIA DE PRUEBA"}, {54, u"CDOC"}});
}
std::u16string Trailer() {
    return Line({{1, u"90"}, {3, u"0000002"}, {199, u"00000000001234"}});
}
std::u16string Property(std::u16string_view id) {
    return Line({{1, u"53"}, {3, u"28"}, {5, u"079"}, {8, u"UR"}, {10, id}, {29, u"K"}});
}
std::u16string Holder(std::u16string_view nif) {
    return Line({{1, u"54"}, {60, nif}});
}

std::u16string Join(const std::vector<std::u16string>& lines, std::u16string_view lineBreak = u"\r\n") {
    std::u16string text;
    for (const std::u16string& line : lines) text.append(line).append(lineBreak);
    return text;
}

const CTextNode* Child(const CTextNode* node, size_t index) {
    return node->GetChildren().ChildAt(index);
}

std::vector<std::u16string> ChildNames(const CTextNode* node) {
    std::vector<std::u16string> names;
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

using Names = std::vector<std::u16string>;

// A group work file: header, a property with two holders, a property without holders, trailer.
TEST(Padron4Document, GroupFileGivesOneNodePerRecordByPlace) {
    PADRON4::PADRON4Document doc;
    const std::u16string text = Join({Header(), u"@53#" + Property(u"1111111"), Holder(u"11111111A"),
                                      Holder(u"22222222B"), u"@53#" + Property(u"2222222"), Trailer()});
    const CTextNode* root = doc.Parse(text);

    ASSERT_EQ(doc.generator.GetChildren().Count(), 1);
    ASSERT_EQ(root, Child(&doc.generator, 0));
    EXPECT_EQ(root->GetName(), u"Root");
    EXPECT_EQ(root->GetKind(), 4);

    ASSERT_EQ(ChildNames(root), Names({u"Split once"}));
    const CTextNode* first = Child(root, 0);
    ASSERT_EQ(ChildNames(first), Names({u"CABECERA", u"Split once"}));
    const CTextNode* second = Child(first, 1);
    ASSERT_EQ(ChildNames(second), Names({u"Repeated split", u"Repeated split", u"Repeated split", u"COLA"}));

    // The text before the first marker is an empty piece: its record split holds nothing.
    const CTextNode* empty = Child(second, 0);
    ASSERT_EQ(ChildNames(empty), Names({u"Split once"}));
    EXPECT_EQ(Child(empty, 0)->GetChildren().Count(), 0);

    const CTextNode* withHolders = Child(Child(second, 1), 0);
    EXPECT_EQ(withHolders->GetName(), u"Split once");
    ASSERT_EQ(ChildNames(withHolders), Names({u"BIEN INMUEBLE", u"TITULAR", u"TITULAR"}));
    const CTextNode* withoutHolders = Child(Child(second, 2), 0);
    ASSERT_EQ(ChildNames(withoutHolders), Names({u"BIEN INMUEBLE"}));

    // Group nodes have kind 4, field nodes kind 1; every record carries its whole layout.
    for (const CTextNode* group : {root, first, second, Child(second, 1), withHolders})
        EXPECT_EQ(group->GetKind(), 4);
    const CTextNode* cabecera = Child(first, 0);
    const CTextNode* property = Child(withHolders, 0);
    const CTextNode* holder1 = Child(withHolders, 1);
    const CTextNode* holder2 = Child(withHolders, 2);
    const CTextNode* cola = Child(second, 3);
    EXPECT_EQ(cabecera->GetChildren().Count(), 16);
    EXPECT_EQ(property->GetChildren().Count(), 97);
    EXPECT_EQ(holder1->GetChildren().Count(), 51);
    EXPECT_EQ(cola->GetChildren().Count(), 19);
    for (const CTextNode* record : {cabecera, property, holder1, cola}) {
        EXPECT_EQ(record->GetKind(), 4);
        for (const CTextNode* field : record->GetChildren()) EXPECT_EQ(field->GetKind(), 1);
    }

    // Values trimmed at the right end; the marker is not part of the property line.
    EXPECT_EQ(Value(cabecera, u"tr"), u"01");
    EXPECT_EQ(Value(cabecera, u"ngc"), u"GERENCIA DE PRUEBA");
    EXPECT_EQ(Value(cabecera, u"tfi"), u"CDOC");
    EXPECT_EQ(Value(property, u"tr"), u"53");
    EXPECT_EQ(Value(property, u"pc1"), u"1111111");
    EXPECT_EQ(Value(Child(withoutHolders, 0), u"pc1"), u"2222222");
    EXPECT_EQ(Value(holder1, u"nif"), u"11111111A");
    EXPECT_EQ(Value(holder2, u"nif"), u"22222222B");
    EXPECT_EQ(Value(cola, u"nbiu"), u"0000002");
    EXPECT_EQ(Value(cola, u"blbices"), u"00000000001234");

    // A field of blanks only keeps all its blanks.
    EXPECT_EQ(Value(cabecera, u"com"), std::u16string(100, u' '));
    EXPECT_EQ(Value(property, u"dc1"), u" ");
    EXPECT_EQ(Value(property, u"dc 2"), u"K");
}

// Full-width values at the columns of each layout come back whole; the last field of each record
// checks that the widths before it add up.
TEST(Padron4Document, FieldsSitAtTheirColumns) {
    struct Case {
        std::u16string_view field;
        int32_t column;
        std::u16string_view text;
    };
    const Case header[] = {
        {u"ceg", 4, u"ABCDEFGHI"}, {u"fgfa", 40, u"2009"},
        {u"hgfs", 52, u"59"},      {u"dcf", 58, u"D23456789012345678901234567890123456789"},
        {u"ep", 121, u"EP01"},     {u"com", 125, u"C"}};
    const Case property[] = {{u"cm", 5, u"079"},         {u"dc1", 28, u"A"},
                             {u"dc 2", 29, u"B"},        {u"nf", 30, u"00012345"},
                             {u"cm (1)", 80, u"123"},    {u"nem 2", 604, u"NEM2"},
                             {u"cp (1)", 258, u"28001"}, {u"ivb", 388, u"000001234567"},
                             {u"cpvb", 400, u"V"},       {u"per", 425, u"05"},
                             {u"cii", 523, u"00000001"}, {u"nom (1)", 740, u"ANA"},
                             {u"blanco", 820, u"XX"},    {u"reo", 837, u"AB0012000C123"},
                             {u"eoe", 850, u"999"}};
    const Case holder[] = {{u"dc2", 29, u"Z"},
                           {u"nf", 30, u"87654321"},
                           {u"pct", 55, u"05050"},
                           {u"nomcb", 346, u"CB"},
                           {u"rejec", 439, u"1234567890123"},
                           {u"cec", 452, u"123"},
                           {u"epc", 455, u"2010"},
                           {u"nom", 69, u"  LEADING BLANKS STAY"}};
    const Case trailer[] = {{u"ntitbices", 38, u"0000009"},
                            {u"vcur", 45, u"12345678901234"},
                            {u"blbices", 199, u"99999999999999"}};

    auto lineOf = [](const auto& cases) {
        std::u16string line(1000, u' ');
        for (const Case& c : cases) line.replace(static_cast<size_t>(c.column - 1), c.text.size(), c.text);
        return line;
    };
    // Columns after the last field of the layout are not read.
    std::u16string propertyLine = lineOf(property);
    propertyLine.replace(852, 7, u"IGNORED");
    PADRON4::PADRON4Document doc;
    const std::u16string text =
        Join({lineOf(header), u"@53#" + propertyLine, lineOf(holder), lineOf(trailer)});
    const CTextNode* split = Child(doc.Parse(text), 0);
    const CTextNode* second = Child(split, 1);
    const CTextNode* piece = Child(Child(second, 1), 0);
    auto check = [](const CTextNode* record, const auto& cases) {
        for (const Case& c : cases) EXPECT_EQ(Value(record, c.field), c.text);
    };
    check(Child(split, 0), header);
    check(Child(piece, 0), property);
    EXPECT_EQ(Child(piece, 0)->GetChildren().Count(), 97);
    check(Child(piece, 1), holder);
    check(Child(second, 2), trailer);

    // The property record has both cm and cm (1); the holder's dc2 has no blank in its name.
    EXPECT_EQ(Child(piece, 0)->GetChildren().FirstNamed(u"dc2"), nullptr);
    EXPECT_EQ(Child(piece, 1)->GetChildren().FirstNamed(u"dc 2"), nullptr);
}

// A short line gives shorter and then empty fields, and every field node still exists.
TEST(Padron4Document, ShortLineGivesEmptyFields) {
    PADRON4::PADRON4Document doc;
    std::u16string shortLine = Line({{1, u"53"}, {86, u"MUNICIPIO DE PRUEBA QUE NO CABE"}}, 100);
    const std::u16string text = Join({Header(), u"@53#" + shortLine, u"54", Trailer()});
    const CTextNode* second = Child(Child(doc.Parse(text), 0), 1);
    const CTextNode* piece = Child(Child(second, 1), 0);
    const CTextNode* property = Child(piece, 0);
    ASSERT_EQ(property->GetChildren().Count(), 97);
    EXPECT_EQ(Value(property, u"nm"), u"MUNICIPIO DE PR");  // columns 86-100 of 86-125
    EXPECT_EQ(Value(property, u"nem"), u"");
    EXPECT_EQ(Value(property, u"eoe"), u"");
    const CTextNode* holder = Child(piece, 1);
    ASSERT_EQ(holder->GetChildren().Count(), 51);
    EXPECT_EQ(Value(holder, u"tr"), u"54");
    EXPECT_EQ(Value(holder, u"cd"), u"");
    EXPECT_EQ(Value(holder, u"epc"), u"");
}

// The header work file (header and trailer only) has no property piece at all.
TEST(Padron4Document, HeaderFileHasNoRepeatedSplit) {
    PADRON4::PADRON4Document doc;
    const CTextNode* first = Child(doc.Parse(Join({Header(), Trailer()})), 0);
    ASSERT_EQ(ChildNames(first), Names({u"CABECERA", u"Split once"}));
    EXPECT_EQ(ChildNames(Child(first, 1)), Names({u"COLA"}));
    EXPECT_EQ(Value(Child(Child(first, 1), 0), u"tr"), u"90");
}

// Every kind of line break gives the same tree, and so does a second document of the class.
TEST(Padron4Document, LineBreaksAndRepeatedConstructionGiveTheSameTree) {
    const std::vector<std::u16string> lines = {Header(), u"@53#" + Property(u"1111111"), Holder(u"11111111A"),
                                               u"@53#" + Property(u"2222222"), Trailer()};
    std::u16string expected;
    {
        PADRON4::PADRON4Document doc;
        expected = Dump(doc.Parse(Join(lines)));
    }
    for (std::u16string_view lineBreak : {u"\r\n", u"\n", u"\r"}) {
        PADRON4::PADRON4Document doc;
        EXPECT_EQ(Dump(doc.Parse(Join(lines, lineBreak))), expected);
    }
}

// A line's place decides its layout: lines between the header and the first marker form a piece
// whose first line is read as a property record, whatever its type.
TEST(Padron4Document, PlaceNotRecordTypeChoosesTheLayout) {
    PADRON4::PADRON4Document doc;
    const std::u16string text =
        Join({Header(), Holder(u"33333333C"), u"@53#" + Property(u"1111111"), Trailer()});
    const CTextNode* second = Child(Child(doc.Parse(text), 0), 1);
    ASSERT_EQ(ChildNames(second), Names({u"Repeated split", u"Repeated split", u"COLA"}));
    const CTextNode* stray = Child(Child(Child(second, 0), 0), 0);
    EXPECT_EQ(stray->GetName(), u"BIEN INMUEBLE");
    EXPECT_EQ(Value(stray, u"tr"), u"54");
}

// The driver's path: a code page 1252 file loaded from disk; the tree goes with the document.
TEST(Padron4Document, LoadsA1252FileAndReleasesItsTree) {
    std::string path = (std::filesystem::temp_directory_path() / "qx_padron4_XXXXXX").string();
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    auto narrow = [](const std::u16string& s) { return std::string(s.begin(), s.end()); };
    std::string bytes = narrow(Header()) + "\r\n@53#" + narrow(Property(u"1111111")) + "\r\n";
    std::string holder = narrow(Holder(u"11111111A"));
    holder.replace(68, 7, "MU\xD1OZ ");  // nom, column 69
    bytes += holder + "\r\n" + narrow(Trailer()) + "\r\n";
    std::ofstream(path, std::ios::binary) << bytes;

    const size_t before = quorix::text::NodeRegistry().Count();
    {
        PADRON4::PADRON4Document doc;
        doc.codePage = 1252;
        doc.byteOrder = 1;
        const CTextNode* root = doc.Load(std::u16string(path.begin(), path.end()));
        ASSERT_FALSE(root->IsNull());
        const CTextNode* piece = Child(Child(Child(Child(root, 0), 1), 1), 0);
        EXPECT_EQ(Value(Child(piece, 1), u"nom"), u"MU\u00D1OZ");
        EXPECT_GT(quorix::text::NodeRegistry().Count(), before);
    }
    EXPECT_EQ(quorix::text::NodeRegistry().Count(), before);
    std::filesystem::remove(path);
}

}  // namespace
