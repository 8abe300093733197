// The bundled sample through the work files a run makes of it: the header work file (header and
// trailer lines), the tagged body cut into groups of expedientes, each parsed, mapped, saved and
// joined into one destination, which must be a well-formed document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/documents/line_join.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/tagging/line_markers.h"
#include "converters/finretorno/finretorno_tagging.h"
#include "converters/finretorno/mapping/finretorno_mapping_test_support.h"
#include "platform/testing/files/test_files.h"
#include "platform/testing/well_formed_xml.h"

namespace finretorno {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The body lines with the markers that record tagging writes in front of them, by the converter's
// tagging table (a FINCA line of its own included where the table inserts one).
std::vector<std::string> TaggedBody(const std::vector<std::string>& lines) {
    std::vector<std::string> tagged;
    std::string previous = "01";
    for (const std::string& line : lines) {
        const std::string type = line.substr(0, 2);
        const TaggingRow* row = FindTaggingRow(TaggingRows(), type, previous);
        if (row != nullptr && row->extraFinca) tagged.emplace_back("@11#");
        tagged.push_back(std::string(row != nullptr ? row->markers : std::string_view()) + line);
        previous = type;
    }
    return tagged;
}

void WriteWorkFile(const std::string& name, const std::string& header, const std::vector<std::string>& body,
                   const std::string& trailer) {
    std::string bytes = header + "\r\n";
    for (const std::string& line : body) bytes += line + "\r\n";
    bytes += trailer + "\r\n";
    ScratchDirectory::Write(name, bytes);
}

// Parses a work file, maps it under a new document's root and gives the saved bytes.
template <class Map>
std::string MapWorkFile(const std::string& input, const char16_t* output, Map map) {
    FINRETORNO4::FINRETORNO4Document document;
    FINRETORNO4::LoadWorkFile(document, input);
    testing::Frame frame;
    map(&document.generator, frame.root);
    std::string saved;
    quorix::SaveXmlDocument(frame.document.get(), quorix::NullableString(output), u"UTF-8", saved);
    return saved;
}

using qx_testing::Count;

TEST(FinretornoSampleDocument, TheSampleMapsToOneWellFormedDocument) {
    const std::vector<std::string> lines =
        Lines(ScratchDirectory::Read(std::string(QX_SOURCE_DIR) + "/samples/finretorno.txt"));
    ASSERT_GE(lines.size(), 3u);
    ScratchDirectory scratch;
    const std::string& header = lines.front();
    const std::string& trailer = lines.back();
    ASSERT_EQ(header.substr(0, 2), "01");
    ASSERT_EQ(trailer.substr(0, 2), "90");

    // Groups of two expedientes, so that the body list is joined from more than one group.
    std::vector<std::vector<std::string>> groups;
    size_t expedientes = 0;
    for (const std::string& tagged : TaggedBody({lines.begin() + 1, lines.end() - 1})) {
        if (HoldsMarker(tagged, "@41#") && expedientes++ % 2 == 0) groups.emplace_back();
        groups.back().push_back(tagged);
    }
    ASSERT_EQ(groups.size(), 2u);

    MappingObject mo;
    LineWriter out;
    ASSERT_TRUE(out.Open("finretorno.xml", LineWriter::Mode::Truncate));
    WriteWorkFile("temp_cabecera_finretornop", header, {}, trailer);
    const std::string savedHeader = MapWorkFile(
        "temp_cabecera_finretornop", u"temp_cabecera_finretorno.xml",
        [&](quorix::text::CTextNode* input, platform::dom::Node* root) { MapHeader(input, mo, root); });
    CopyHeaderDocument(
        savedHeader, out, "finretorno",
        StylesheetLine(std::string(finretorno_settings::kStylesheetHost) + "/ws/esquemas/finretorno.xsl"),
        StylesheetPlacement::AfterFirstDeclarationLine);
    bool firstGroup = true;
    for (const std::vector<std::string>& group : groups) {
        WriteWorkFile("temp_inmuebles_finretornop", header, group, trailer);
        const std::string saved = MapWorkFile("temp_inmuebles_finretornop", u"temp_inmuebles_finretorno.xml",
                                              [&](quorix::text::CTextNode* input, platform::dom::Node* root) {
                                                  MapBodyGroup(input, mo, root);
                                              });
        SpliceBodyList(saved, out, "ludsa", firstGroup);
    }
    WriteDocumentEnd(out, "ludsa", "finretorno", firstGroup);
    ASSERT_TRUE(out.Close());

    EXPECT_TRUE(qx_testing::WellFormedXml("finretorno.xml"));
    const std::string document = ScratchDirectory::Read("finretorno.xml");
    EXPECT_TRUE(document.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?xml-stylesheet"));
    EXPECT_EQ(Count(document, "<cabecera>"), 1u);
    EXPECT_EQ(Count(document, "<ludsa>"), 1u);
    EXPECT_EQ(Count(document, "<udsa>"), 3u);
    EXPECT_EQ(Count(document, "<elemsf>"), 3u);  // two and one of the "F" expedientes, none of the "R" one
    EXPECT_EQ(Count(document, "<suelocs>"), 3u);
    EXPECT_EQ(Count(document, "<uccs>"), 3u);
    EXPECT_EQ(Count(document, "<bij>"), 4u);  // three of the "F" expedientes, one of the "R" one
    EXPECT_EQ(Count(document, "<rep>"), 2u);
    EXPECT_EQ(Count(document, "<sft>"), 2u);
    EXPECT_EQ(Count(document, "<cbi>"), 2u);
    EXPECT_EQ(Count(document, "<conscs>"), 2u);
    EXPECT_EQ(Count(document, "<sprcs>"), 2u);
    EXPECT_EQ(Count(document, "<reparcs>"), 2u);
    EXPECT_EQ(Count(document, "<elemsr>"), 1u);  // the "R" expediente's FINCA, every list of its branch
    EXPECT_EQ(Count(document, "<bicreg>"), 1u);  // its property without expediente data
    EXPECT_EQ(Count(document, "<cuexp>3</cuexp>"), 1u);
    EXPECT_TRUE(document.ends_with("</ludsa>\r\n</finretorno>\r\n"));
}

}  // namespace
}  // namespace finretorno
