// The shared command-line table on the built padron program, and its own paths: bytes that are not
// ASCII, a source named like a work file.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/command_line_for_tests.h"
#include "converters/padron/tests/fixtures.h"

namespace padron_e2e {
namespace {

// Runs the built padron binary through the shared command-line table, then through two tests of
// its own. Those tests make a fresh Sandbox for each run and compare the exit status or stderr,
// the source's bytes and the exact set of files left, so a stray work file fails them.
const command_line::Program kProgram{.binary = QX_PADRON_BIN,
                                     .banner = &Banner,
                                     .usage = &Usage,
                                     .source = &Source,
                                     .successOutput = &SuccessOutput,
                                     .openCheckLeaves = {"temp_padron", "temp_cab_padronp"}};

QX_SHARED_COMMAND_LINE_TESTS(kProgram);

TEST(CommandLineTest, PathsWithNonAsciiBytesAreUsedAsGiven) {
    // UTF-8 letters, a code page 1252 byte that is not UTF-8, and a blank.
    const std::string source = "padr\xC3\xB3n \xF3.txt";
    // 0xD1 opens a two-byte UTF-8 sequence that 0xE9 cannot continue, so this name is not valid
    // UTF-8 either.
    const std::string destination = "salida \xD1\xE9.xml";
    for (const bool prompted : {false, true}) {
        Sandbox box;
        box.Write(source, Source(1));
        // The prompted run gets one name per input line, so the blank inside a name must not split
        // it.
        const RunResult r =
            prompted ? box.Run({}, source + "\n" + destination + "\n") : box.Run({source, destination});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(box.Files(), (std::set<std::string>{source, destination})) << prompted;
        EXPECT_TRUE(box.WellFormed(destination)) << prompted;
    }
    Sandbox box;
    box.Write(source, Source(1));
    // The same file under another spelling: comparing the two arguments as text would miss it and
    // let the output overwrite the source.
    EXPECT_EQ(box.Run({source, "./" + source}).err, kCode2);
    EXPECT_EQ(box.Read(source), Source(1));
}

TEST(CommandLineTest, SourceNamedLikeAWorkFileIsRefusedUntouched) {
    for (const char* name : {"temp_padron", "temp_cab_padronp", "temp_multilinea", "./temp_inmueble_err"}) {
        Sandbox box;
        // For "./temp_inmueble_err" rfind gives 1, so the name starts at 2; without a slash npos +
        // 1 wraps to 0 and the whole name is kept.
        const std::string file = std::string(name).substr(std::string(name).rfind('/') + 1);
        box.Write(file, Source(1));
        const RunResult r = box.Run({name, "padron.xml"});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.err, "Exceptionstd: " + std::string(name) +
                             ": the source is one of the converter's work files\n")
            << name;
        EXPECT_EQ(box.Read(file), Source(1)) << name;
        EXPECT_EQ(box.Files(), std::set<std::string>{file}) << name;
    }
}

}  // namespace
}  // namespace padron_e2e
