// The two argument forms, the prompts and the usage lines.

#include <gtest/gtest.h>

#include "converters/duvaru/tests/fixtures.h"

namespace duvaru_e2e {
namespace {

TEST(DuvaruCommandLine, WrongArgumentCountPrintsUsageAndTouchesNothing) {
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

TEST(DuvaruCommandLine, TwoArgumentsConvertAndLeaveNoWorkFile) {
    Sandbox box;
    box.Write("duvaru.txt", Source(2));
    const RunResult r = box.Run({"duvaru.txt", "duvaru.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({2}));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(box.Files(), (std::set<std::string>{"duvaru.txt", "duvaru.xml"}));
    EXPECT_TRUE(box.WellFormed("duvaru.xml"));
    EXPECT_EQ(box.Read("duvaru.txt"), Source(2));
    const std::string xml = box.Read("duvaru.xml");
    EXPECT_TRUE(xml.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<duvaru xmlns=\"" +
        std::string(duvaru_settings::kNamespaceUri.begin(), duvaru_settings::kNamespaceUri.end()) + "\""));
    EXPECT_TRUE(xml.ends_with("  </luden>\r\n</duvaru>\r\n"));
}

TEST(DuvaruCommandLine, PromptsReadWholeLinesAsPaths) {
    Sandbox box;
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

}  // namespace
}  // namespace duvaru_e2e
