// The xml-stylesheet line: written right after the declaration for a header of file type "CDOC" only.

#include <gtest/gtest.h>

#include "converters/padron/tests/fixtures.h"

namespace padron_e2e {
namespace {

// A header record whose file type (columns 54-57) is the given text.
std::string HeaderOfFileType(const std::string& fileType) {
    std::string entity = "AYUNTAMIENTO DE PRUEBA";
    // The padding fixes where the file type lands: 2 columns of record code, 10 of the next text,
    // 27 of entity and 14 digits fill columns 1 to 53.
    entity.resize(27, ' ');
    return Record("01", "G123456789" + entity + "20090318120000" + fileType);
}

TEST(StylesheetLineTest, OnlyTheFileTypeCdocGetsTheStylesheetAsSecondLine) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    const std::string stylesheet = "<?xml-stylesheet type=\"text/xsl\" href=\"" +
                                   std::string(padron_settings::kStylesheetHost) +
                                   "/ws/esquemas/doc.xsl\"?>\r\n";
    const struct {
        const char* fileType;
        bool withStylesheet;
    } cases[] = {{"CDOC", true}, {"CDO ", false}, {"cdoc", false}, {" CDO", false}, {"    ", false}};
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", Lines({HeaderOfFileType(c.fileType), Property(1), Trailer()}));
        const RunResult r = box.Run({"src", "out.xml"});
        ASSERT_EQ(r.status, 0) << c.fileType << r.err;
        const std::string xml = box.Read("out.xml");
        // The expected start runs up to the root tag, so without a stylesheet the root must follow
        // the declaration directly.
        const std::string head = declaration + (c.withStylesheet ? stylesheet : "") + "<padron ";
        EXPECT_TRUE(xml.starts_with(head)) << c.fileType << "\n" << xml.substr(0, 200);
        // Searching the whole text also catches a stylesheet line written further down, which the
        // check of the start would miss.
        EXPECT_EQ(xml.find("xml-stylesheet") != std::string::npos, c.withStylesheet) << c.fileType;
        EXPECT_TRUE(box.WellFormed("out.xml")) << c.fileType;
    }
}

}  // namespace
}  // namespace padron_e2e
