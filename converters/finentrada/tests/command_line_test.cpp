// The two argument forms, the prompts, the usage lines and the document frame of a conversion.

#include <gtest/gtest.h>

#include "converters/finentrada/tests/fixtures.h"

namespace finentrada_e2e {
namespace {

TEST(FinEntradaCommandLine, WrongArgumentCountPrintsUsageAndTouchesNothing) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"only"}, {"a", "b", "c"}}) {
        Sandbox box;
        box.Write("only", Source(1));
        const RunResult r = box.Run(args);
        EXPECT_EQ(r.status, 255) << args.size();
        EXPECT_EQ(r.out, Banner() + Usage()) << args.size();
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(box.Files(), std::set<std::string>{"only"});
    }
}

// The destination: the root in the authority's namespace with its schema location, no stylesheet line,
// the header, the body list with both expedientes, and the closing lines.
TEST(FinEntradaCommandLine, TwoArgumentsConvertAndLeaveNoWorkFile) {
    Sandbox box;
    box.Write("fine.txt", Source(2));
    const RunResult r = box.Run({"fine.txt", "fine.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({2}));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(box.Files(), (std::set<std::string>{"fine.txt", "fine.xml"}));
    EXPECT_EQ(box.Read("fine.txt"), Source(2));
    const std::string xml = box.Read("fine.xml");
    EXPECT_TRUE(
        xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<finentrada xmlns=\"http://www.example.org/finentrada/\" "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xsi:schemaLocation=\"http://www.example.org/finentrada/ "
                        "http://www.example.org/ws/esquemas/finentrada.xsd\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"))
        << xml;
    EXPECT_EQ(xml.find("xml-stylesheet"), std::string::npos);
    EXPECT_TRUE(xml.ends_with("  </luden>\r\n</finentrada>\r\n")) << xml;
    EXPECT_TRUE(box.WellFormed("fine.xml"));
}

// Each answer is taken whole, however long; an empty source answer fails the first open check.
TEST(FinEntradaCommandLine, PromptsReadWholeLinesAsPaths) {
    const std::string prompts =
        "Introduzca la localizacion del fichero en texto plano origen\n"
        "Introduzca la localizacion del fichero xml de destino\n";
    {
        Sandbox box;
        const std::string longName = std::string(120, 'n') + ".txt";
        box.Write(longName, Source(1));
        const RunResult r = box.Run({}, longName + "\r\n" + std::string(100, 'd') + ".xml\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, Banner() + prompts + SuccessOutput({1}).substr(Banner().size()));
        EXPECT_TRUE(box.WellFormed(std::string(100, 'd') + ".xml"));
    }
    {
        Sandbox box;
        const RunResult r = box.Run({}, "\nout.xml\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, Banner() + prompts);
        EXPECT_EQ(r.err, kCode4);
        EXPECT_TRUE(box.Files().empty());
    }
}

}  // namespace
}  // namespace finentrada_e2e
