// What a run makes of each kind of source: the checks and their codes, the sources the road refuses,
// the sources without expedientes, the line breaks, single-line and LF-only sources, and the groups.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_outcomes_for_tests.h"
#include "converters/finentrada/tests/fixtures.h"

namespace finentrada_e2e {
namespace {

using namespace source_outcomes;

// No work file exists before the open checks; code 2 comes after the header, with the header's two work
// files and the tagged body behind.
TEST(FinEntradaSourceOutcomes, OpenChecksAndAnUnwritableDestination) {
    std::vector<DriverFailure> cases = OpenCheckFailures(Source(1), Banner(), {});
    cases.push_back({.name = "destination in a missing directory",
                     .source = Source(1),
                     .destination = "no/such/dir/out.xml",
                     .err = kCode2,
                     .out = StartOutput(Banner()),
                     .files = {"src", "temp_fine", "temp_cabecera_finep", "temp_cabecera_fine.xml"}});
    for (const auto& c : cases) ExpectDriverFailure(Sandbox(), c);
}

TEST(FinEntradaSourceOutcomes, DestinationThatIsTheSourceOrAWorkFileIsRefusedBeforeAnyWrite) {
    for (const std::string destination :
         {"src", "./src", "temp_fine", "temp_cabecera_finep", "temp_expdte_err", "temp_multilinea"}) {
        ExpectDriverFailure(Sandbox(), {.name = destination,
                                        .source = Source(1),
                                        .destination = destination,
                                        .err = kCode2,
                                        .out = Banner(),
                                        .files = {"src"},
                                        .sourceKept = true});
    }
}

// Refused after "Iniciando transformacion" (the work-file name before it), before the destination is
// touched; the source stays as it was.
TEST(FinEntradaSourceOutcomes, SourcesTheRoadRefuses) {
    std::string withCarriageReturn = Expediente(1);
    withCarriageReturn[40] = '\r';
    const Refusal cases[] = {
        {"a first line that is no header",
         {Expediente(1), Finca(1), Trailer()},
         "the first line is not a header record (type 01)"},
        {"a record after the trailer",
         {Header(), Expediente(1), Finca(1), Trailer(), Finca(2)},
         "line 5 follows the trailer record (type 90) of line 4"},
        {"a carriage return inside a record",
         {Header(), withCarriageReturn, Finca(1), Trailer()},
         "line 2 holds a carriage return inside the record"},
        {"a FINCA before the first expediente",
         {Header(), Finca(1), Expediente(1), Trailer()},
         "line 2 (type 11) belongs to no EXPEDIENTE record"},
        {"a land record right after its expediente",
         {Header(), Expediente(1), Record("12"), Trailer()},
         "line 3 (type 12) belongs to no FINCA record"},
        {"an initial situation of a later expediente without FINCA",
         {Header(), Expediente(1), Finca(1), Expediente(2), Record("49"), Trailer()},
         "line 5 (type 49) belongs to no FINCA record"},
        {"a source named like a work file",
         {Header(), Expediente(1), Finca(1), Trailer()},
         "the source is one of the converter's work files",
         "temp_fine"},
    };
    for (const auto& c : cases) ExpectRefused(Sandbox(), c);
}

// A source without expedientes gives the well-formed frame with an empty body list; a group that copied
// none says "0 expedientes", and a source with no line after its header runs no group.
TEST(FinEntradaSourceOutcomes, SourcesWithoutExpedientesGiveTheWellFormedFrame) {
    const Conversion cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), SuccessOutput({0})},
        {"empty lines after the trailer", Lines({Header(), Trailer(), "", ""}), SuccessOutput({0})},
        {"header alone", Lines({Header()}), SuccessOutput({})},
        {"one line of exactly 1000 characters", Header(), SuccessOutput({})},
        {"one line shorter than 1000 characters", Header().substr(0, 300), SuccessOutput({})},
    };
    for (const auto& c : cases)
        ExpectConverts(Sandbox(), c,
                       {.heldOnce = {"</finentrada>"}, .sourceKept = true, .destinationAlone = true});
}

