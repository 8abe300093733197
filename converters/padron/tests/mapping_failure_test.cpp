// A record that the mapping refuses: the record report, the exception's line, the cancellation, and what
// stays on disk.

#include <gtest/gtest.h>

#include "converters/padron/tests/fixtures.h"

namespace padron_e2e {
namespace {

const std::string kCancelled =
    "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n";

// The property record with a surface (columns 359-368) that is not a number.
std::string BadProperty(int n) {
    std::string line = Property(n);
    line.replace(358, 10, "ABCDEFGHIJ");
    return line;
}

// SourceLines(properties) with the given property made unreadable.
std::vector<std::string> SourceWithBadProperty(int properties, int bad) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= properties; ++i) {
        lines.push_back(i == bad ? BadProperty(i) : Property(i));
        for (int h = 0; h < i % 3; ++h) lines.push_back(Holder(h));
    }
    lines.push_back(Trailer());
    return lines;
}

TEST(MappingFailureTest, HeaderFailureReportsTheRecordTypeAndRemovesTheWorkFiles) {
    Sandbox box;
    box.Write("src", Lines({Header(), Property(1), Record("90", "ABCDEFG")}));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, FailureOutput() +
                         "\nError detectado en ..... Registro:\n"
                         "  - Tipo Registro ..... '90 - COLA' del fichero origen\n\n");
    EXPECT_TRUE(r.err.starts_with("Exception: ")) << r.err;
    EXPECT_TRUE(r.err.ends_with("\n" + kCancelled)) << r.err;
    EXPECT_EQ(Count(r.err, "\n"), 2u) << r.err;
    // No re-run: the unit work file is not made; the destination stays empty.
    EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"}));
    EXPECT_EQ(box.Read("out.xml"), "");
}

TEST(MappingFailureTest, BodyFailureNamesThePropertyByPositionAndIdentifier) {
    const struct {
        int properties;
        int bad;
        std::vector<int> progress;  // the groups extracted, the failing one included
    } cases[] = {
        {1, 1, {1}},
        {250, 130, {100, 100}},
        {250, 237, {100, 100, 50}},
        {250, 250, {100, 100, 50}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        const std::vector<std::string> lines = SourceWithBadProperty(c.properties, c.bad);
        box.Write("src", Lines(lines));
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 1) << c.bad;
        const std::string id = Property(c.bad).substr(2, 27);
        EXPECT_EQ(r.out, FailureOutput() + Progress(c.progress) +
                             "\nError detectado en ..... Registro:\n"
                             "  - Posicion Inmueble .... no. " +
                             std::to_string(c.bad) + "\n  - Id Inmueble .......... '" + id +
                             "'\n  - Tipo Registro ..... '53 - BIEN INMUEBLE'\n\n")
            << c.bad;
        EXPECT_TRUE(r.err.starts_with("Exception: ")) << r.err;
        EXPECT_TRUE(r.err.ends_with("\n" + kCancelled)) << r.err;

        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml", "temp_inmueble_err"})) << c.bad;
        // The one-property file: the header line, the failing property with its holders, the trailer.
        std::vector<std::string> unit{Kept(Header()), "@53#" + Kept(BadProperty(c.bad))};
        for (int h = 0; h < c.bad % 3; ++h) unit.push_back(Kept(Holder(h)));
        unit.push_back(Kept(Trailer()));
        EXPECT_EQ(box.Read("temp_inmueble_err"), Lines(unit)) << c.bad;
        // The destination holds the header and the groups mapped before the failing one, unclosed.
        const std::string xml = box.Read("out.xml");
        const std::size_t groupsDone = c.progress.size() - 1;
        EXPECT_EQ(Count(xml, "<bij>"), groupsDone * 100) << c.bad;
        EXPECT_EQ(Count(xml, "<ludsa>"), groupsDone > 0 ? 1u : 0u) << c.bad;
        EXPECT_EQ(xml.find("</padron>"), std::string::npos) << c.bad;
        EXPECT_TRUE(xml.starts_with("<?xml version=")) << c.bad;
    }
}

TEST(MappingFailureTest, ReportsInterleaveInTheOrderWritten) {
    Sandbox box;
    box.Write("src", Lines(SourceWithBadProperty(2, 2)));
    const RunResult r = box.Run({"src", "out.xml"}, "", false, true);
    EXPECT_EQ(r.status, 1);
    const std::size_t report = r.out.find("  - Tipo Registro ..... '53 - BIEN INMUEBLE'\n\nException: ");
    ASSERT_NE(report, std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("\n" + kCancelled)) << r.out;
    EXPECT_EQ(Count(r.out.substr(report), "\n"), 4u) << r.out;
}

}  // namespace
}  // namespace padron_e2e
