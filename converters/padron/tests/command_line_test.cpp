// The two argument forms, the prompts and the usage lines.

#include <gtest/gtest.h>

#include "converters/padron/tests/fixtures.h"

namespace padron_e2e {
namespace {

TEST(CommandLineTest, WrongArgumentCountPrintsUsageAndTouchesNothing) {
    const std::vector<std::vector<std::string>> counts = {{"only"}, {"a", "b", "c"}, {"a", "b", "c", "d"}};
    for (const auto& args : counts) {
        Sandbox box;
        box.Write("only", Source(1));
        const RunResult r = box.Run(args);
        EXPECT_EQ(r.status, 255) << args.size();
        EXPECT_EQ(r.out, Banner() + Usage()) << args.size();
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(box.Files(), std::set<std::string>{"only"});
    }
}

TEST(CommandLineTest, TwoArgumentsConvertAndLeaveNoWorkFile) {
    Sandbox box;
    box.Write("padron.txt", Source(2));
    const RunResult r = box.Run({"padron.txt", "padron.xml"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, SuccessOutput({2}));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(box.Files(), (std::set<std::string>{"padron.txt", "padron.xml"}));
    EXPECT_TRUE(box.WellFormed("padron.xml"));
    EXPECT_EQ(box.Read("padron.txt"), Source(2));
}

TEST(CommandLineTest, PromptsReadWholeLinesAsPaths) {
    Sandbox box;
    // Longer than any fixed path buffer: the whole line is the path.
    const std::string longName = std::string(120, 'n') + ".txt";
    box.Write(longName, Source(1));
    const RunResult r = box.Run({}, longName + "\r\n" + std::string(100, 'd') + ".xml\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Banner() +
                         "Introduzca la localizacion del fichero en texto plano origen\n"
                         "Introduzca la localizacion del fichero xml de destino\n" +
                         SuccessOutput({1}).substr(Banner().size()));
    EXPECT_TRUE(box.WellFormed(std::string(100, 'd') + ".xml"));
}

TEST(CommandLineTest, PathsWithNonAsciiBytesAreUsedAsGiven) {
    // UTF-8 letters, a code page 1252 byte that is not UTF-8, and a blank.
    const std::string source = "padr\xC3\xB3n \xF3.txt";
    const std::string destination = "salida \xD1\xE9.xml";
    for (const bool prompted : {false, true}) {
        Sandbox box;
        box.Write(source, Source(1));
        const RunResult r =
            prompted ? box.Run({}, source + "\n" + destination + "\n") : box.Run({source, destination});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(box.Files(), (std::set<std::string>{source, destination})) << prompted;
        EXPECT_TRUE(box.WellFormed(destination)) << prompted;
    }
    Sandbox box;
    box.Write(source, Source(1));
    EXPECT_EQ(box.Run({source, "./" + source}).err, kCode2);
    EXPECT_EQ(box.Read(source), Source(1));
}

TEST(CommandLineTest, SourceNamedLikeAWorkFileIsRefusedUntouched) {
    for (const char* name : {"temp_padron", "temp_cab_padronp", "temp_multilinea", "./temp_inmueble_err"}) {
        Sandbox box;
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

TEST(CommandLineTest, EmptyPromptAnswerFailsTheFirstOpenCheck) {
    for (const char* input : {"\n\n", ""}) {
        Sandbox box;
        const RunResult r = box.Run({}, input);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, kCode4);
        EXPECT_EQ(r.out.find("Iniciando"), std::string::npos);
    }
}

}  // namespace
}  // namespace padron_e2e
