// The bundled sample, converted as the driver converts it: its header and trailer lines as the header
// work file, its record lines tagged with the markers of the driver's rule as one group work file, each
// parsed and mapped into a document of its own, saved, and joined line by line into one destination,
// which must be well-formed XML.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "converters/common/documents/line_join.h"
#include "converters/common/files/line_writer.h"
#include "converters/duvaru/mapping/duvaru_mapping_test_support.h"
#include "platform/testing/files/test_files.h"
#include "platform/testing/well_formed_xml.h"

namespace duvaru {
namespace {

// The sample's lines by record type, and the markers the driver's tagging puts in front of each:
// a block marker for the first record of its block, "@15#" for every property, and the markers that
// close the open piece in front of an expediente that follows one.
struct TaggedLine {
    std::string_view type;
    std::string_view markers;
};
constexpr TaggedLine kSampleLines[] = {
    {"01", ""},
    {"41", "@41#"},
    {"15", "@15#"},
    {"46", ""},
    {"46", ""},
    {"47", "@47#"},
    {"48", "@48#"},
    {"49", "@49#"},
    {"15", "@15#"},
    {"46", ""},
    {"41", "@47#@48#@49#@41#"},
    {"15", "@15#"},
    {"41", "@47#@48#@49#@41#"},
    {"90", ""},
};

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, at - start));
        start = at + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "the sample ends with CR LF";
    return lines;
}

void WriteWorkFile(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append("\r\n");
    ScratchDirectory::Write(name, bytes);
}

// Loads the work file, maps it under a fresh frame and gives the saved document's bytes.
template <class Map>
std::string MapAndSave(const std::string& workFile, const std::string& xmlFile, MappingObject& mo, Map map) {
    DUVARU4::DUVARU4Document document;
    DUVARU4::LoadWorkFile(document, workFile);
    testing::Frame frame;
    map(&document.generator, mo, frame.root);
    std::string saved;
    quorix::SaveXmlDocument(frame.document.get(),
                            quorix::NullableString(std::u16string(xmlFile.begin(), xmlFile.end())), u"UTF-8",
                            saved);
    return saved;
}

using qx_testing::Count;

TEST(DuvaruSampleMapping, SampleConvertsIntoAWellFormedDocument) {
    const std::vector<std::string> lines =
        Lines(ScratchDirectory::Read(std::string(QX_SOURCE_DIR) + "/samples/duvaru.txt"));
    ASSERT_EQ(lines.size(), std::size(kSampleLines));
    std::vector<std::string> tagged;
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 1000u) << "line " << i + 1;
        ASSERT_EQ(lines[i].substr(0, 2), kSampleLines[i].type) << "line " << i + 1;
        tagged.push_back(std::string(kSampleLines[i].markers) + lines[i]);
    }

    ScratchDirectory scratch;
    WriteWorkFile("temp_cabecera_duvarup", {lines.front(), lines.back()});
    std::vector<std::string> group{lines.front()};
    group.insert(group.end(), tagged.begin() + 1, tagged.end() - 1);
    group.push_back(lines.back());
    WriteWorkFile("temp_inmuebles_duvarup", group);

    MappingObject mo;
    const std::string header = MapAndSave("temp_cabecera_duvarup", "temp_cabecera_duvaru.xml", mo, MapHeader);
    EXPECT_EQ(mo.recordLabel, "90 - COLA");
    const std::string body =
        MapAndSave("temp_inmuebles_duvarup", "temp_inmuebles_duvaru.xml", mo, MapBodyGroup);

    LineWriter destination;
    ASSERT_TRUE(destination.Open("sample.xml", LineWriter::Mode::Truncate));
    CopyHeaderDocument(header, destination, "duvaru", "", StylesheetPlacement::AfterFirstLineWhenDeclaration);
    bool firstGroup = true;
    SpliceBodyList(body, destination, "luden", firstGroup);
    WriteDocumentEnd(destination, "luden", "duvaru", firstGroup);
    ASSERT_TRUE(destination.Close());

    const std::string xml = ScratchDirectory::Read("sample.xml");
    EXPECT_EQ(Count(xml, "<uden>"), 3u);
    EXPECT_EQ(Count(xml, "<elemv>"), 2u);
    EXPECT_EQ(Count(xml, "<elemr>"), 1u);
    EXPECT_EQ(Count(xml, "<lsi>"), 1u);
    EXPECT_EQ(Count(xml, "<lcbi>"), 1u);
    EXPECT_EQ(Count(xml, "<rep>"), 1u);
    EXPECT_NE(xml.find("<cuexp>3</cuexp>"), std::string::npos);
    EXPECT_NE(xml.find("<nom>MU\xC3\x91OZ DIAZ PEDRO</nom>"),
              std::string::npos);  // code page 1252 in, UTF-8 out
    if (!qx_testing::XmllintFound()) GTEST_SKIP() << "xmllint not installed";
    EXPECT_TRUE(qx_testing::WellFormedXml("sample.xml"));
}

}  // namespace
}  // namespace duvaru
