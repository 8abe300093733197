// The FIN output converter end to end: the driver's failures, the sources the road refuses, sources
// without fincas, line breaks and the groups of 100 fincas.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_outcomes_for_tests.h"
#include "converters/finsalida/tests/fixtures.h"

namespace finsalida_e2e {
namespace {

using namespace source_outcomes;

// The open checks leave the header input, emptied first; code 2 comes after the header, and a
// destination or source that is a work file is refused before anything is written.
TEST(FinSalidaShell, DriverFailuresAndTheWorkFilesThatStay) {
    std::vector<DriverFailure> cases = OpenCheckFailures(Source(1), Banner(), {"temp_cab_finsalidap"});
    const DriverFailure others[] = {
        {.name = "destination in a missing directory",
         .source = Source(1),
         .destination = "no/dir/out.xml",
         .err = kCode2,
         .out = Banner() + "\n\nIniciando transformacion\n",
         .files = {"src", "temp_finsalida", "temp_cab_finsalidap", "temp_cab_finsalida.xml"}},
        {.name = "destination is the source",
         .source = Source(1),
         .destination = "./src",
         .err = kCode2,
         .out = Banner(),
         .files = {"src"}},
        {.name = "destination is a work file",
         .source = Source(1),
         .destination = "temp_finca_err",
         .err = kCode2,
         .out = Banner(),
         .files = {"src"}},
        {.name = "source is a work file",
         .source = Source(1),
         .sourcePath = "temp_finsalida",
         .err = "Exceptionstd: temp_finsalida: the source is one of the converter's work files\n",
         .out = Banner(),
         .files = {"temp_finsalida"}},
    };
    cases.insert(cases.end(), std::begin(others), std::end(others));
    for (const auto& c : cases) ExpectDriverFailure(Sandbox(), c);
}

// Refused after "Iniciando transformacion", before the destination is touched; the source stays.
TEST(FinSalidaShell, SourcesTheRoadRefuses) {
    const Refusal cases[] = {
        {"a first line that is no header",
         {Finca(1), Trailer()},
         "the first line is not a header record (type 01)"},
        {"a record after the trailer",
         {Header(), Finca(1), Trailer(), Finca(2)},
         "line 4 follows the trailer record (type 90) of line 3"},
        {"a carriage return inside a record",
         {Header(), Finca(1).substr(0, 40) + "\r" + Finca(1).substr(41), Trailer()},
         "line 2 holds a carriage return inside the record"},
        {"a land record before the first finca",
         {Header(), Record("12"), Finca(1), Trailer()},
         "line 2 (type 12) belongs to no FINCA record"},
        {"a final situation right after its finca",
         {Header(), Finca(1), Record("46"), Trailer()},
         "line 3 (type 46) belongs to no BIEN INMUEBLE record"},
        {"a representative in a later finca without property",
         {Header(), Finca(1), Record("15"), Finca(2), Record("13"), Record("48"), Trailer()},
         "line 6 (type 48) belongs to no BIEN INMUEBLE record"},
    };
    for (const auto& c : cases) ExpectRefused(Sandbox(), c);
}

// A source without fincas gives the well-formed frame with one empty body list; a group that copied none
// says "0 fincas", and a source with no line after its header runs no group.
TEST(FinSalidaShell, SourcesWithoutFincasGiveTheWellFormedFrame) {
    const Conversion cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), SuccessOutput({0})},
        {"header and trailer without a final line break", Header() + "\r\n" + Trailer(), SuccessOutput({0})},
        {"empty lines after the trailer", Lines({Header(), Trailer(), "", ""}), SuccessOutput({0})},
        {"header alone", Lines({Header()}), SuccessOutput({})},
        {"one line of exactly 1000 characters", Header(), SuccessOutput({})},
        {"one line shorter than 1000 characters", Header().substr(0, 300), SuccessOutput({})},
    };
    for (const auto& c : cases)
        ExpectConverts(Sandbox(), c, {.heldOnce = {"</ludsa>", "</finsalida>"}, .destinationAlone = true});
}

