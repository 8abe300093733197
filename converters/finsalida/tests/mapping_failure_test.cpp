// The FIN output road with a small stand-in for its mapping, until the mapping tables land: it writes
// the trailer's finca count in the header and one element per finca with its `pcat1`, which it reads as
// a number, as the mapping reads its numeric fields. So a finca whose `pcat1` is no number fails, and
// a COLA whose count is none fails the header.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "converters/common/errors/vevediz.h"
#include "converters/common/road/conversion_road.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/common/testing/checks/in_process_run_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"
#include "converters/finsalida/settings.h"
#include "converters/finsalida/tests/fixtures.h"
#include "platform/dom/document.h"
#include "platform/testing/files/test_files.h"
#include "runtime/text/text_node.h"
#include "runtime/values/numeric_conversions.h"

namespace finsalida_e2e {
namespace {

using quorix::text::CTextNode;

// The children of node named `name`, in order.
std::vector<CTextNode*> Named(const CTextNode* node, std::u16string_view name) {
    std::vector<CTextNode*> children;
    for (CTextNode* child : node->GetChildren())
        if (child->GetName() == name) children.push_back(child);
    return children;
}

// The nodes at the end of a path of names below node.
std::vector<CTextNode*> Walk(CTextNode* node, std::initializer_list<std::u16string_view> path) {
    std::vector<CTextNode*> level = {node};
    for (std::u16string_view name : path) {
        std::vector<CTextNode*> next;
        for (const CTextNode* n : level)
            for (CTextNode* child : Named(n, name)) next.push_back(child);
        level = std::move(next);
    }
    return level;
}

platform::dom::Node* Append(platform::dom::Node* parent, std::u16string_view name) {
    return parent->AppendChild(parent->OwnerDocument()->CreateNode(platform::dom::NodeType::Element, name,
                                                                   finsalida_settings::kNamespaceUri));
}

// The count as a number: a text that is none throws the runtime's parse exception.
std::u16string CountText(const CTextNode* record, std::u16string_view field) {
    return std::u16string(
        quorix::Int64ToText(quorix::ParseLong(record->GetChildren().FirstNamed(field)->GetValue())).value);
}

void StandInHeader(CTextNode* input, LabelOnlyMappingObject& mo, platform::dom::Node* root) {
    for (CTextNode* first : Walk(input, {u"Root", u"Split once"})) {
        mo.recordLabel = "01 - CABECERA";
        platform::dom::Node* cabecera = Append(root, u"cabecera");
        for (const CTextNode* cola : Walk(first, {u"Split once", u"COLA"})) {
            mo.recordLabel = "90 - COLA";
            Append(cabecera, u"cufin")->SetText(CountText(cola, u"11"));
        }
    }
}

void StandInBodyGroup(CTextNode* input, LabelOnlyMappingObject& mo, platform::dom::Node* root) {
    platform::dom::Node* list = Append(root, u"ludsa");
    for (const CTextNode* finca :
         Walk(input, {u"Root", u"Split once", u"Split once", u"Repeated split", u"Split once", u"FINCA"})) {
        mo.recordLabel = "11 - FINCA";
        Append(list, u"finca")->SetText(CountText(finca, u"pcat1"));
    }
}

std::string NoStylesheet(const LabelOnlyMappingObject&) {
    return {};
}

constexpr MappingEntryPoints<LabelOnlyMappingObject> kStandIn{&StandInHeader, &StandInBodyGroup,
                                                              &NoStylesheet};

const ConverterDescription& WithStandInMapping() {
    static const ConverterDescription converter = [] {
        ConverterDescription description = FinSalidaConverter();
        description.newMapping = []() -> std::unique_ptr<MappingRun> {
            return std::make_unique<MappingOf<LabelOnlyMappingObject>>(kStandIn);
        };
        return description;
    }();
    return converter;
}

in_process::Outcome Convert(const std::string& source) {
    ScratchDirectory::Write("src", source);
    return in_process::Convert(WithStandInMapping(), "src", "out.xml");
}

// Every finca is mapped once, whatever the line count says: the 101st of a source without a final line
// break, and the last of a source with empty lines after its trailer, whose count still reaches the
// header.
TEST(FinSalidaMappedRoad, EveryFincaIsMappedOnceAndTheTrailerReachesTheHeader) {
    std::vector<std::string> lines = SourceLines(101);
    lines.back() = Trailer("0000101");
    const std::string without = Lines(lines).substr(0, Lines(lines).size() - 2);
    const struct {
        const char* name;
        std::string source;
        int fincas;
        std::vector<int> groups;
        const char* cufin;
    } cases[] = {
        {"101 fincas without a final line break", without, 101, {100, 1}, "<cufin>101</cufin>"},
        {"empty lines after the trailer", Source(250) + "\r\n\r\n", 250, {100, 100, 50}, "<cufin>1</cufin>"},
        {"no finca", Lines({Header(), Trailer("0000000")}), 0, {0}, "<cufin>0</cufin>"},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        const in_process::Outcome run = Convert(c.source);
        EXPECT_EQ(run.code, 0) << c.name << run.err;
        EXPECT_EQ(run.out, RunOutput(c.groups)) << c.name;
        const std::string xml = ScratchDirectory::Read("out.xml");
        for (int i = 1; i <= c.fincas; ++i)
            EXPECT_EQ(Count(xml, "<finca>" + std::to_string(i) + "</finca>"), 1) << c.name << " finca " << i;
        EXPECT_EQ(Count(xml, "<finca>"), c.fincas) << c.name;
        EXPECT_EQ(Count(xml, "<ludsa>"), 1) << c.name;
        EXPECT_EQ(Count(xml, "</ludsa>"), 1) << c.name;
        EXPECT_TRUE(xml.ends_with("  </ludsa>\r\n</finsalida>\r\n")) << c.name;
        EXPECT_EQ(Count(xml, "<cufin>"), 1) << c.name;
        EXPECT_EQ(Count(xml, c.cufin), 1) << c.name;
        EXPECT_EQ(qx_testing::NamesIn(dir.path()), (std::set<std::string>{"src", "out.xml"})) << c.name;
    }
}

// The failing finca is found by mapping its group again one finca at a time; its position counts the
// fincas from the start of the source, its identifier is read behind the markers that close the finca
// before it. The one-finca work file stays, the destination holds the groups mapped before.
TEST(FinSalidaMappedRoad, AFailingFincaIsReportedWhereItStandsInTheSource) {
    const struct {
        const char* name;
        int fincas;
        int failing;
        std::vector<int> groups;
        std::vector<std::string> failingLines;  // its lines in the body work file after the first
    } cases[] = {
        {"the 37th of the third group", 250, 237, {100, 100, 50}, {}},
        {"the first of the first group", 3, 1, {3}, {}},
        {"a finca with a property",
         250,
         236,
         {100, 100, 50},
         {"@13#@14#@1515#@15#" + Kept(Record("15")), "@47#" + Kept(Record("47"))}},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        std::vector<std::string> lines = SourceLines(c.fincas);
        const std::string bad = "12X4567";
        const std::size_t at =
            static_cast<std::size_t>(std::find(lines.begin(), lines.end(), Finca(c.failing)) - lines.begin());
        lines[at] = Finca(c.failing, bad);
        const in_process::Outcome run = Convert(Lines(lines));
        EXPECT_EQ(run.code, VevedIz::kCancelled) << c.name;
        EXPECT_EQ(run.out, "\n\nIniciando transformacion\n" + Progress(c.groups) +
                               "\nError detectado en ..... Registro:\n"
                               "  - Posicion Finca .... no. " +
                               std::to_string(c.failing) + "\n  - Id Finca .......... '" +
                               FincaId(c.failing, bad) + "'\n  - Tipo Registro ..... '11 - FINCA'\n\n")
            << c.name;
        EXPECT_EQ(run.err, "Exception: '12X4567' could not be parsed as long\n") << c.name;
        EXPECT_EQ(qx_testing::NamesIn(dir.path()),
                  (std::set<std::string>{"src", "out.xml", "temp_finca_err"}))
            << c.name;
        std::vector<std::string> unit = {Kept(Header()), "@11#" + Kept(lines[at])};
        unit.insert(unit.end(), c.failingLines.begin(), c.failingLines.end());
        unit.push_back(Kept(Trailer()));
        EXPECT_EQ(ScratchDirectory::Read("temp_finca_err"), Lines(unit)) << c.name;
        const std::string xml = ScratchDirectory::Read("out.xml");
        EXPECT_EQ(Count(xml, "<finca>"), (c.failing - 1) / 100 * 100) << c.name;
        EXPECT_EQ(Count(xml, "</finsalida>"), 0) << c.name;
    }
}

// The header's report names the record its mapping was at; the destination was emptied before.
TEST(FinSalidaMappedRoad, AFailingHeaderIsReportedByItsRecordLabel) {
    ScratchDirectory dir;
    ScratchDirectory::Write("out.xml", "old");
    const in_process::Outcome run = Convert(Lines({Header(), Finca(1), Trailer("00X0001")}));
    EXPECT_EQ(run.code, VevedIz::kCancelled);
    EXPECT_EQ(run.out,
              "\n\nIniciando transformacion\n\nError detectado en ..... Registro:\n"
              "  - Tipo Registro ..... '90 - COLA' del fichero origen\n\n");
    EXPECT_EQ(run.err, "Exception: '00X0001' could not be parsed as long\n");
    EXPECT_EQ(qx_testing::NamesIn(dir.path()), (std::set<std::string>{"src", "out.xml"}));
    EXPECT_EQ(ScratchDirectory::Read("out.xml"), "");
}

}  // namespace
}  // namespace finsalida_e2e
