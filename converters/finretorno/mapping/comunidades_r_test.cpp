// The COMUNIDADES DE BIENES list of an "R" `bij`: the test on a property piece, the list built from
// the piece its caller keeps, the entries of the "F" branch, and no record label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/slot_store.h"
#include "converters/finretorno/finretorno4_syntax.h"
#include "converters/finretorno/mapping/lists_r_test_support.h"

namespace finretorno {
namespace {

using testing::Comunidad;
using testing::FincaRecord;
using testing::WithData;

// Each property piece of the group as the `bij` builder meets it: the piece kept, the flag cleared, the
// test run on the piece and, when it hits, the list built under a `bij` of its own.
std::u16string MapPieces(const std::vector<std::u16string>& lines, std::string& label) {
    static const quorix::mapping::Walk kPieces =
        quorix::mapping::WalkFrom({FINRETORNO4::TheSyntax().root, in::kNodeNames}, u"FINCA", 1,
                                  u"BIEN INMUEBLE", {{1, kCurrentBienInmuebleGroupR}});
    FINRETORNO4::FINRETORNO4Document document;
    document.Parse(testing::ListsGroup(u"R", lines));
    testing::Frame frame;
    quorix::mapping::SlotStore state(kSlotCounts, label);
    for (quorix::text::CTextNode* group : testing::FincaGroups(&document.generator)) {
        quorix::mapping::detail::ForEachRecord(
            kPieces, group, state, {}, quorix::mapping::kNoSlot, [&](quorix::text::CTextNode* record) {
                platform::dom::Node* bij = frame.document->CreateNode(
                    platform::dom::NodeType::Element, u"bij", finretorno_settings::kNamespaceUri);
                frame.root->AppendChild(bij);
                state.Flag(kLcbiRExists) = false;
                quorix::mapping::RunStep(HasLcbiR(), state.CurrentRecord(kCurrentBienInmuebleGroupR), state,
                                         bij);
                if (state.Flag(kLcbiRExists)) quorix::mapping::RunStep(MapLcbiR(), record, state, bij);
            });
    }
    return testing::Render(frame);
}

TEST(FinretornoComunidadesR, OneListPerPropertyWithCommunities) {
    const std::vector<std::u16string> lines = {FincaRecord(),
                                               WithData(),
                                               Comunidad(),
                                               Comunidad({{u"nif", u"E12345678"},
                                                          {u"denom", u"HERMANOS SL"},
                                                          {u"cpine", u"08"},
                                                          {u"tv", u"CL"},
                                                          {u"nv", u"MAYOR"},
                                                          {u"km", u"00150"},
                                                          {u"pl (1)", u"000"},
                                                          {u"pt", u"012"},
                                                          {u"dpos", u"00012"}}),
                                               Comunidad({{u"nif", u"000000000"}}),
                                               WithData({{u"aeoa", u"2008"}}),
                                               WithData({{u"aeoa", u"2009"}}),
                                               Comunidad({{u"nif", u"B"}})};
    std::string label = "before";
    const std::u16string xml = MapPieces(lines, label);
    EXPECT_EQ(label, "before");
    const std::u16string blank = u"<cbi><idcbf><nifcb>000000000</nifcb><nomcb>" +
                                 quorix::mapping::PaddedNC(60) + u"</nomcb></idcbf><df/></cbi>";
    EXPECT_EQ(xml, u"<bij><lcbi>" + blank +
                       u"<cbi><idcbf><nifcb>E12345678</nifcb><nomcb>HERMANOS SL</nomcb></idcbf><df><loine>"
                       u"<cp>08</cp><cm>   </cm></loine><dir><tv>CL</tv><nv>MAYOR</nv><km>001,50</km></dir>"
                       u"<loint><pu>012</pu></loint><pos><dp>00012</dp></pos></df></cbi>" +
                       blank + u"</lcbi></bij><bij/><bij><lcbi><cbi><idcbf><nifcb>B</nifcb><nomcb>" +
                       quorix::mapping::PaddedNC(60) + u"</nomcb></idcbf><df/></cbi></lcbi></bij>");
    // The entries of the "F" branch, on the same records.
    MappingObject mo;
    const std::u16string f = testing::ElementText(testing::MapLists(u"F", lines, mo), u"lcbi");
    ASSERT_NE(f, u"");
    EXPECT_EQ(testing::ElementText(xml, u"lcbi"), f);
}

}  // namespace
}  // namespace finretorno