// The break is appended once, only when missing and the source holds more than one line; a read-only
// source converts the same. The 101st finca without a break is its group's one.
TEST(FinSalidaShell, MissingFinalLineBreakIsAppendedOnceAndNotReliedOn) {
    for (const bool readOnly : {false, true})
        ExpectFinalBreakAppendedOnce(Sandbox(), Source(101), SuccessOutput({100, 1}), readOnly);
}

TEST(FinSalidaShell, FincasAreGroupedByHundredAndTheLoopEndsAtTheTrailer) {
    const Conversion cases[] = {
        {"250 fincas", Source(250), SuccessOutput({100, 100, 50})},
        {"200 fincas", Source(200), SuccessOutput({100, 100})},
        {"empty lines after the trailer", Source(3) + "\r\n\r\n", SuccessOutput({3})},
        {"one line of records", Header() + Finca(1) + Record("15") + Finca(2) + Trailer(),
         SuccessOutput({2})},
    };
    for (const auto& c : cases) ExpectConverts(Sandbox(), c, {.sourceKept = true, .destinationAlone = true});
}

}  // namespace
}  // namespace finsalida_e2e

namespace finsalida_e2e {
namespace {

// Through the built program with its mapping: 250 fincas, the one at 237 with a street code that is no
// number. The report names it by its position in the source and its identifier.
TEST(FinSalidaShell, AFailingFincaInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> lines = SourceLines(250);
    std::size_t at = 0;
    for (int seen = 0; seen < 237; ++at) seen += lines[at].starts_with("11") ? 1 : 0;
    std::string& finca = lines[at - 1];
    finca.replace(153, 5, "1X2Y3");  // `cvp`, columns 154-158
    ExpectCancelled(Sandbox(), {.source = Lines(lines),
                                .reportHolds = {"  - Posicion Finca .... no. 237\n",
                                                "  - Id Finca .......... '" + finca.substr(23, 21)},
                                .errorFile = "temp_finca_err",
                                .rootEnd = "</finsalida>"});
}

}  // namespace
}  // namespace finsalida_e2e

namespace finsalida_e2e {
namespace {

// Fincas that end with a REPARTO record, each about 6 KB, so that a group of them is read in several
// chunks and a chunk ends after a REPARTO: the finca after it carries the marker that closes the
// REPARTO area, which belongs to the chunk before. Every finca is one `udsa`, none is added; a failing
// finca late in such a source leaves a destination of the fincas before its group alone.
TEST(FinSalidaShell, FincasEndingWithARepartoAreEachOneUnitWhereverAGroupIsCut) {
    const auto source = [](int fincas, int failing) {
        std::vector<std::string> lines{Header()};
        for (int i = 1; i <= fincas; ++i) {
            lines.push_back(Finca(i));
            if (i == failing) lines.back().replace(153, 5, "1X2Y3");  // `cvp`, columns 154-158
            for (const char* type : {"12", "14", "15", "46", "16"}) lines.push_back(Record(type));
        }
        lines.push_back(Trailer());
        return Lines(lines);
    };
    {
        Sandbox box;
        box.Write("src", source(250, 0));
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, SuccessOutput({100, 100, 50}));
        EXPECT_EQ(Count(box.Read("out.xml"), "<udsa>"), 250);
    }
    {
        Sandbox box;
        box.Write("src", source(250, 230));
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("  - Posicion Finca .... no. 230\n"), std::string::npos) << r.out;
        EXPECT_EQ(Count(box.Read("out.xml"), "<udsa>"), 200);
    }
}

}  // namespace
TEST(FinSalidaShell, AFifoDestinationThatNobodyReadsIsRefusedAtOnce) {
    Sandbox box;
    source_outcomes::ExpectUnreadFifoDestinationRefused(
        box, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finsalida.txt"));
}

}  // namespace finsalida_e2e
