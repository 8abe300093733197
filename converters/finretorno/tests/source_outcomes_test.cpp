// The FIN return converter end to end: the driver's failures, the sources the road refuses, sources
// without expedientes, groups of 100 and a failing expediente in a later group.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_outcomes_for_tests.h"
#include "converters/finretorno/tests/fixtures.h"

namespace finretorno_e2e {
namespace {

using namespace source_outcomes;

TEST(FinRetornoShell, OpenChecksLeaveTheEmptyHeaderInputAndCode2ComesAfterTheHeader) {
    std::vector<DriverFailure> cases = OpenCheckFailures(Source(1), Banner(), {"temp_cabecera_finretornop"});
    // The file lists tell how far each run gets. With a missing directory the header is already
    // converted, so its input and its XML both remain; a destination that names a work file leaves
    // only the source.
    const DriverFailure others[] = {
        {.name = "destination in a missing directory",
         .source = Source(1),
         .destination = "no/dir/out.xml",
         .err = kCode2,
         .files = {"src", "temp_finretorno", "temp_cabecera_finretornop", "temp_cabecera_finretorno.xml"}},
        {.name = "destination is a work file",
         .source = Source(1),
         .destination = "temp_finretorno",
         .err = kCode2,
         .files = {"src"}},
    };
    cases.insert(cases.end(), std::begin(others), std::end(others));
    for (const auto& c : cases) ExpectDriverFailure(Sandbox(), c);
}

TEST(FinRetornoShell, SourcesTheRoadRefuses) {
    const Refusal cases[] = {
        {"a land record right after its expediente",
         {Header(), Expediente(1), Record("12"), Trailer()},
         "line 3 (type 12) belongs to no FINCA record"},
        {"a property of a later expediente without FINCA",
         {Header(), Expediente(1), Finca(), Expediente(2), Record("15"), Trailer()},
         "line 5 (type 15) belongs to no FINCA record"},
        {"a FINCA before the first expediente",
         {Header(), Finca(), Expediente(1), Trailer()},
         "line 2 (type 11) belongs to no EXPEDIENTE record"},
        {"a record after the trailer",
         {Header(), Expediente(1), Finca(), Trailer(), Finca()},
         "line 5 follows the trailer record (type 90) of line 4"},
    };
    for (const auto& c : cases) ExpectRefused(Sandbox(), c, Destination::None);
}

TEST(FinRetornoShell, SourcesWithoutExpedientesGiveTheWellFormedFrame) {
    // A source without units still succeeds. With a trailer the run reports one count of 0; the
    // header alone, given without a line break, reports no count.
    const Conversion cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), SuccessOutput({0})},
        {"empty lines after the trailer", Lines({Header(), Trailer(), "", ""}), SuccessOutput({0})},
        {"one line", Header(), SuccessOutput({})},
    };
    for (const auto& c : cases)
        ExpectConverts(Sandbox(), c, {.heldOnce = {"</finretorno>"}, .sourceKept = true});
}

TEST(FinRetornoShell, MissingFinalLineBreakIsAppendedOnceAndAReadOnlySourceConvertsTheSame) {
    for (const bool readOnly : {false, true})
        ExpectFinalBreakAppendedOnce(Sandbox(), Source(3), SuccessOutput({3}), readOnly);
}

// 250 expedientes, the one at 237 with a year that is no date: groups of 100 and 100, then the report
// of the failing one with its position in the source, its identifier and its label.
TEST(FinRetornoShell, AFailingExpedienteInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> lines = SourceLines(250);
    // Index 0 is the header and each expediente takes two lines, its own and its FINCA, so number
    // 237 stands at 1 + 2 * 236 = 473.
    lines[1 + 2 * 236] = Expediente(237, "20X7");
    Sandbox box;
    box.Write("src", Lines(lines));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
    // All three groups are announced before the error, which lies in the last one as its 37th
    // unit. The identifier begins with the year, so 20X7 replaces its first four characters and
    // substr(4) gives the rest.
    EXPECT_EQ(r.out, StartOutput(Banner()) + ProgressLines({100, 100, 50}, " expedientes") +
                         "\nError detectado en ..... Registro:\n"
                         "  - Posicion Expediente .... no. 237\n"
                         "  - Id Expdte .......... '20X7" +
                         ExpedienteId(237).substr(4) +
                         "'\n"
                         "  - Tipo Registro ..... '41 - EXPEDIENTE'\n\n");
    EXPECT_EQ(r.err,
              "Exception: '20X7' could not be parsed as dateTime\n"
              "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n");
    EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml", "temp_expdte_err"}));
    // The error file has the shape of a work file with one unit: the failing expediente and its
    // FINCA, still tagged, between the header and the trailer.
    EXPECT_EQ(box.Read("temp_expdte_err"),
              Lines({Header(), "@41#" + lines[1 + 2 * 236], "@11#" + Finca(), Trailer()}));
    // The destination holds the header and the first two groups, without the closing lines.
    const std::string xml = box.Read("out.xml");
    // Expedientes 201 to 236 are valid but share the failing one's group, of which nothing is
    // written, so 2 * 100 remain.
    EXPECT_EQ(Count(xml, "<udsa>"), 200);
    EXPECT_EQ(Count(xml, "</finretorno>"), 0);
}

}  // namespace
TEST(FinRetornoShell, AFifoDestinationThatNobodyReadsIsRefusedAtOnce) {
    Sandbox box;
    // A blocking open of a FIFO for writing waits until a reader opens it, so a run that opened
    // its destination that way would hang here.
    source_outcomes::ExpectUnreadFifoDestinationRefused(
        box, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finretorno.txt"));
}

}  // namespace finretorno_e2e
