// What a run makes of each kind of source: the checks and their codes, the sources the road refuses,
// the sources without expedientes, the line breaks, and the groups of 100.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_outcomes_for_tests.h"
#include "converters/duvaru/tests/fixtures.h"

namespace duvaru_e2e {
namespace {

using namespace source_outcomes;

// The driver's own failures: nothing is created by the open checks; code 2 comes after the header.
TEST(DuvaruSourceOutcomes, OpenChecksAndAnUnwritableDestination) {
    std::vector<DriverFailure> cases = OpenCheckFailures(Source(1), Banner(), {});
    cases.push_back({.name = "destination in a missing directory",
                     .source = Source(1),
                     .destination = "no/such/dir/out.xml",
                     .err = kCode2,
                     .out = FailureOutput(),
                     .files = {"src", "temp_duvaru", "temp_cabecera_duvarup", "temp_cabecera_duvaru.xml"}});
    for (const auto& c : cases) ExpectDriverFailure(Sandbox(), c);
}

TEST(DuvaruSourceOutcomes, DestinationThatIsTheSourceOrAWorkFileIsRefusedBeforeAnyWrite) {
    for (const std::string destination :
         {"src", "./src", "temp_duvaru", "temp_expdte_err", "temp_multilinea"}) {
        ExpectDriverFailure(Sandbox(), {.name = destination,
                                        .source = Source(1),
                                        .destination = destination,
                                        .err = kCode2,
                                        .out = Banner(),
                                        .files = {"src"},
                                        .sourceKept = true});
    }
}

// Refused after "Iniciando transformacion", before the destination is touched; the source stays.
TEST(DuvaruSourceOutcomes, SourcesTheRoadRefuses) {
    const Refusal cases[] = {
        {"a record after the trailer",
         {Header(), Expediente(1), Trailer(), Expediente(2)},
         "line 4 follows the trailer record (type 90) of line 3"},
        {"a second trailer",
         {Header(), Expediente(1), Trailer(), Trailer()},
         "line 4 follows the trailer record (type 90) of line 3"},
        {"a property before the first expediente",
         {Header(), Property(1), Expediente(1), Trailer()},
         "line 2 (type 15) belongs to no EXPEDIENTE record"},
        {"a representative right after its expediente",
         {Header(), Expediente(1), Record("48"), Trailer()},
         "line 3 (type 48) belongs to no BIEN INMUEBLE record"},
        {"a final situation in a later expediente without property",
         {Header(), Expediente(1), Property(1), Record("46"), Expediente(2), Record("46"), Trailer()},
         "line 6 (type 46) belongs to no BIEN INMUEBLE record"},
        {"a first line that is no header",
         {Expediente(1), Trailer()},
         "the first line is not a header record (type 01)"},
    };
    for (const auto& c : cases) ExpectRefused(Sandbox(), c);
}

// A source without expedientes gives the well-formed frame with an empty body list; a group that copied
// none says "0 expedientes", and a source with no line after its header runs no group.
TEST(DuvaruSourceOutcomes, SourcesWithoutExpedientesGiveTheWellFormedFrame) {
    const Conversion cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), SuccessOutput({0})},
        {"empty lines after the trailer", Lines({Header(), Trailer(), "", ""}), SuccessOutput({0})},
        {"header alone", Lines({Header()}), SuccessOutput({})},
        {"one line of exactly 1000 characters", Header(), SuccessOutput({})},
        {"one line shorter than 1000 characters", Header().substr(0, 300), SuccessOutput({})},
    };
    for (const auto& c : cases) {
        Sandbox box;
        ExpectConverts(box, c, {.heldOnce = {"</duvaru>"}, .sourceKept = true, .destinationAlone = true});
        // A lone line is the header alone: it is mapped (the trailer is only ever a "90" record).
        EXPECT_NE(box.Read("out.xml").find("<cab>"), std::string::npos) << c.name;
    }
}

TEST(DuvaruSourceOutcomes, EmptyLinesAfterTheTrailerAreIgnoredAndTheLoopEnds) {
    Sandbox box;
    const std::string source = Source(3) + "\r\n\r\n";
    box.Write("src", source);
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({3}));
    EXPECT_EQ(box.Read("src"), source);
}

// The break is appended once, only when missing; a read-only source converts the same.
TEST(DuvaruSourceOutcomes, MissingFinalLineBreakIsAppendedOnceAndNotReliedOn) {
    for (const bool readOnly : {false, true})
        ExpectFinalBreakAppendedOnce(Sandbox(), Source(2), SuccessOutput({2}), readOnly);
}

TEST(DuvaruSourceOutcomes, ExpedientesAreMappedInGroupsOf100) {
    ExpectConverts(Sandbox(), {"250 expedientes", Source(250), SuccessOutput({100, 100, 50})},
                   {.heldOnce = {"<luden", "</luden>"}});
}

// 250 expedientes, the one at 205 with a year that is no number: the report names it by its position
// in the source, its identifier and its label; the destination holds the groups before its own.
TEST(DuvaruSourceOutcomes, AFailingExpedienteInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> lines = SourceLines(250);
    std::size_t at = 0;
    for (int seen = 0; seen < 205; ++at) seen += lines[at].starts_with("41") ? 1 : 0;
    lines[at - 1] = Expediente(205, "20X8");
    Sandbox box;
    const RunResult r = ExpectCancelled(box, {.source = Lines(lines), .rootEnd = "</duvaru>"});
    EXPECT_EQ(r.out, FailureOutput() + Progress({100, 100, 50}) +
                         "\nError detectado en ..... Registro:\n"
                         "  - Posicion Expediente .... no. 205\n"
                         "  - Id Expediente .......... '" +
                         ExpedienteId(205) +
                         "'\n"
                         "  - Tipo Registro ..... '41 - EXPEDIENTE'\n\n");
    EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml", "temp_expdte_err"}));
    EXPECT_TRUE(box.Read("temp_expdte_err").find(Kept(lines[at - 1])) != std::string::npos);
}

// A source of one line holding several records is cut into its records, the shorter tail kept.
TEST(DuvaruSourceOutcomes, OneLineOfRecordsIsCutLosslessly) {
    ExpectConverts(Sandbox(),
                   {"one line of records", Header() + Expediente(1) + Property(1) + Trailer().substr(0, 40),
                    SuccessOutput({1})});
}

}  // namespace
TEST(DuvaruSourceOutcomes, AFifoDestinationThatNobodyReadsIsRefusedAtOnce) {
    Sandbox box;
    source_outcomes::ExpectUnreadFifoDestinationRefused(
        box, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/duvaru.txt"));
}

}  // namespace duvaru_e2e
