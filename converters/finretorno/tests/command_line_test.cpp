// The argument forms and the usage lines.

#include <gtest/gtest.h>

#include "converters/finretorno/tests/fixtures.h"

namespace finretorno_e2e {
namespace {

TEST(FinRetornoShell, ArgumentFormsAndUsage) {
    {
        Sandbox box;
        box.Write("src", Source(1));
        const RunResult r = box.Run({"src"});
        EXPECT_EQ(r.status, 255);
        EXPECT_EQ(r.out, Banner() + Usage());
        EXPECT_EQ(box.Files(), std::set<std::string>{"src"});
    }
    {
        Sandbox box;
        box.Write("src", Source(2));
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, SuccessOutput({2}));
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"}));
        EXPECT_TRUE(box.WellFormed("out.xml"));
        const std::string xml = box.Read("out.xml");
        EXPECT_TRUE(xml.starts_with(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?xml-stylesheet type=\"text/xsl\" "
            "href=\"http://www.example.org/ws/esquemas/finretorno.xsl\"?>\r\n<finretorno "));
        EXPECT_TRUE(xml.ends_with("  </ludsa>\r\n</finretorno>\r\n"));
        EXPECT_EQ(Count(xml, "<udsa>"), 2);
    }
    {
        Sandbox box;
        const std::string longName = std::string(120, 's') + ".txt";
        box.Write(longName, Source(1));
        const RunResult r = box.Run({}, longName + "\n" + std::string(90, 'd') + ".xml\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, Banner() +
                             "Introduzca la localizacion del fichero en texto plano origen\n"
                             "Introduzca la localizacion del fichero xml de destino\n" +
                             SuccessOutput({1}).substr(Banner().size()));
        EXPECT_TRUE(box.WellFormed(std::string(90, 'd') + ".xml"));
    }
}

}  // namespace
}  // namespace finretorno_e2e
