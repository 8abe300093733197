// The argument forms, the prompts and the usage lines.

#include <gtest/gtest.h>

#include "converters/finsalida/tests/fixtures.h"

namespace finsalida_e2e {
namespace {

const char kDeclarationAndStylesheet[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?xml-stylesheet type=\"text/xsl\" "
    "href=\"http://www.example.org/ws/esquemas/finsalida.xsl\"?>\r\n<finsalida "
    "xmlns=\"http://www.example.org/finsalida\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.example.org/finsalida "
    "http://www.example.org/ws/esquemas/finsalida.xsd\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n";

TEST(FinSalidaShell, ArgumentFormsAndUsage) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"src"}, {"src", "out.xml", "x"}}) {
        Sandbox box;
        box.Write("src", Source(1));
        const RunResult r = box.Run(args);
        EXPECT_EQ(r.status, 255) << args.size();
        EXPECT_EQ(r.out, Banner() + Usage()) << args.size();
        EXPECT_EQ(r.err, "") << args.size();
        EXPECT_EQ(box.Files(), std::set<std::string>{"src"}) << args.size();
    }
    {
        Sandbox box;
        box.Write("src", Source(2));
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, SuccessOutput({2}));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"}));
        EXPECT_TRUE(box.WellFormed("out.xml"));
        // The frame with the stylesheet line once, the header, both fincas, the closing lines.
        const std::string xml = box.Read("out.xml");
        EXPECT_TRUE(xml.starts_with(std::string(kDeclarationAndStylesheet) + "\t<cabecera>\r\n")) << xml;
        EXPECT_TRUE(xml.ends_with("\t\t</udsa>\r\n  </ludsa>\r\n</finsalida>\r\n")) << xml;
        EXPECT_EQ(Count(xml, "<udsa>"), 2);
        EXPECT_EQ(Count(xml, "xml-stylesheet"), 1);
    }
    {
        // Paths from the prompts are taken whole; a long first reply leaves the second prompt its own.
        Sandbox box;
        const std::string source = std::string(120, 's') + ".txt";
        const std::string destination = std::string(90, 'd') + ".xml";
        box.Write(source, Source(1));
        const RunResult r = box.Run({}, source + "\n" + destination + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, Banner() +
                             "Introduzca la localizacion del fichero en texto plano origen\n"
                             "Introduzca la localizacion del fichero xml de destino\n" +
                             RunOutput({1}) + "Finalizado OK\n");
        EXPECT_EQ(box.Files(), (std::set<std::string>{source, destination}));
        EXPECT_TRUE(box.WellFormed(destination));
    }
}

}  // namespace
}  // namespace finsalida_e2e
