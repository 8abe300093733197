// The FIN output converter end to end: the driver's failures, the sources the road refuses, sources
// without fincas, line breaks and the groups of 100 fincas.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "converters/finsalida/tests/fixtures.h"

namespace finsalida_e2e {
namespace {

// The open checks leave the header input, emptied first; code 2 comes after the header, and a
// destination or source that is a work file is refused before anything is written.
TEST(FinSalidaShell, DriverFailuresAndTheWorkFilesThatStay) {
    const struct {
        const char* name;
        const char* source;  // nullptr: none; "/": a directory; "ok": a good source
        const char* sourcePath;
        const char* destination;
        std::string err;
        std::string out;
        std::set<std::string> files;
    } cases[] = {
        {"missing source", nullptr, "src", "out.xml", kCode4, Banner(), {"temp_cab_finsalidap"}},
        {"directory as source", "/", "src", "out.xml", kCode4, Banner(), {"src", "temp_cab_finsalidap"}},
        {"empty file", "", "src", "out.xml", kCode3, Banner(), {"src", "temp_cab_finsalidap"}},
        {"empty first line", "\r\n", "src", "out.xml", kCode3, Banner(), {"src", "temp_cab_finsalidap"}},
        {"destination in a missing directory",
         "ok",
         "src",
         "no/dir/out.xml",
         kCode2,
         Banner() + "\n\nIniciando transformacion\n",
         {"src", "temp_finsalida", "temp_cab_finsalidap", "temp_cab_finsalida.xml"}},
        {"destination is the source", "ok", "src", "./src", kCode2, Banner(), {"src"}},
        {"destination is a work file", "ok", "src", "temp_finca_err", kCode2, Banner(), {"src"}},
        {"source is a work file",
         "ok",
         "temp_finsalida",
         "out.xml",
         "Exceptionstd: temp_finsalida: the source is one of the converter's work files\n",
         Banner(),
         {"temp_finsalida"}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        if (c.source != nullptr) {
            const std::string kind = c.source;
            if (kind == "/") fs::create_directory(box.work() / c.sourcePath);
            if (kind == "ok") box.Write(c.sourcePath, Source(1));
            if (kind == "") box.Write(c.sourcePath, "");
            if (kind == "\r\n") box.Write(c.sourcePath, "\r\n" + Source(1));
        }
        const RunResult r = box.Run({c.sourcePath, c.destination});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(box.Files(), c.files) << c.name;
    }
}

// Refused after "Iniciando transformacion", before the destination is touched; the source stays.
TEST(FinSalidaShell, SourcesTheRoadRefuses) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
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

// A source without fincas gives the well-formed frame with one empty body list; a group that copied none
// says "0 fincas", and a source with no line after its header runs no group.
TEST(FinSalidaShell, SourcesWithoutFincasGiveTheWellFormedFrame) {
    const struct {
        const char* name;
        std::string source;
        std::vector<int> groups;
    } cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), {0}},
        {"header and trailer without a final line break", Header() + "\r\n" + Trailer(), {0}},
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
        const std::string xml = box.Read("out.xml");
        EXPECT_EQ(Count(xml, "</ludsa>"), 1) << c.name;
        EXPECT_EQ(Count(xml, "</finsalida>"), 1) << c.name;
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
    }
}

// The break is appended once, only when missing and the source holds more than one line; a read-only
// source converts the same. The 101st finca without a break is its group's one.
TEST(FinSalidaShell, MissingFinalLineBreakIsAppendedOnceAndNotReliedOn) {
    const std::string withBreak = Source(101);
    const std::string without = withBreak.substr(0, withBreak.size() - 2);
    for (const bool readOnly : {false, true}) {
        Sandbox box;
        box.Write("src", without);
        if (readOnly) chmod((box.work() / "src").c_str(), 0444);
        for (int run = 0; run < 2; ++run) {
            const RunResult r = box.Run({"src", "out.xml"}, "", readOnly);
            EXPECT_EQ(r.status, 0) << readOnly << r.err;
            EXPECT_EQ(r.out, SuccessOutput({100, 1})) << readOnly;
            EXPECT_EQ(box.Read("src"), readOnly ? without : withBreak) << readOnly << " run " << run;
        }
    }
}

TEST(FinSalidaShell, FincasAreGroupedByHundredAndTheLoopEndsAtTheTrailer) {
    const struct {
        const char* name;
        std::string source;
        std::vector<int> groups;
    } cases[] = {
        {"250 fincas", Source(250), {100, 100, 50}},
        {"200 fincas", Source(200), {100, 100}},
        {"empty lines after the trailer", Source(3) + "\r\n\r\n", {3}},
        {"one line of records", Header() + Finca(1) + Record("15") + Finca(2) + Trailer(), {2}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", c.source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        EXPECT_EQ(r.out, SuccessOutput(c.groups)) << c.name;
        EXPECT_TRUE(box.WellFormed("out.xml")) << c.name;
        EXPECT_EQ(box.Read("src"), c.source) << c.name;
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
    }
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
    Sandbox box;
    box.Write("src", Lines(lines));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("  - Posicion Finca .... no. 237\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  - Id Finca .......... '" + finca.substr(23, 21)), std::string::npos) << r.out;
    EXPECT_TRUE(r.err.ends_with(
        "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n"))
        << r.err;
    EXPECT_TRUE(box.Exists("temp_finca_err"));
    EXPECT_EQ(box.Read("out.xml").find("</finsalida>"), std::string::npos);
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
}  // namespace finsalida_e2e
