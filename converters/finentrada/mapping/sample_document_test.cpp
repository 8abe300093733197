// The bundled sample, made into the header and group work files as the driver makes them, parsed, mapped
// into one finentrada document and saved: a well-formed document that reaches the three branches and
// every list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "converters/finentrada/finentrada4_document.h"
#include "converters/finentrada/mapping/finentrada_mapping.h"
#include "converters/finentrada/mapping/finentrada_mapping_test_support.h"
#include "converters/finentrada/mapping/work_files_for_tests.h"
#include "converters/finentrada/settings.h"
#include "platform/testing/files/test_files.h"
#include "platform/testing/well_formed_xml.h"
#include "runtime/xml/xml_output.h"

namespace finentrada {
namespace {

using qx_testing::Count;

TEST(FinentradaSample, MapsIntoAWellFormedDocument) {
    const std::string source =
        qx_testing::ReadBytes(std::filesystem::path(QX_SOURCE_DIR) / "samples" / "finentrada.txt");
    ASSERT_FALSE(source.empty());
    const testing::WorkFiles files = testing::MakeWorkFiles(source);

    ScratchDirectory scratch;
    ScratchDirectory::Write("temp_cabecera_finep", files.header);
    ScratchDirectory::Write("temp_expdtes_finep", files.group);
    FINENTRADA4::FINENTRADA4Document header;
    FINENTRADA4::LoadWorkFile(header, "temp_cabecera_finep");
    FINENTRADA4::FINENTRADA4Document group;
    FINENTRADA4::LoadWorkFile(group, "temp_expdtes_finep");

    // The frame the driver builds around the header and around every group.
    quorix::XmlDocument document = quorix::CreateXmlDocument();
    platform::dom::Node* root = document->CreateNode(platform::dom::NodeType::Element, u"finentrada",
                                                     finentrada_settings::kNamespaceUri);
    document->AppendChild(root);
    root->SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    root->SetAttribute(u"xsi:schemaLocation", std::u16string(finentrada_settings::kNamespaceUri) +
                                                  u" http://www.example.org/ws/esquemas/finentrada.xsd");
    root->SetAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
    MappingObject mo;
    MapHeader(&header.generator, mo, root);
    MapBodyGroup(&group.generator, mo, root);
    EXPECT_EQ(mo.recordLabel, "");
    quorix::SaveXmlDocument(document, u"finentrada.xml", u"UTF-8");
    EXPECT_TRUE(qx_testing::WellFormedXml("finentrada.xml"));

    std::u16string out;
    quorix::mapping::testing::Render(root, out);
    EXPECT_EQ(Count(out, u"<uden>"), 3u);
    EXPECT_NE(out.find(u"<cuexp>3</cuexp><cufin>4</cufin><cubi>5</cubi><cutit>2</cutit>"),
              std::u16string::npos);
    // The "V" expediente reaches every list; its two BIEN INMUEBLE of types A and M come as bicec and bij,
    // the third of type B as biccb; the REPARTO's shares are joined with the construction of its noec.
    const std::u16string elemv = testing::Element(out, u"elemv");
    for (std::u16string_view part :
         {u"<fincaeam>", u"<lsuelov><sueloce><sueloeam>", u"<sueloeb>", u"<lucv><ucce><uceam>", u"<bicec>",
          u"<bij>", u"<biccb>", u"<rep>", u"<lsf><ltit><tit>", u"<lcbi>", u"<lsi>", u"<lconsv>", u"<lsprv>",
          u"<irepl><noec>0001</noec><pctrep>050,000</pctrep></irepl><irepl><noec>0002</noec>"
          u"<pctrep>050,000</pctrep></irepl>"}) {
        EXPECT_NE(elemv.find(part), std::u16string::npos) << testing::Narrow(part);
    }
    // The "F" expediente's first FINCA, of movement "F", reaches every list of `elemf`; its second, of
    // movement "B", gives the FINCA's identification alone.
    const std::u16string elemf = testing::Element(out, u"elemf");
    for (std::u16string_view part :
         {u"<elemf><fincacef><fincaf>", u"<lsuelof><suelocf>", u"<lucf><uccf>", u"<lbicenf><bicf><bi>",
          u"<idad><iia>", u"<nfr>", u"<lous>", u"<debi>", u"<rep>", u"<inft>", u"<mov>", u"<lsf><ltit><tit>",
          u"<faj>2007-03-15</faj>", u"<lcbi><cbi>", u"<lconsf><conscf><consf>", u"<lsprf><sprcf><sprf>",
          u"<lreparf><reparcf><reparf>",
          u"<lerep><irepl><noec>0001</noec><pctrep>050,000</pctrep></irepl><irepl><noec>0002</noec>"}) {
        EXPECT_NE(elemf.find(part), std::u16string::npos) << testing::Narrow(part);
    }
    EXPECT_NE(out.find(u"</elemf><elemf><fincacefb><fincafb>"), std::u16string::npos);
    // The third expediente, neither "V" nor "F", gets the registry identification of its BIEN INMUEBLE.
    EXPECT_NE(out.find(u"<elemr><bicreg><idreg>"), std::u16string::npos);
}

}  // namespace
}  // namespace finentrada