// The break is appended once, only when missing; a read-only source converts the same.
TEST(FinEntradaSourceOutcomes, MissingFinalLineBreakIsAppendedOnceAndNotReliedOn) {
    for (const bool readOnly : {false, true})
        ExpectFinalBreakAppendedOnce(Sandbox(), Source(3), SuccessOutput({3}), readOnly);
}

// Each expediente is converted once, whatever follows it: another expediente line, the trailer, or the
// end of a source without trailer; line breaks of LF alone read as CR LF.
TEST(FinEntradaSourceOutcomes, EveryExpedienteIsCountedOnceWhateverFollowsIt) {
    std::string lfOnly;
    for (const std::string& line : SourceLines(4)) lfOnly += line + "\n";
    std::vector<std::string> adjacent{Header()};
    for (int i = 1; i <= 150; ++i) adjacent.push_back(Expediente(i));
    adjacent.push_back(Trailer());
    const Conversion cases[] = {
        {"an expediente line right before the trailer",
         Lines({Header(), Expediente(1), Finca(1), Expediente(2), Trailer()}), SuccessOutput({2})},
        {"150 expediente lines one after the other", Lines(adjacent), SuccessOutput({100, 50})},
        {"no trailer", Lines({Header(), Expediente(1), Finca(1), Expediente(2), Finca(2)}),
         SuccessOutput({2})},
        {"no trailer and an expediente line last", Lines({Header(), Expediente(1), Finca(1), Expediente(2)}),
         SuccessOutput({2})},
        {"line feeds alone", lfOnly, SuccessOutput({4})},
    };
    for (const auto& c : cases) ExpectConverts(Sandbox(), c, {.destinationAlone = true});
}

// A marker is one only where the tagging wrote it, in front of a record: a record whose data holds the
// expediente marker's text opens no unit.
TEST(FinEntradaSourceOutcomes, AMarkersTextInsideRecordDataIsText) {
    Sandbox box;
    box.Write("src", Lines({Header(), Expediente(1), Record("11", "FINCA @41# 1"), Expediente(2), Finca(2),
                            Trailer()}));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({2}));
}

TEST(FinEntradaSourceOutcomes, ExpedientesAreMappedInGroupsOf100) {
    ExpectConverts(Sandbox(), {"250 expedientes", Source(250), SuccessOutput({100, 100, 50})},
                   {.heldOnce = {"<luden", "</luden>"}});
}

// A source of one line holding several records is cut into its records, the shorter tail kept, and is
// itself never changed.
TEST(FinEntradaSourceOutcomes, OneLineOfRecordsIsCutLosslessly) {
    ExpectConverts(
        Sandbox(),
        {"one line of records", Header() + Expediente(1) + Finca(1) + Expediente(2) + Trailer().substr(0, 40),
         SuccessOutput({2})},
        {.sourceKept = true, .destinationAlone = true});
}

}  // namespace
}  // namespace finentrada_e2e

namespace finentrada_e2e {
namespace {

// Through the built program with its mapping: 250 expedientes, the one at 237 with a year that is no
// year. The report names it by its position in the source and its identifier (the record label stays
// empty in this converter); the destination holds the groups before its own.
TEST(FinEntradaSourceOutcomes, AFailingExpedienteInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> lines = SourceLines(250);
    std::size_t at = 0;
    for (int seen = 0; seen < 237; ++at) seen += lines[at].starts_with("41") ? 1 : 0;
    lines[at - 1] = Expediente(237, "20X8");
    ExpectCancelled(Sandbox(), {.source = Lines(lines),
                                .reportHolds = {"  - Posicion Expdte ..... no. 237\n",
                                                "  - Id Expdte ..... '" + ExpedienteId(237, "20X8") + "'\n"},
                                .errorFile = "temp_expdte_err",
                                .rootEnd = "</finentrada>"});
}

}  // namespace
TEST(FinEntradaSourceOutcomes, AFifoDestinationThatNobodyReadsIsRefusedAtOnce) {
    Sandbox box;
    source_outcomes::ExpectUnreadFifoDestinationRefused(
        box, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finentrada.txt"));
}

}  // namespace finentrada_e2e
