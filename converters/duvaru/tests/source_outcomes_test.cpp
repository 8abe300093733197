// What a run makes of each kind of source: the checks and their codes, the sources the road refuses,
// the sources without expedientes, the line breaks, and the groups of 100.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "converters/duvaru/tests/fixtures.h"

namespace duvaru_e2e {
namespace {

// The driver's own failures: nothing is created by the open checks; code 2 comes after the header.
TEST(DuvaruSourceOutcomes, OpenChecksAndAnUnwritableDestination) {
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
         FailureOutput(),
         {"src", "temp_duvaru", "temp_cabecera_duvarup", "temp_cabecera_duvaru.xml"}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        if (c.source != nullptr) {
            if (std::string(c.source) == "/") {
                fs::create_directory(box.work() / "src");
            } else {
                box.Write("src",
                          std::string(c.source) == "ok" ? Source(1) : std::string(c.source) + Source(1));
                if (std::string(c.source).empty()) box.Write("src", "");
            }
        }
        const RunResult r = box.Run({"src", c.destination});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(box.Files(), c.files) << c.name;
    }
}

TEST(DuvaruSourceOutcomes, DestinationThatIsTheSourceOrAWorkFileIsRefusedBeforeAnyWrite) {
    for (const std::string destination :
         {"src", "./src", "temp_duvaru", "temp_expdte_err", "temp_multilinea"}) {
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

// Refused after "Iniciando transformacion", before the destination is touched; the source stays.
TEST(DuvaruSourceOutcomes, SourcesTheRoadRefuses) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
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
    for (const auto& c : cases) {
        Sandbox box;
        const std::string source = Lines(c.lines);
        box.Write("src", source);
        box.Write("out.xml", "kept");
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, "Exceptionstd: src: " + c.message + "\n") << c.name;
        EXPECT_EQ(box.Read("src"), source) << c.name;
        EXPECT_EQ(box.Read("out.xml"), "kept") << c.name;
    }
}

// A source without expedientes gives the well-formed frame with an empty body list; a group that copied
// none says "0 expedientes", and a source with no line after its header runs no group.
TEST(DuvaruSourceOutcomes, SourcesWithoutExpedientesGiveTheWellFormedFrame) {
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
        EXPECT_EQ(Count(box.Read("out.xml"), "</duvaru>"), 1) << c.name;
        EXPECT_EQ(box.Read("src"), c.source) << c.name << ": a one-line source is never changed";
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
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
    const std::string withBreak = Source(2);
    const std::string without = withBreak.substr(0, withBreak.size() - 2);
    for (const bool readOnly : {false, true}) {
        Sandbox box;
        box.Write("src", without);
        if (readOnly) chmod((box.work() / "src").c_str(), 0444);
        for (int run = 0; run < 2; ++run) {
            const RunResult r = box.Run({"src", "out.xml"}, "", readOnly);
            EXPECT_EQ(r.status, 0) << readOnly << r.err;
            EXPECT_EQ(r.out, SuccessOutput({2})) << readOnly;
            EXPECT_EQ(box.Read("src"), readOnly ? without : withBreak) << readOnly << " run " << run;
        }
    }
}

TEST(DuvaruSourceOutcomes, ExpedientesAreMappedInGroupsOf100) {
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

// 250 expedientes, the one at 205 with a year that is no number: the report names it by its position
// in the source, its identifier and its label; the destination holds the groups before its own.
TEST(DuvaruSourceOutcomes, AFailingExpedienteInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> lines = SourceLines(250);
    std::size_t at = 0;
    for (int seen = 0; seen < 205; ++at) seen += lines[at].starts_with("41") ? 1 : 0;
    lines[at - 1] = Expediente(205, "20X8");
    Sandbox box;
    box.Write("src", Lines(lines));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, FailureOutput() + Progress({100, 100, 50}) +
                         "\nError detectado en ..... Registro:\n"
                         "  - Posicion Expediente .... no. 205\n"
                         "  - Id Expediente .......... '" +
                         ExpedienteId(205) +
                         "'\n"
                         "  - Tipo Registro ..... '41 - EXPEDIENTE'\n\n");
    EXPECT_TRUE(r.err.ends_with(
        "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n"))
        << r.err;
    EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml", "temp_expdte_err"}));
    EXPECT_TRUE(box.Read("temp_expdte_err").find(lines[at - 1]) != std::string::npos);
    EXPECT_EQ(Count(box.Read("out.xml"), "</duvaru>"), 0);
}

// A source of one line holding several records is cut into its records, the shorter tail kept.
TEST(DuvaruSourceOutcomes, OneLineOfRecordsIsCutLosslessly) {
    Sandbox box;
    box.Write("src", Header() + Expediente(1) + Property(1) + Trailer().substr(0, 40));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({1}));
    EXPECT_TRUE(box.WellFormed("out.xml"));
}

}  // namespace
}  // namespace duvaru_e2e
