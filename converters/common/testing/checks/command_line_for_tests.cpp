/*
 * Builds a table of command-line rows and runs a converter's built program once for each. A row
 * carries its arguments, its piped input and the outcome it expects, with a pointer to the Program
 * whose functions supply the expected texts. Check lays the source in a new sandbox, runs the
 * program there, then compares exit status, both output streams and the set of files left behind.
 */
#include "converters/common/testing/checks/command_line_for_tests.h"

#include "converters/common/testing/checks/program_run_for_tests.h"

namespace command_line {

namespace {

// Both prompts stand in one text because an empty first answer is still followed by the second
// prompt.
const std::string kPrompts =
    "Introduzca la localizacion del fichero en texto plano origen\n"
    "Introduzca la localizacion del fichero xml de destino\n";

}  // namespace

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::vector<Case> Cases(const Program& program) {
    // Each row keeps this address, not a copy, so the Program must outlive the tests: a temporary
    // would leave the rows dangling.
    const Program* p = &program;
    // Longer than any fixed path buffer: each answer is the whole line.
    const std::string longSource = std::string(120, 'n') + ".txt";
    const std::string longDestination = std::string(100, 'd') + ".xml";
    // A row that names no outcome expects Usage, and one that names no units gets a source of one.
    return {
        {.program = p, .name = "OneArgument", .args = {"src.txt"}, .sourceName = "src.txt"},
        {.program = p,
         .name = "ThreeArguments",
         .args = {"src.txt", "out.xml", "x"},
         .sourceName = "src.txt"},
        {.program = p,
         .name = "FourArguments",
         .args = {"src.txt", "out.xml", "x", "y"},
         .sourceName = "src.txt"},
        {.program = p,
         .name = "TwoArgumentsConvert",
         .args = {"src.txt", "out.xml"},
         .sourceName = "src.txt",
         .units = 2,
         .destinationName = "out.xml",
         .outcome = Outcome::Converts,
         .frame = true},
        {.program = p,
         .name = "PromptsTakeWholeLinesEndedByCrLfOrLf",
         .input = longSource + "\r\n" + longDestination + "\n",
         .sourceName = longSource,
         .destinationName = longDestination,
         .outcome = Outcome::Converts},
        // A long first answer leaves the second prompt its own.
        {.program = p,
         .name = "PromptsTakeWholeLinesEndedByLf",
         .input = std::string(120, 's') + ".txt\n" + std::string(90, 'd') + ".xml\n",
         .sourceName = std::string(120, 's') + ".txt",
         .destinationName = std::string(90, 'd') + ".xml",
         .outcome = Outcome::Converts},
        {.program = p, .name = "EmptyAnswers", .input = "\n\n", .outcome = Outcome::NoSource},
        {.program = p, .name = "NoAnswers", .input = "", .outcome = Outcome::NoSource},
        {.program = p, .name = "EmptySourceAnswer", .input = "\nout.xml\n", .outcome = Outcome::NoSource},
    };
}

void Check(const Case& c) {
    const Program& program = *c.program;
    const qx_e2e::Sandbox box(program.binary);
    const std::string source = program.source(c.units);
    // Rows without a source name start in an empty folder.
    if (!c.sourceName.empty()) box.Write(c.sourceName, source);
    const qx_e2e::RunResult r = box.Run(c.args, c.input);
    const std::string banner = program.banner();
    const std::string prompts = c.args.empty() ? kPrompts : "";
    std::set<std::string> files;
    if (!c.sourceName.empty()) files.insert(c.sourceName);
    switch (c.outcome) {
        case Outcome::Usage:
            EXPECT_EQ(r.status, 255);
            EXPECT_EQ(r.out, banner + program.usage());
            EXPECT_EQ(r.err, "");
            break;
        case Outcome::Converts:
            EXPECT_EQ(r.status, 0) << r.err;
            // successOutput starts with the banner, but the prompts are printed right after it, so
            // the banner is cut off and put back in front of them. With arguments, prompts is
            // empty and the sum is successOutput unchanged.
            EXPECT_EQ(r.out, banner + prompts + program.successOutput({c.units}).substr(banner.size()));
            EXPECT_EQ(r.err, "");
            EXPECT_TRUE(box.WellFormed(c.destinationName));
            files.insert(c.destinationName);
            break;
        case Outcome::NoSource:
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, banner + prompts);
            EXPECT_EQ(r.err, qx_testing::kCode4);
            files.insert(program.openCheckLeaves.begin(), program.openCheckLeaves.end());
            break;
    }
    // The sets must be equal, so a stray file fails as a missing one does: a usage row given
    // out.xml expects src.txt alone.
    EXPECT_EQ(box.Files(), files);
    if (!c.sourceName.empty()) {
        EXPECT_EQ(box.Read(c.sourceName), source);
    }
    // The expected start, end and counts describe a destination of two units, so a row that sets
    // frame needs units = 2.
    if (!c.frame) return;
    const std::string xml = box.Read(c.destinationName);
    EXPECT_TRUE(xml.starts_with(program.destinationStart)) << xml;
    EXPECT_TRUE(xml.ends_with(program.destinationEnd)) << xml;
    for (const auto& [text, times] : program.destinationHolds)
        EXPECT_EQ(qx_e2e::Count(xml, text), static_cast<size_t>(times)) << text;
}

}  // namespace command_line
