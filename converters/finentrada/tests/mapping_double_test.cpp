// FIN input on the road with a test double in place of its mapping, which is still empty: the double
// writes one element per expediente it finds in the parsed group, records each group work file, and
// fails where a test tells it to. So the tests see what the groups hold after the tagging and the
// extraction, and how a failing header or expediente is reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "converters/common/errors/vevediz.h"
#include "converters/common/road/conversion_road.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/common/testing/checks/in_process_run_for_tests.h"
#include "converters/finentrada/finentrada4_layouts.h"
#include "converters/finentrada/finentrada_converter.h"
#include "converters/finentrada/settings.h"
#include "converters/finentrada/tests/fixtures.h"
#include "platform/codepage/windows_1252.h"
#include "platform/dom/document.h"
#include "platform/testing/files/test_files.h"
#include "runtime/text/generator.h"
#include "runtime/text/text_node.h"
#include "runtime/values/exception.h"

namespace finentrada_e2e {
namespace {

using in_process::Outcome;
using quorix::text::CTextNode;

// What the double is told and what it saw; reset by each test's Double.
struct DoubleState {
    bool failHeader = false;
    std::u16string failingReference;           // an expediente with this `rexpov` fails
    std::vector<std::u16string> failTogether;  // a group holding all of these fails
    std::vector<std::string> groupFiles;       // the group work file of each call of the group loop
    std::vector<std::vector<std::u16string>> references;  // the `rexpov` of each group's expedientes
};
DoubleState state;
std::mutex stateLock;

void Collect(const CTextNode* node, std::u16string_view name, std::vector<const CTextNode*>& found) {
    for (const CTextNode* child : node->GetChildren()) {
        if (child->GetName() == name) found.push_back(child);
        Collect(child, name, found);
    }
}

std::u16string Field(const CTextNode* record, std::u16string_view name) {
    const CTextNode* field = record->GetChildren().FirstNamed(name);
    return field != nullptr ? std::u16string(field->GetValue()) : std::u16string();
}

// The group work file's bytes: the text the group was parsed from, which the file is written from
// (code page 1252) while the group is mapped.
std::string GroupFile(CTextNode* input) {
    const auto* generator = dynamic_cast<const quorix::text::CGenerator*>(input);
    if (generator == nullptr || generator->Inputs().size() != 1) return "(no single parsed text)";
    const std::u16string& text = generator->Inputs().front();
    std::string bytes(text.size(), '\0');
    if (!platform::codepage::EncodeWindows1252(text.data(), static_cast<int64_t>(text.size()), bytes.data()))
        return "(not code page 1252)";
    return bytes;
}

void MapHeader(CTextNode*, LabelOnlyMappingObject&, platform::dom::Node*) {
    if (state.failHeader) throw quorix::InvalidArgumentException(u"bad header");
}

void MapBodyGroup(CTextNode* input, LabelOnlyMappingObject&, platform::dom::Node* root) {
    const std::u16string ns(finentrada_settings::kNamespaceUri);
    platform::dom::Document* document = root->OwnerDocument();
    platform::dom::Node* list =
        root->AppendChild(document->CreateNode(platform::dom::NodeType::Element, u"luden", ns));
    std::vector<const CTextNode*> expedientes;
    Collect(input, FINENTRADA4::kExpediente.name, expedientes);
    std::vector<std::u16string> references;
    for (const CTextNode* expediente : expedientes) {
        references.push_back(Field(expediente, u"rexpov"));
        if (references.back() == state.failingReference)
            throw quorix::InvalidArgumentException(u"expediente " + references.back());
        list->AppendChild(document->CreateNode(platform::dom::NodeType::Element, u"uden", ns))
            ->SetText(references.back());
    }
    bool together = !state.failTogether.empty();
    for (const std::u16string& reference : state.failTogether)
        together = together && std::find(references.begin(), references.end(), reference) != references.end();
    if (together) throw quorix::InvalidArgumentException(u"these expedientes together");
    // Groups are mapped several at once.
    const std::lock_guard<std::mutex> hold(stateLock);
    state.groupFiles.push_back(GroupFile(input));
    state.references.push_back(references);
}

// The calls in the order of their groups in the source, which is the order of their references: the
// groups mapped at once end in any order.
void SortCallsBySource() {
    std::vector<size_t> order(state.references.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order,
                             [](size_t a, size_t b) { return state.references[a] < state.references[b]; });
    DoubleState sorted = state;
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.groupFiles[i] = state.groupFiles[order[i]];
        sorted.references[i] = state.references[order[i]];
    }
    state = std::move(sorted);
}

constexpr MappingEntryPoints<LabelOnlyMappingObject> kDoubleEntryPoints{&MapHeader, &MapBodyGroup, nullptr};

// FIN input's own description with the double for its mapping.
const ConverterDescription& WithDouble() {
    static const ConverterDescription converter = [] {
        ConverterDescription description = FinEntradaConverter();
        description.newMapping = []() -> std::unique_ptr<MappingRun> {
            return std::make_unique<MappingOf<LabelOnlyMappingObject>>(kDoubleEntryPoints);
        };
        return description;
    }();
    return converter;
}

// One conversion of `source` from "src" into "out.xml" in the scratch directory, each group read as one
// chunk, so that the double sees every group's text whole.
Outcome Convert(const std::string& source) {
    ScratchDirectory::Write("src", source);
    const Outcome outcome = in_process::Convert(WithDouble(), "src", "out.xml", RoadShape{int64_t{1} << 30});
    SortCallsBySource();
    return outcome;
}

std::u16string Reference(int n) {
    const std::string id = ExpedienteId(n);
    return std::u16string(id.begin() + 4, id.begin() + 17);
}

class FinEntradaOnTheRoad : public ::testing::Test {
  protected:
    void SetUp() override { state = {}; }
    ScratchDirectory dir_;
};

const std::string kStart = "\n\nIniciando transformacion\n";

// The partner line goes with its expediente line, an expediente line right after another is a unit of
// its own, and the trailer after an expediente line ends the group uncopied; line feeds alone give the
// same group and the same destination.
TEST_F(FinEntradaOnTheRoad, EachExpedienteGoesIntoTheGroupWithItsLines) {
    const std::vector<std::string> lines = {Header(),     Expediente(1), Finca(1),
                                            Record("12"), Expediente(2), Expediente(3),
                                            Finca(3),     Expediente(4), Trailer()};
    const std::string group =
        Lines({Header(), "@41#" + Expediente(1), "@11#" + Finca(1), Record("12"), "@41#" + Expediente(2),
               "@41#" + Expediente(3), "@11#" + Finca(3), "@41#" + Expediente(4), Trailer()});
    std::string lfOnly;
    for (const std::string& line : lines) lfOnly += line + "\n";
    std::string destination;
    for (const std::string& source : {Lines(lines), lfOnly}) {
        state = {};
        const Outcome run = Convert(source);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, kStart + "Transformados a xml:  4 expedientes\n" + kLastGroup);
        EXPECT_EQ(state.groupFiles, std::vector<std::string>{group});
        EXPECT_EQ(state.references, (std::vector<std::vector<std::u16string>>{
                                        {Reference(1), Reference(2), Reference(3), Reference(4)}}));
        if (destination.empty()) destination = ScratchDirectory::Read("out.xml");
        EXPECT_EQ(ScratchDirectory::Read("out.xml"), destination);
    }
    EXPECT_EQ(Count(destination, "<uden>"), 4);
}

