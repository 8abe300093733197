// The sample source converted as the driver converts it: the header work file and group files of two
// fincas each, parsed from disk in code page 1252, mapped under the document frame, saved, and joined
// line by line into one destination, which must be a well-formed XML document.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "converters/finsalida/mapping/finsalida_mapping_test_support.h"
#include "platform/testing/files/test_files.h"
#include "platform/testing/well_formed_xml.h"
#include "runtime/text/text_file_path.h"

namespace finsalida {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lines without their CR LF; the work files hold the source's bytes, so a code unit is a byte here.
std::vector<std::u16string> SourceLines(const std::string& bytes) {
    std::vector<std::u16string> lines;
    std::u16string line;
    for (char c : bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == u'\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
    }
    return lines;
}

std::string Bytes(const std::u16string& text) {
    std::string bytes;
    for (char16_t c : text) bytes.push_back(static_cast<char>(c));
    return bytes;
}

std::vector<std::string> XmlLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Parses a work file, maps it under a new frame and saves the document.
template <class Map>
std::string MapFile(const fs::path& workFile, const fs::path& xmlFile, Map map) {
    FINSALIDA4::FINSALIDA4Document document;
    FINSALIDA4::LoadWorkFile(document, workFile.string());
    testing::Frame frame;
    std::u16string schemaLocation(finsalida_settings::kNamespaceUri);
    schemaLocation += u" ";
    schemaLocation += finsalida_settings::kSchemaHost;
    schemaLocation += u"/ws/esquemas/finsalida.xsd";
    frame.root->SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    frame.root->SetAttribute(u"xsi:schemaLocation", schemaLocation);
    frame.root->SetAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
    MappingObject mo;
    map(&document.generator, mo, frame.root);
    quorix::SaveXmlDocument(
        frame.document, quorix::NullableString(quorix::text::trel::WidenPath(xmlFile.string())), u"UTF-8");
    return ReadFile(xmlFile);
}

TEST(SampleDocument, ConvertsIntoOneWellFormedDocument) {
    const fs::path dir = fs::temp_directory_path() / ("qx_finsalida_sample_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<std::u16string> source =
        SourceLines(ReadFile(fs::path(QX_SOURCE_DIR) / "samples/finsalida.txt"));
    ASSERT_GT(source.size(), 2u);
    for (const std::u16string& line : source) EXPECT_EQ(line.size(), 1000u);

    // The header: the first and the last line, up to the closing root tag, with the stylesheet line
    // after the declaration.
    WriteFile(dir / "temp_cab_finsalidap", Bytes(source.front()) + "\r\n" + Bytes(source.back()) + "\r\n");
    std::string destination;
    const std::string stylesheet = "<?xml-stylesheet type=\"text/xsl\" href=\"" +
                                   std::string(finsalida_settings::kStylesheetHost) +
                                   "/ws/esquemas/finsalida.xsl\"?>";
    bool pending = true;
    for (const std::string& line :
         XmlLines(MapFile(dir / "temp_cab_finsalidap", dir / "temp_cab_finsalida.xml", MapHeader))) {
        if (line.rfind("</finsalida>", 0) == 0) break;
        destination += line + "\r\n";
        if (pending && line.find("?xml version=") != std::string::npos) {
            destination += stylesheet + "\r\n";
            pending = false;
        }
    }

    // The groups: the body list's start tag from the first only, its content lines from every one.
    const std::vector<std::u16string> groups = testing::GroupFiles(testing::TagLines(source), 2);
    ASSERT_EQ(groups.size(), 2u);
    bool first = true;
    for (const std::u16string& group : groups) {
        WriteFile(dir / "temp_inmuebles_finsalidap", Bytes(group));
        const std::vector<std::string> lines = XmlLines(
            MapFile(dir / "temp_inmuebles_finsalidap", dir / "temp_inmuebles_finsalida.xml", MapBodyGroup));
        for (size_t i = 2; i < lines.size(); ++i) {
            if (lines[i].find("<ludsa>") != std::string::npos) {
                if (first) destination += lines[i] + "\r\n";
                first = false;
                continue;
            }
            if (lines[i].find("</ludsa>") != std::string::npos) break;
            destination += lines[i] + "\r\n";
        }
    }
    destination += "  </ludsa>\r\n</finsalida>\r\n";
    const fs::path document = dir / "finsalida.xml";
    WriteFile(document, destination);

    // Three fincas, the header's counts, the stylesheet once, and the 1252 letters in UTF-8.
    auto count = [&](const std::string& what) { return qx_testing::Count(destination, what); };
    EXPECT_EQ(count("<udsa>"), 3u);
    EXPECT_EQ(count("<?xml-stylesheet"), 1u);
    EXPECT_EQ(count("<cufin>3</cufin>"), 1u);
    EXPECT_EQ(count("<irepl>"), 2u);
    EXPECT_EQ(count("<irepc>"), 3u);
    EXPECT_NE(destination.find("<nv>CA\xC3\x91"
                               "ADA REAL</nv>"),
              std::string::npos);
    EXPECT_NE(destination.find("<nom>MU\xC3\x91OZ GARCIA, ANA</nom>"), std::string::npos);

    if (!qx_testing::XmllintFound()) GTEST_SKIP() << "xmllint is not installed";
    EXPECT_TRUE(qx_testing::WellFormedXml(document)) << destination;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace finsalida
