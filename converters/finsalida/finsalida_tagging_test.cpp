// The FIN output tagging: the markers of each row, the lines a sequence of records gives, every record
// parsed in the section of its type (the rows that skip sections included), and the refusal of a
// property record before any property of its finca.

#include "converters/finsalida/finsalida_tagging.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "converters/common/files/line_writer.h"
#include "converters/common/road/source/group_extraction.h"
#include "converters/common/testing/group_files_for_tests.h"
#include "converters/finsalida/finsalida4_document.h"
#include "converters/finsalida/finsalida_converter.h"
#include "platform/testing/files/test_files.h"
#include "runtime/text/text_node.h"

namespace finsalida {
namespace {

using quorix::text::CTextNode;

// Rows of the table by current and previous type; "" is a line of fewer than two characters.
TEST(FinSalidaTagging, MarkersByTypeAndPreviousType) {
    const struct {
        const char* current;
        const char* previous;
        const char* markers;
    } rows[] = {
        {"11", "16", "@17#@11#"},
        {"11", "47", "@48#@16#@17#@11#"},
        {"11", "48", "@16#@17#@11#"},
        {"11", "17", "@11#"},
        {"11", "46", "@11#"},
        {"11", "", "@11#"},
        {"13", "13", ""},
        {"13", "53", ""},
        {"13", "12", "@13#"},
        {"14", "14", ""},
        {"14", "11", "@13#@14#"},
        {"14", "12", "@13#@14#"},
        {"14", "13", "@14#"},
        {"15", "11", "@13#@14#@1515#@15#"},
        {"15", "12", "@13#@14#@1515#@15#"},
        {"15", "13", "@14#@1515#@15#"},
        {"15", "14", "@1515#@15#"},
        {"15", "48", "@15#"},
        {"15", "", "@15#"},
        {"16", "46", "@47#@48#@16#"},
        {"16", "47", "@48#@16#"},
        {"16", "11", "@13#@14#@1515#@16#"},
        {"16", "12", "@13#@14#@1515#@16#"},
        {"16", "13", "@14#@1515#@16#"},
        {"16", "14", "@1515#@16#"},
        {"16", "15", "@16#"},
        {"16", "16", "@16#"},
        {"17", "47", "@48#@16#@17#"},
        {"17", "17", ""},
        {"17", "27", ""},
        {"17", "46", "@47#@48#@16#@17#"},
        {"17", "48", "@16#@17#"},
        {"17", "15", "@16#@17#"},
        {"17", "11", "@13#@14#@1515#@16#@17#"},
        {"17", "12", "@13#@14#@1515#@16#@17#"},
        {"17", "13", "@14#@1515#@16#@17#"},
        {"17", "14", "@1515#@16#@17#"},
        {"17", "16", "@17#"},
        {"47", "47", ""},
        {"47", "17", ""},
        {"47", "46", "@47#"},
        {"48", "48", ""},
        {"48", "18", ""},
        {"48", "46", "@47#@48#"},
        {"48", "15", "@47#@48#"},
        {"48", "47", "@48#"},
        {"01", "", ""},
        {"12", "11", ""},
        {"46", "15", ""},
        {"90", "17", ""},
        {"19", "11", ""},
    };
    for (const auto& row : rows) {
        const TaggingRow* found = FindTaggingRow(TaggingRows(), row.current, row.previous);
        EXPECT_EQ(found != nullptr ? std::string(found->markers) : std::string(), row.markers)
            << row.current << " after " << row.previous;
        EXPECT_FALSE(found != nullptr && found->extraFinca) << row.current << " after " << row.previous;
    }
}

struct Tagged {
    std::vector<std::string> lines;
    std::vector<std::string> refused;  // type and owner of each refused line
};

// Tags the lines into "body" in the current directory.
Tagged TagAll(const std::vector<std::string>& lines) {
    Tagged tagged;
    {
        LineWriter out;
        EXPECT_TRUE(out.Open("body", LineWriter::Mode::Replace));
        TaggedBody body(out, "@11#");
        const std::unique_ptr<TaggingRule> tagging = NewTagging();
        for (const std::string& line : lines) {
            tagging->Tag(line, body);
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                tagged.refused.push_back(line.substr(0, 2) + " " + owner);
        }
        EXPECT_TRUE(out.Close());
    }
    const std::string text = ScratchDirectory::Read("body");
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        tagged.lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return tagged;
}

// Only the previous line's type counts: an empty line, or a line of one character, has none.
TEST(FinSalidaTagging, SequencesGiveOneTaggedLinePerSourceLine) {
    ScratchDirectory dir;
    const Tagged t =
        TagAll({"01", "11", "12", "16", "", "17", "11", "15", "46", "47", "17", "1", "14", "90"});
    EXPECT_EQ(t.lines, (std::vector<std::string>{"01", "@11#11", "12", "@13#@14#@1515#@16#16", "", "@17#17",
                                                 "@11#11", "@13#@14#@1515#@15#15", "46", "@47#47",
                                                 "@48#@16#@17#17", "1", "@14#14", "90"}));
    EXPECT_TRUE(t.refused.empty());
}

TEST(FinSalidaTagging, APropertyRecordBeforeAnyPropertyOfItsFincaIsRefused) {
    const struct {
        std::vector<std::string> records;
        std::vector<std::string> refused;
    } cases[] = {
        {{"01", "11", "46", "90"}, {"46 BIEN INMUEBLE"}},
        {{"01", "11", "12", "47", "90"}, {"47 BIEN INMUEBLE"}},
        {{"01", "11", "14", "48", "90"}, {"48 BIEN INMUEBLE"}},
        {{"01", "11", "15", "46", "11", "48", "90"}, {"48 BIEN INMUEBLE"}},
        {{"01", "11", "15", "46", "47", "48", "16", "17", "11", "15", "47", "90"}, {}},
        {{"01", "46", "11", "90"}, {}},  // before any finca: the road's own refusal
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        EXPECT_EQ(TagAll(c.records).refused, c.refused) << c.records.size();
    }
}

// The node each record type is parsed as.
const std::map<std::string, std::u16string>& NodeOfType() {
    static const std::map<std::string, std::u16string> nodes = {
        {"01", u"CABECERA"},
        {"11", u"FINCA"},
        {"12", u"SUELO"},
        {"13", u"UNIDAD CONSTRUCTIVA"},
        {"14", u"CONSTRUCCION"},
        {"15", u"BIEN INMUEBLE"},
        {"46", u"SITUACI\u00D3N FINAL"},
        {"47", u"COMUNIDADES DE BIENES"},
        {"48", u"REPRESENTANTE"},
        {"16", u"REPARTO"},
        {"17", u"CULTIVO"},
        {"90", u"COLA"},
    };
    return nodes;
}

// The records of the tree in document order: a record is a node with a "tr" field.
void CollectRecords(const CTextNode* node, std::vector<const CTextNode*>& records) {
    for (const CTextNode* child : node->GetChildren()) {
        if (child->GetChildren().FirstNamed(u"tr") != nullptr) {
            records.push_back(child);
        } else {
            CollectRecords(child, records);
        }
    }
}

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

// The source tagged, its fincas extracted as one group and the group parsed: each record's type and
// the node it came out as, "12 SUELO", in document order.
std::vector<std::string> ParsedRecords(const std::vector<std::string>& types) {
    ScratchDirectory dir;
    std::vector<std::string> lines;
    // Each line's number in its columns 45 to 48, `noec` of a REPARTO record: no two REPARTO lines join.
    for (const std::string& type : types) {
        std::string number = std::to_string(lines.size());
        number.insert(0, 4 - number.size(), '0');
        lines.push_back(type + std::string(42, ' ') + number + std::string(952, ' '));
    }
    TagAll(lines);
    const ConverterDescription& converter = FinSalidaConverter();
    const std::unique_ptr<UnitLines> unitLines = converter.newUnitLines();
    GroupExtraction extraction("body", converter.unit.marker, converter.unit.copyGroupStartFromMarker,
                               unitLines.get());
    WriteGroupFile(extraction, "group", {lines.front(), lines.back()}, 100, LineWriter::Mode::Replace);
    FINSALIDA4::FINSALIDA4Document document;
    FINSALIDA4::LoadWorkFile(document, "group");
    std::vector<const CTextNode*> records;
    CollectRecords(&document.generator, records);
    std::vector<std::string> parsed;
    for (const CTextNode* record : records) {
        const std::u16string_view tr = record->GetChildren().FirstNamed(u"tr")->GetValue();
        parsed.push_back(Narrow(tr) + " " + Narrow(record->GetName()));
    }
    return parsed;
}

std::vector<std::string> AsParsedByType(const std::vector<std::string>& types) {
    std::vector<std::string> expected;
    for (const std::string& type : types) expected.push_back(type + " " + Narrow(NodeOfType().at(type)));
    return expected;
}

// Every record comes out as its own type's record: a record that skips sections, one after an inner
// section and the first of a finca after each kind of record.
TEST(FinSalidaTagging, EveryRecordIsParsedInTheSectionOfItsType) {
    const std::vector<std::vector<std::string>> bodies = {
        {"11", "16"},
        {"11", "12", "16"},
        {"11", "13", "16"},
        {"11", "14", "16"},
        {"11", "17"},
        {"11", "12", "17"},
        {"11", "13", "17"},
        {"11", "14", "17"},
        {"11", "15", "17"},
        {"11", "15", "48"},
        {"11", "15", "47", "17"},
        {"11", "15", "46", "16"},
        {"11", "15", "46", "17"},
        {"11", "15", "47", "16"},
        {"11", "15", "48", "17"},
        {"11", "15", "46", "48"},
        {"11", "12", "12", "13", "13", "14", "14", "15", "46", "46", "47", "48", "15", "16", "16", "17",
         "17"},
        {"11", "15", "46", "11", "15", "47", "11", "15", "48", "11", "16", "11", "17", "11", "14", "11"},
    };
    for (const std::vector<std::string>& body : bodies) {
        std::vector<std::string> types = {"01"};
        types.insert(types.end(), body.begin(), body.end());
        types.push_back("90");
        std::string name;
        for (const std::string& type : body) name += type + " ";
        EXPECT_EQ(ParsedRecords(types), AsParsedByType(types)) << name;
    }
}

}  // namespace
}  // namespace finsalida
