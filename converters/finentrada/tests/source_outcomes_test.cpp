// What a run makes of each kind of source: the checks and their codes, the sources the road refuses,
// the sources without expedientes, the line breaks, single-line and LF-only sources, and the groups.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "converters/finentrada/tests/fixtures.h"

namespace finentrada_e2e {
namespace {

// No work file exists before the open checks; code 2 comes after the header, with the header's two work
// files and the tagged body behind.
TEST(FinEntradaSourceOutcomes, OpenChecksAndAnUnwritableDestination) {
    const struct {
        const char* name;
        const char* source;  // nullptr: no source file; "/": a directory
        const char* destination;
        const char* err;
        std::string out;
        std::set<std::string> files;
    } cases[] = {
        {"missing source", nullptr, "out.xml", kCode4, Banner(), {}},
        {"directory as source", "/", "out.xml", kCode4, Banner(), {"src"}},
        {"empty file", "", "out.xml", kCode3, Banner(), {"src"}},
        {"empty first line", "\r\n", "out.xml", kCode3, Banner(), {"src"}},
        {"destination in a missing directory",
         "ok",
         "no/such/dir/out.xml",
         kCode2,
         StartOutput(Banner()),
         {"src", "temp_fine", "temp_cabecera_finep", "temp_cabecera_fine.xml"}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        if (c.source != nullptr && std::string(c.source) == "/") fs::create_directory(box.work() / "src");
        if (c.source != nullptr && std::string(c.source) == "ok") box.Write("src", Source(1));
        if (c.source != nullptr && std::string(c.source) == "\r\n") box.Write("src", "\r\n" + Source(1));
        if (c.source != nullptr && std::string(c.source).empty()) box.Write("src", "");
        const RunResult r = box.Run({"src", c.destination});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(box.Files(), c.files) << c.name;
    }
}

TEST(FinEntradaSourceOutcomes, DestinationThatIsTheSourceOrAWorkFileIsRefusedBeforeAnyWrite) {
    for (const std::string destination :
         {"src", "./src", "temp_fine", "temp_cabecera_finep", "temp_expdte_err", "temp_multilinea"}) {
        Sandbox box;
        box.Write("src", Source(1));
        const RunResult r = box.Run({"src", destination});
        EXPECT_EQ(r.status, 1) << destination;
        EXPECT_EQ(r.err, kCode2) << destination;
        EXPECT_EQ(r.out, Banner()) << destination;
        EXPECT_EQ(box.Read("src"), Source(1)) << destination;
        EXPECT_EQ(box.Files(), std::set<std::string>{"src"}) << destination;
    }
}

// Refused after "Iniciando transformacion" (the work-file name before it), before the destination is
// touched; the source stays as it was.
TEST(FinEntradaSourceOutcomes, SourcesTheRoadRefuses) {
    std::string withCarriageReturn = Expediente(1);
    withCarriageReturn[40] = '\r';
    const struct {
        const char* name;
        const char* source;
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
        {"a first line that is no header",
         "src",
         {Expediente(1), Finca(1), Trailer()},
         "src: the first line is not a header record (type 01)"},
        {"a record after the trailer",
         "src",
         {Header(), Expediente(1), Finca(1), Trailer(), Finca(2)},
         "src: line 5 follows the trailer record (type 90) of line 4"},
        {"a carriage return inside a record",
         "src",
         {Header(), withCarriageReturn, Finca(1), Trailer()},
         "src: line 2 holds a carriage return inside the record"},
        {"a FINCA before the first expediente",
         "src",
         {Header(), Finca(1), Expediente(1), Trailer()},
         "src: line 2 (type 11) belongs to no EXPEDIENTE record"},
        {"a land record right after its expediente",
         "src",
         {Header(), Expediente(1), Record("12"), Trailer()},
         "src: line 3 (type 12) belongs to no FINCA record"},
        {"an initial situation of a later expediente without FINCA",
         "src",
         {Header(), Expediente(1), Finca(1), Expediente(2), Record("49"), Trailer()},
         "src: line 5 (type 49) belongs to no FINCA record"},
        {"a source named like a work file",
         "temp_fine",
         {Header(), Expediente(1), Finca(1), Trailer()},
         "temp_fine: the source is one of the converter's work files"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        const std::string source = Lines(c.lines);
        box.Write(c.source, source);
        box.Write("out.xml", "kept");
        const RunResult r = box.Run({c.source, "out.xml"});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, "Exceptionstd: " + c.message + "\n") << c.name;
        EXPECT_EQ(box.Read(c.source), source) << c.name;
        EXPECT_EQ(box.Read("out.xml"), "kept") << c.name;
    }
}

// A source without expedientes gives the well-formed frame with an empty body list; a group that copied
// none says "0 expedientes", and a source with no line after its header runs no group.
TEST(FinEntradaSourceOutcomes, SourcesWithoutExpedientesGiveTheWellFormedFrame) {
    const struct {
        const char* name;
        std::string source;
        std::vector<int> groups;
    } cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), {0}},
        {"empty lines after the trailer", Lines({Header(), Trailer(), "", ""}), {0}},
        {"header alone", Lines({Header()}), {}},
        {"one line of exactly 1000 characters", Header(), {}},
        {"one line shorter than 1000 characters", Header().substr(0, 300), {}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", c.source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        EXPECT_EQ(r.out, SuccessOutput(c.groups)) << c.name;
        EXPECT_TRUE(box.WellFormed("out.xml")) << c.name;
        EXPECT_EQ(Count(box.Read("out.xml"), "</finentrada>"), 1) << c.name;
        EXPECT_EQ(box.Read("src"), c.source) << c.name << ": a one-line source is never changed";
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
    }
}

// The break is appended once, only when missing; a read-only source converts the same.
TEST(FinEntradaSourceOutcomes, MissingFinalLineBreakIsAppendedOnceAndNotReliedOn) {
    const std::string withBreak = Source(3);
    const std::string without = withBreak.substr(0, withBreak.size() - 2);
    for (const bool readOnly : {false, true}) {
        Sandbox box;
        box.Write("src", without);
        if (readOnly) chmod((box.work() / "src").c_str(), 0444);
        for (int run = 0; run < 2; ++run) {
            const RunResult r = box.Run({"src", "out.xml"}, "", readOnly);
            EXPECT_EQ(r.status, 0) << readOnly << r.err;
            EXPECT_EQ(r.out, SuccessOutput({3})) << readOnly;
            EXPECT_EQ(box.Read("src"), readOnly ? without : withBreak) << readOnly << " run " << run;
        }
    }
}

// Each expediente is converted once, whatever follows it: another expediente line, the trailer, or the
// end of a source without trailer; line breaks of LF alone read as CR LF.
TEST(FinEntradaSourceOutcomes, EveryExpedienteIsCountedOnceWhateverFollowsIt) {
    std::string lfOnly;
    for (const std::string& line : SourceLines(4)) lfOnly += line + "\n";
    std::vector<std::string> adjacent{Header()};
    for (int i = 1; i <= 150; ++i) adjacent.push_back(Expediente(i));
    adjacent.push_back(Trailer());
    const struct {
        const char* name;
        std::string source;
        std::vector<int> groups;
    } cases[] = {
        {"an expediente line right before the trailer",
         Lines({Header(), Expediente(1), Finca(1), Expediente(2), Trailer()}),
         {2}},
        {"150 expediente lines one after the other", Lines(adjacent), {100, 50}},
        {"no trailer", Lines({Header(), Expediente(1), Finca(1), Expediente(2), Finca(2)}), {2}},
        {"no trailer and an expediente line last",
         Lines({Header(), Expediente(1), Finca(1), Expediente(2)}),
         {2}},
        {"line feeds alone", lfOnly, {4}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", c.source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        EXPECT_EQ(r.out, SuccessOutput(c.groups)) << c.name;
        EXPECT_TRUE(box.WellFormed("out.xml")) << c.name;
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
    }
}

// The markers are found wherever a line holds them: a record whose data holds the expediente marker
// opens a unit of its own.
TEST(FinEntradaSourceOutcomes, AMarkerInsideRecordDataOpensAUnit) {
    Sandbox box;
    box.Write("src", Lines({Header(), Expediente(1), Record("11", "FINCA @41# 1"), Expediente(2), Finca(2),
                            Trailer()}));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({3}));
}

TEST(FinEntradaSourceOutcomes, ExpedientesAreMappedInGroupsOf100) {
    Sandbox box;
    box.Write("src", Source(250));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({100, 100, 50}));
    EXPECT_TRUE(box.WellFormed("out.xml"));
    const std::string xml = box.Read("out.xml");
    EXPECT_EQ(Count(xml, "<luden"), 1);
    EXPECT_EQ(Count(xml, "</luden>"), 1);
}

// A source of one line holding several records is cut into its records, the shorter tail kept, and is
// itself never changed.
TEST(FinEntradaSourceOutcomes, OneLineOfRecordsIsCutLosslessly) {
    Sandbox box;
    const std::string source = Header() + Expediente(1) + Finca(1) + Expediente(2) + Trailer().substr(0, 40);
    box.Write("src", source);
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({2}));
    EXPECT_TRUE(box.WellFormed("out.xml"));
    EXPECT_EQ(box.Read("src"), source);
    EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"}));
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
    Sandbox box;
    box.Write("src", Lines(lines));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("  - Posicion Expdte ..... no. 237\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  - Id Expdte ..... '" + ExpedienteId(237, "20X8") + "'\n"), std::string::npos)
        << r.out;
    EXPECT_TRUE(r.err.ends_with(
        "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n"))
        << r.err;
    EXPECT_TRUE(box.Exists("temp_expdte_err"));
    EXPECT_EQ(box.Read("out.xml").find("</finentrada>"), std::string::npos);
}

}  // namespace
}  // namespace finentrada_e2e