// Each expediente after the first follows a property, so its line closes the property's levels first.
// Inside a group such a line is copied whole; the second group starts at the marker of expediente 101,
// and the first does not hold it. The first group's lines are few enough to be read as one part.
TEST_F(FinEntradaOnTheRoad, ALaterGroupStartsAtItsExpedienteMarker) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= 101; ++i) {
        for (const std::string& line : {Expediente(i), Finca(i), Record("15")}) lines.push_back(line);
        if (i >= 99) lines.push_back(Record("46"));
    }
    lines.push_back(Trailer());
    const Outcome run = Convert(Lines(lines));
    EXPECT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(state.groupFiles.size(), 2u);
    EXPECT_NE(state.groupFiles[0].find("\r\n@47#@48#@49#@16#@17#@41#" + Expediente(100) + "\r\n"),
              std::string::npos);
    EXPECT_TRUE(
        state.groupFiles[0].ends_with(Lines({"@13#@14#@1515#@15#" + Record("15"), Record("46"), Trailer()})));
    EXPECT_EQ(state.groupFiles[1], Lines({Header(), "@41#" + Expediente(101), "@11#" + Finca(101),
                                          "@13#@14#@1515#@15#" + Record("15"), Record("46"), Trailer()}));
    EXPECT_EQ(state.references[0].size(), 100u);
    EXPECT_EQ(state.references[0].back(), Reference(100));
    EXPECT_EQ(state.references[1], std::vector<std::u16string>{Reference(101)});
    EXPECT_EQ(Count(ScratchDirectory::Read("out.xml"), "<uden>"), 101);
}

