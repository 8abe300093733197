// A BIEN INMUEBLE record's whole `bij`: a blank record (rustic location, the movr defaults) and a
// populated one (urban location, economic and tax data, a representative, every movement block).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Representante;

// "NC" filled with blanks to the field's width, as the mapping does for a blank field: width 5
// gives "NC" and three blanks.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}

// Maps a whole expediente around the records and cuts out its `bij`, so the entry is tested on the
// path that reaches it through the group, not by a direct call of its step. The tests give one
// property per call.
std::u16string Bij(const std::vector<std::u16string>& records) {
    MappingObject mo;
    return testing::ElementText(testing::MapGroupText(testing::FExpediente(records), mo), u"bij");
}

TEST(FinretornoBij, ABlankRecord) {
    // Shows the three ways a blank field comes out: as its blanks (`car`, `cpo`), as a default
    // (`cn`, the date 0001-01-01) or not at all (`nem`). The guarded blocks `idad`, `debi` and
    // `inft` are missing as a whole, as is `rep` without a representative, but the empty `lsf` is
    // written.
    EXPECT_EQ(
        Bij({FincaRecord(), BienInmueble()}),
        u"<bij><bi><idcat><cn>NC</cn><rc><pc1>NC     </pc1><pc2>NC     </pc2><car>    </car><cc1> </cc1>"
        u"<cc2> </cc2></rc><locat><cd>  </cd><cmc>   </cmc></locat></idcat><dt><loine><cp>  </cp>"
        u"<cm>   </cm></loine><cmc>   </cmc><np>" +
            NC(25) + u"</np><nm>" + NC(40) +
            u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>     </cpa></cpp><npa>" + NC(30) +
            u"</npa><cpaj>     </cpaj></lorus></lors></locs></dt></bi><exp><texp>    </texp>"
            u"<fac>0001-01-01</fac><expg><aexpg>0000</aexpg><rexpg>NC      </rexpg><ero>0</ero></expg>"
            u"</exp><lsf/></bij>");
}

TEST(FinretornoBij, APopulatedRecordWithARepresentative) {
    // Chosen so that the conversions show. `vcat` and `imp` take their last two digits as
    // decimals: 000012345678 becomes 0000123456,78. The finca number 123 is filled on the left to
    // 000123, while the registry code 012 stays as it is. Number parts of the address that are not
    // given, such as `pnp`, stay out.
    const std::u16string bien = BienInmueble({
        {u"cd", u"28"},
        {u"cmc", u"079"},
        {u"cn", u"UR"},
        {u"pc1", u"1234567"},
        {u"pc2", u"VK4712S"},
        {u"car", u"0001"},
        {u"cc1", u"A"},
        {u"cc2", u"B"},
        {u"nfbi", u"00012345"},
        {u"idayun", u"X-1"},
        {u"cp", u"28"},
        {u"crp", u"012"},
        {u"secc", u"01"},
        {u"nfinc (1)", u"123"},
        {u"nsubf", u"0007"},
        {u"cpine", u"28"},
        {u"np", u"MADRID"},
        {u"cmc2", u"079"},
        {u"cmine", u"079"},
        {u"nm", u"MADRID"},
        {u"nem", u"CENTRO"},
        {u"cvp", u"00012"},
        {u"tvp", u"CL"},
        {u"nvp", u"MAYOR"},
        {u"km", u"00150"},
        {u"bq", u"1"},
        {u"cpos", u"28013"},
        {u"cpol", u"001"},
        {u"cpar", u"00002"},
        {u"avcbl", u"2005"},
        {u"vcat", u"000012345678"},
        {u"uso", u"V"},
        {u"imp", u"000000000123"},
        {u"ptvr", u"12"},
        {u"tegc", u"T1"},
        {u"facaa", u"2007"},
        {u"facmm", u"05"},
        {u"facdd", u"09"},
        {u"aeoa", u"2005"},
        {u"reoa", u"00000001"},
        {u"cereoa", u"950"},
        {u"aeoec", u"2006"},
        {u"reoec", u"0012300000000"},
        {u"cecoes", u"907"},
    });
    // The road code and postal code lead to the urban form `lous`, where `lorus` leaves out a
    // blank `npa` and `cpaj` instead of writing defaults. In `rexpec` the zeros around 123 turn
    // into blanks and the width of 13 is kept, whereas `rexpg` keeps its zeros. The representative
    // has a name but no address, so its `df` is built from blanks and defaults.
    EXPECT_EQ(
        Bij({FincaRecord(), bien, Representante({{u"nif", u"12345678Z"}, {u"nom", u"GARCIA"}})}),
        u"<bij><bi><idcat><cn>UR</cn><rc><pc1>1234567</pc1><pc2>VK4712S</pc2><car>0001</car><cc1>A</cc1>"
        u"<cc2>B</cc2></rc><locat><cd>28</cd><cmc>079</cmc></locat></idcat>"
        u"<idad><nfbi>00012345</nfbi><iia>X-1</iia><nfr><rp><cp>28</cp><crp>012</crp></rp><sc>01</sc>"
        u"<fr>000123</fr><sfr>0007</sfr></nfr></idad>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<nem>CENTRO</nem><locs><lous><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv>"
        u"<km>001,50</km></dir><loint><bq>1</bq></loint><dp>28013</dp></lourb><lorus><cpp><cpo>001</cpo>"
        u"<cpa>00002</cpa></cpp></lorus></lous></locs></dt>"
        u"<debi><avc>2005</avc><vcat>0000123456,78</vcat><uso>V</uso></debi>"
        u"<rep><idr><nif>12345678Z</nif><nom>GARCIA</nom></idr><df><loine><cp>  </cp><cm>   </cm></loine>"
        u"<cmc>   </cmc><np>" +
            NC(25) + u"</np><nm>" + NC(40) + u"</nm><dir><tv>" + NC(5) + u"</tv><nv>" + NC(25) +
            u"</nv></dir></df></rep></bi>"
            u"<inft><dcbl><vb>0000000001,23</vb><per>12</per></dcbl></inft>"
            u"<exp><texp>T1</texp><fac>2007-05-09</fac><expg><aexpg>2005</aexpg><rexpg>00000001</rexpg>"
            u"<ero>950</ero></expg><expec><aexpec>2006</aexpec><rexpec>  123        </rexpec>"
            u"<eoa>907</eoa></expec></exp><lsf/></bij>");
}

}  // namespace
}  // namespace finretorno
