// The FIN return converter end to end: the driver's failures, the sources the road refuses, sources
// without expedientes, groups of 100 and a failing expediente in a later group.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "converters/finretorno/tests/fixtures.h"

namespace finretorno_e2e {
namespace {

TEST(FinRetornoShell, OpenChecksLeaveTheEmptyHeaderInputAndCode2ComesAfterTheHeader) {
    const struct {
        const char* name;
        const char* source;  // nullptr: none; "/": a directory
        const char* destination;
        const char* err;
        std::set<std::string> files;
    } cases[] = {
        {"missing source", nullptr, "out.xml", kCode4, {"temp_cabecera_finretornop"}},
        {"directory as source", "/", "out.xml", kCode4, {"src", "temp_cabecera_finretornop"}},
        {"empty first line", "\r\n", "out.xml", kCode3, {"src", "temp_cabecera_finretornop"}},
        {"destination in a missing directory",
         "ok",
         "no/dir/out.xml",
         kCode2,
         {"src", "temp_finretorno", "temp_cabecera_finretornop", "temp_cabecera_finretorno.xml"}},
        {"destination is a work file", "ok", "temp_finretorno", kCode2, {"src"}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        if (c.source != nullptr && std::string(c.source) == "/") fs::create_directory(box.work() / "src");
        if (c.source != nullptr && std::string(c.source) == "ok") box.Write("src", Source(1));
        if (c.source != nullptr && std::string(c.source) == "\r\n") box.Write("src", "\r\n" + Source(1));
        const RunResult r = box.Run({"src", c.destination});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(box.Files(), c.files) << c.name;
    }
}

TEST(FinRetornoShell, SourcesTheRoadRefuses) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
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
    for (const auto& c : cases) {
        Sandbox box;
        const std::string source = Lines(c.lines);
        box.Write("src", source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, "Exceptionstd: src: " + c.message + "\n") << c.name;
        EXPECT_EQ(box.Read("src"), source) << c.name;
        EXPECT_FALSE(box.Exists("out.xml")) << c.name;
    }
}

TEST(FinRetornoShell, SourcesWithoutExpedientesGiveTheWellFormedFrame) {
    const struct {
        const char* name;
        std::string source;
        std::vector<int> groups;
    } cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), {0}},
        {"empty lines after the trailer", Lines({Header(), Trailer(), "", ""}), {0}},
        {"one line", Header(), {}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", c.source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        EXPECT_EQ(r.out, SuccessOutput(c.groups)) << c.name;
        EXPECT_TRUE(box.WellFormed("out.xml")) << c.name;
        EXPECT_EQ(Count(box.Read("out.xml"), "</finretorno>"), 1) << c.name;
        EXPECT_EQ(box.Read("src"), c.source) << c.name;
    }
}

TEST(FinRetornoShell, MissingFinalLineBreakIsAppendedOnceAndAReadOnlySourceConvertsTheSame) {
    const std::string withBreak = Source(3);
    const std::string without = withBreak.substr(0, withBreak.size() - 2);
    for (const bool readOnly : {false, true}) {
        Sandbox box;
        box.Write("src", without);
        if (readOnly) chmod((box.work() / "src").c_str(), 0444);
        for (int run = 0; run < 2; ++run) {
            const RunResult r = box.Run({"src", "out.xml"}, "", readOnly);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out, SuccessOutput({3}));
            EXPECT_EQ(box.Read("src"), readOnly ? without : withBreak) << readOnly << " run " << run;
        }
    }
}

// 250 expedientes, the one at 237 with a year that is no date: groups of 100 and 100, then the report
// of the failing one with its position in the source, its identifier and its label.
TEST(FinRetornoShell, AFailingExpedienteInALaterGroupIsReportedWhereItStands) {
    std::vector<std::string> lines = SourceLines(250);
    lines[1 + 2 * 236] = Expediente(237, "20X7");
    Sandbox box;
    box.Write("src", Lines(lines));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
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
    EXPECT_EQ(box.Read("temp_expdte_err"),
              Lines({Header(), "@41#" + lines[1 + 2 * 236], "@11#" + Finca(), Trailer()}));
    // The destination holds the header and the first two groups, without the closing lines.
    const std::string xml = box.Read("out.xml");
    EXPECT_EQ(Count(xml, "<udsa>"), 200);
    EXPECT_EQ(Count(xml, "</finretorno>"), 0);
}

}  // namespace
}  // namespace finretorno_e2e