// A REPARTO record after its FINCA gets the markers of the levels between and is cut; the next one with
// the same `noec` and `tmov` only adds its slices.
TEST_F(FinEntradaOnTheRoad, RepartoRecordsReachTheGroupCut) {
    const auto reparto = [](const std::string& shares) {
        return quorix::layout::RecordBytes(
            FINENTRADA4::kReparto, {{u"tr", "16"}, {u"tmov", "A"}, {u"noec", "0001"}, {u"pctsrep", shares}});
    };
    const std::string first = reparto(std::string(59, 'a') + std::string(59, 'b'));
    const std::string second = reparto(std::string(59, 'c'));
    const Outcome run =
        Convert(Lines({Header(), Expediente(1), Finca(1), first, second, Record("17"), Trailer()}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(state.groupFiles,
              std::vector<std::string>{
                  Lines({Header(), "@41#" + Expediente(1), "@11#" + Finca(1),
                         "@13#@14#@1515#@16#" + first.substr(0, 54), std::string(10, 'a'),
                         std::string(10, 'b'), std::string(10, 'c'), "@17#" + Record("17"), Trailer()})});
}

// A source of one line is cut into its records; the shorter last piece is the trailer.
TEST_F(FinEntradaOnTheRoad, OneLineSourceKeepsItsShortLastRecord) {
    const std::string trailer = Trailer().substr(0, 40);
    const Outcome run = Convert(Header() + Expediente(1) + Finca(1) + trailer);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(state.groupFiles, std::vector<std::string>{
                                    Lines({Header(), "@41#" + Expediente(1), "@11#" + Finca(1), trailer})});
}

// A line reaches the group as far as a record can be read from it, the converter's record width: a
// body record of 1500 characters and a trailer of 2500 are cut there, a shorter line stays whole.
TEST_F(FinEntradaOnTheRoad, LongLinesReachTheGroupCutToTheRecordWidth) {
    const std::size_t width = FinEntradaConverter().recordWidth;
    const std::string finca = Finca(1) + std::string(500, 'f');
    const std::string trailer = Trailer() + std::string(1500, 't');
    const std::string expediente = Expediente(1).substr(0, 300);
    const Outcome run = Convert(Lines({Header(), expediente, finca, trailer}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(state.groupFiles,
              std::vector<std::string>{Lines({Header(), "@41#" + expediente, "@11#" + finca.substr(0, width),
                                              trailer.substr(0, width)})});
}

// The failing expediente is found by mapping its group again one expediente at a time, and reported by
// its position in the source and its identifier; the label is empty, as the mapping stores none.
TEST_F(FinEntradaOnTheRoad, AFailingExpedienteInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> adjacent{Header()};
    for (int i = 1; i <= 150; ++i) adjacent.push_back(Expediente(i));
    adjacent.push_back(Trailer());
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int failing;
        std::vector<int> groups;
        std::vector<std::string> unitFile;
    } cases[] = {
        {"expedientes with their records",
         SourceLines(250),
         237,
         {100, 100, 50},
         {Header(), "@41#" + Expediente(237), "@11#" + Finca(237), "@13#@14#@1515#@15#" + Record("15"),
          Record("46"), Trailer()}},
        {"expediente lines one after the other",
         adjacent,
         120,
         {100, 50},
         {Header(), "@41#" + Expediente(120), Trailer()}},
    };
    for (const auto& c : cases) {
        state = {};
        state.failingReference = Reference(c.failing);
        const Outcome run = Convert(Lines(c.lines));
        EXPECT_EQ(run.code, VevedIz::kCancelled) << c.name;
        EXPECT_EQ(run.out, kStart + ProgressLines(c.groups, " expedientes") +
                               "\nError detectado en ..... Registro:\n"
                               "  - Posicion Expdte ..... no. " +
                               std::to_string(c.failing) + "\n  - Id Expdte ..... '" +
                               ExpedienteId(c.failing) + "'\n  - Tipo Registro ..... ''\n\n")
            << c.name;
        EXPECT_EQ(run.err, "Exception: expediente " + ExpedienteId(c.failing).substr(4, 13) + "\n") << c.name;
        EXPECT_EQ(qx_testing::NamesIn(dir_.path()),
                  (std::set<std::string>{"src", "out.xml", "temp_expdte_err"}))
            << c.name;
        EXPECT_EQ(ScratchDirectory::Read("temp_expdte_err"), Lines(c.unitFile)) << c.name;
        // The destination holds the header and the groups before, without the closing lines.
        const std::string xml = ScratchDirectory::Read("out.xml");
        EXPECT_EQ(Count(xml, "<uden>"), 100 * (static_cast<int>(c.groups.size()) - 1)) << c.name;
        EXPECT_EQ(Count(xml, "</finentrada>"), 0) << c.name;
    }
}

TEST_F(FinEntradaOnTheRoad, AFailingHeaderIsReportedWithItsEmptyLabel) {
    state.failHeader = true;
    const Outcome run = Convert(Source(3));
    EXPECT_EQ(run.code, VevedIz::kCancelled);
    EXPECT_EQ(
        run.out,
        kStart + "\nError detectado en ..... Registro:\n  - Tipo Registro ..... '' del fichero origen\n\n");
    EXPECT_EQ(run.err, "Exception: bad header\n");
    EXPECT_EQ(qx_testing::NamesIn(dir_.path()), (std::set<std::string>{"src", "out.xml"}));
}

// The group fails, but no expediente alone: no unit is reported, and the work files go but the
// failing-unit search's.
TEST_F(FinEntradaOnTheRoad, AGroupFailureThatNoExpedienteRepeatsAloneReportsNoUnit) {
    state.failTogether = {Reference(3), Reference(4)};
    const Outcome run = Convert(Source(5));
    EXPECT_EQ(run.code, VevedIz::kCancelled);
    EXPECT_EQ(run.out, kStart + "Transformados a xml:  5 expedientes\n");
    EXPECT_EQ(run.err, "Exception: these expedientes together\n");
    EXPECT_EQ(qx_testing::NamesIn(dir_.path()), (std::set<std::string>{"src", "out.xml", "temp_expdte_err"}));
}

}  // namespace
}  // namespace finentrada_e2e
