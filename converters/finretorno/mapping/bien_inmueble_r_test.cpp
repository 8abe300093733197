// The BIEN INMUEBLE list of an "R" expediente: one `lbics` per property that carries expediente data,
// each holding its `bij` with the representatives and holders of its own piece; a blank and a
// populated property compared whole; failures under the label the expediente's walk left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::BienInmueble;
using testing::FincaRecord;
using testing::Representante;
using testing::SituacionFinal;
using testing::Values;

std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}

std::u16string Map(const std::vector<std::u16string>& records, MappingObject& mo) {
    std::vector<std::u16string> body = {testing::Expediente({{u"tinter", u"R"}})};
    for (std::u16string& line : testing::Tagged(records)) body.push_back(std::move(line));
    return testing::MapGroupText(testing::GroupFile(body), mo);
}
// The `elemsr` of one FINCA group holding `records` after its FINCA record.
std::u16string Elemsr(const std::vector<std::u16string>& records) {
    std::vector<std::u16string> group = {FincaRecord()};
    group.insert(group.end(), records.begin(), records.end());
    MappingObject mo;
    return testing::ElementText(Map(group, mo), u"elemsr");
}
// What `elemsr` holds after its `fincacs`.
std::u16string Lists(const std::vector<std::u16string>& records) {
    const std::u16string elemsr = Elemsr(records);
    const size_t end = elemsr.find(u"</fincacs>");
    if (end == std::u16string::npos) return elemsr;
    return elemsr.substr(end + 10, elemsr.size() - end - 10 - 9);
}

// A property without expediente data: blank `tegc` and `reoa`, zero `aeoa`, the date 0001-01-01.
std::u16string NoData(Values values = {}) {
    std::u16string record = BienInmueble(values);
    const std::u16string fields =
        BienInmueble({{u"aeoa", u"0000"}, {u"facaa", u"0001"}, {u"facmm", u"01"}, {u"facdd", u"01"}});
    for (size_t i = 0; i < record.size(); ++i) {
        if (record[i] == u' ') record[i] = fields[i];
    }
    return record;
}

// A blank property carries expediente data (its blank date is not "0001-01-01"): the rustic
// location, the movr defaults, an empty final situation.
TEST(FinretornoLbicsR, ABlankProperty) {
    EXPECT_EQ(Lists({BienInmueble()}),
              u"<lbics><bij><bi><idcat><cn>NC</cn><rc><pc1>NC     </pc1><pc2>NC     </pc2><car>    </car>"
              u"<cc1> </cc1><cc2> </cc2></rc><locat><cd>  </cd><cmc>   </cmc></locat></idcat><dt><loine>"
              u"<cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" +
                  NC(25) + u"</np><nm>" + NC(40) +
                  u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>     </cpa></cpp><npa>" + NC(30) +
                  u"</npa><cpaj>     </cpaj></lorus></lors></locs></dt></bi><exp><texp>    </texp>"
                  u"<fac>0001-01-01</fac><expg><aexpg>0000</aexpg><rexpg>NC      </rexpg><ero>0</ero></expg>"
                  u"</exp><lsf/></bij></lbics>");
}

// A populated property with two final-situation holders and a representative: zeros that count as
// blank take the defaults, the rustic location, the economic and tax data, the movr block, and each
// holder's movr2 block.
TEST(FinretornoLbicsR, APopulatedProperty) {
    const std::u16string bien = BienInmueble({
        {u"cd", u"28"},
        {u"cmc", u"079"},
        {u"cn", u"RU"},
        {u"pc1", u"0000000"},
        {u"pc2", u"AB1234C"},
        {u"car", u"0002"},
        {u"cc1", u"0"},
        {u"cc2", u"Z"},
        {u"nfbi", u"00000007"},
        {u"idayun", u"000000000000000"},
        {u"cp", u"00"},
        {u"crp", u"   "},
        {u"secc", u"  "},
        {u"nfinc (1)", u"   045"},
        {u"nsubf", u"000000"},
        {u"cpine", u"28"},
        {u"cmine", u"079"},
        {u"cmc2", u"080"},
        {u"np", u"MADRID"},
        {u"nm", u"ALCALA"},
        {u"cpol", u"012"},
        {u"cpar", u"00034"},
        {u"npar", u"LA VEGA"},
        {u"cparaj", u"00005"},
        {u"cma", u"007"},
        {u"czc", u"0"},
        {u"avcbl", u"0000"},
        {u"vcat", u"000000012300"},
        {u"pvc", u"000000000001"},
        {u"opv", u"1"},
        {u"afv", u"1998"},
        {u"vcbe", u"000000050000"},
        {u"seca", u"0000000150"},
        {u"cpt", u"100000000"},
        {u"pvb", u"A"},
        {u"tegc", u"    "},
        {u"reoa", u"00000000"},
        {u"aeoa", u"0000"},
        {u"facaa", u"0000"},
        {u"facmm", u"07"},
        {u"facdd", u"31"},
        {u"cereoa", u"   "},
        {u"aeoec", u"0000"},
        {u"reoec", u"0000000000000"},
        {u"cecoes", u"001"},
    });
    const std::u16string rep = Representante({{u"nom", u"LOPEZ 0 RUIZ"},
                                              {u"cpine", u"08"},
                                              {u"cmc (1)", u"019"},
                                              {u"cvp", u"00042"},
                                              {u"tvp", u"AV"},
                                              {u"nvp", u"DIAGONAL"},
                                              {u"km", u"123"},
                                              {u"pu", u"B"},
                                              {u"cpos", u"08001"},
                                              {u"ac", u"00000"}});
    const std::u16string holder = SituacionFinal(
        {{u"cder", u"PR"},   {u"pct", u"10000"},  {u"od", u"001"},         {u"nif", u"00000000T"},
         {u"nom", u"PEREZ"}, {u"cpine", u"28"},   {u"cmine", u"000"},      {u"tv", u"CL"},
         {u"nv", u"  "},     {u"pl (1)", u"002"}, {u"pt", u"C"},           {u"ct", u"X"},
         {u"tegc", u"0000"}, {u"facaa", u"2007"}, {u"facmm", u"03"},       {u"facdd", u"05"},
         {u"aeoa", u"0000"}, {u"aeoec", u"2006"}, {u"reoec", u"00012340"}, {u"cecoes", u"   "}});
    EXPECT_EQ(
        Lists({bien, holder, SituacionFinal(), rep}),
        u"<lbics><bij><bi><idcat><cn>RU</cn><rc><pc1>NC     </pc1><pc2>AB1234C</pc2><car>0002</car>"
        u"<cc1>0</cc1><cc2>Z</cc2></rc><locat><cd>28</cd><cmc>079</cmc></locat></idcat>"
        u"<idad><nfbi>00000007</nfbi><nfr><rp><cp>00</cp><crp>NC   </crp></rp><sc>NC</sc><fr>   045</fr>"
        u"</nfr></idad><dt><loine><cp>28</cp><cm>079</cm></loine><cmc>080</cmc><np>MADRID</np>"
        u"<nm>ALCALA</nm><locs><lors><lorus><cma>007</cma><cpp><cpo>012</cpo><cpa>00034</cpa></cpp>"
        u"<npa>LA VEGA</npa><cpaj>00005</cpaj></lorus></lors></locs></dt>"
        u"<debi><pvd>0000000000,01</pvd><opvd>1</opvd><afv>1998</afv><avc>0000</avc>"
        u"<vcat>0000000123,00</vcat><bru><bvc>0000000500,00</bvc><bcl> </bcl></bru><sfc>0000000150</sfc>"
        u"<cpt>100,000000</cpt></debi>"
        u"<rep><idr><nif>000000000</nif><nom>LOPEZ 0 RUIZ</nom></idr><df><loine><cp>08</cp><cm>   </cm>"
        u"</loine><cmc>019</cmc><np>" +
            NC(25) + u"</np><nm>" + NC(40) +
            u"</nm><dir><cv>00042</cv><tv>AV</tv><nv>DIAGONAL</nv><km>123,</km></dir><loint><pu>B</pu>"
            u"</loint><pos><dp>08001</dp></pos></df></rep></bi>"
            u"<inft><dcbl><cvb>A</cvb></dcbl></inft>"
            u"<exp><texp>    </texp><fac>0001-01-01</fac><expg><aexpg>0000</aexpg><rexpg>NC      </rexpg>"
            u"<ero>0</ero></expg><expec><aexpec>0000</aexpec><rexpec>             </rexpec><eoa>001</eoa>"
            u"</expec></exp>"
            u"<lsf><sft><tit><der><cdr>PR</cdr><pct>100,00</pct></der><ord>1</ord><idpa>"
            u"<nif>00000000T</nif><nom>PEREZ</nom></idpa><df><loine><cp>28</cp><cm>000</cm></loine><dir>"
            u"<tv>CL</tv><nv>" +
            NC(25) +
            u"</nv></dir><loint><pt>002</pt><pu>C</pu></loint></df><iatit><ct>X</ct></iatit></tit>"
            u"<exp><fac>2007-03-05</fac><expec><aexpec>2006</aexpec><rexpec>   1234 </rexpec><eoa>0</eoa>"
            u"</expec></exp></sft>"
            u"<sft><tit><der><cdr>  </cdr><pct>000,00</pct></der><ord>0</ord><idpa><nom>" +
            NC(60) + u"</nom></idpa><df/></tit><exp/></sft></lsf></bij></lbics>");
}

// Each property with data gets its own `lbics`, in input order, with the representatives and holders
// of its own piece; a property without data gives nothing, nor do the records of its piece. The date
// is compared as text: 0000-00-00 is not the no-date 0001-01-01.
TEST(FinretornoLbicsR, OneListPerPropertyWithData) {
    const std::u16string lists = Lists({
        BienInmueble({{u"aeoa", u"2001"}}),
        Representante({{u"nom", u"UNO"}}),
        NoData(),
        SituacionFinal({{u"nom", u"DOS"}}),
        Representante({{u"nom", u"DOS"}}),
        NoData({{u"facaa", u"0000"}, {u"facmm", u"00"}, {u"facdd", u"00"}}),
        Representante({{u"nom", u"TRES"}}),
        Representante({{u"nom", u"CUATRO"}}),
    });
    const size_t second = lists.find(u"<lbics>", 1);
    ASSERT_TRUE(lists.starts_with(u"<lbics><bij>")) << testing::Narrow(lists);
    ASSERT_NE(second, std::u16string::npos);
    EXPECT_EQ(lists.find(u"<lbics>", second + 1), std::u16string::npos);
    EXPECT_EQ(lists.find(u"DOS"), std::u16string::npos);
    const std::u16string first = lists.substr(0, second);
    const std::u16string last = lists.substr(second);
    EXPECT_NE(first.find(u"<nom>UNO</nom>"), std::u16string::npos);
    EXPECT_EQ(first.find(u"TRES"), std::u16string::npos);
    EXPECT_LT(last.find(u"<nom>TRES</nom>"), last.find(u"<nom>CUATRO</nom>"));
    EXPECT_EQ(last.find(u"UNO"), std::u16string::npos);
    EXPECT_TRUE(first.ends_with(u"</lbics>"));

    // Without a property that carries data, the group gets no list at all: only each property's
    // registry part.
    const std::u16string bicreg = u"<bicreg><idreg><locat><cd>  </cd><cmc>   </cmc></locat></idreg></bicreg>";
    EXPECT_EQ(Elemsr({NoData(), Representante(), NoData()}), u"<elemsr>" + bicreg + bicreg + u"</elemsr>");
}

// Both branches build a property's entry alike from the same records.
TEST(FinretornoLbicsR, TheEntryOfBothBranches) {
    const std::vector<std::u16string> records = {
        FincaRecord(),
        BienInmueble(
            {{u"nfbi", u"1"}, {u"cvp", u"1"}, {u"avcbl", u"2005"}, {u"imp", u"1"}, {u"aeoa", u"2001"}}),
        Representante({{u"nom", u"UNO"}}),
    };
    MappingObject f;
    MappingObject r;
    const std::u16string fBij =
        testing::ElementText(testing::MapGroupText(testing::FExpediente(records), f), u"bij");
    const std::u16string rBij = testing::ElementText(Map(records, r), u"bij");
    ASSERT_NE(fBij.find(u"<rep>"), std::u16string::npos);
    EXPECT_EQ(rBij, fBij);
}

// A failure inside an entry keeps the label that the expediente's walk left: the "R" walks label
// nothing, the representatives' and holders' included.
TEST(FinretornoLbicsR, FailuresUnderTheFincaLabel) {
    const std::u16string withData = BienInmueble({{u"aeoa", u"2001"}});
    const struct {
        const char* what;
        std::vector<std::u16string> records;
    } cases[] = {
        {"a property number that is no number", {BienInmueble({{u"aeoa", u"2001"}, {u"nfbi", u"12A"}})}},
        {"a blank year of the cadastral value with a value", {BienInmueble({{u"vcat", u"1"}})}},
        {"a representative's street code that is no number", {withData, Representante({{u"cvp", u"1A"}})}},
        {"a holder's order that is no integer", {withData, SituacionFinal({{u"od", u"X"}})}},
        {"a later property's year that is no number", {withData, NoData({{u"aeoa", u"20A1"}})}},
    };
    for (const auto& c : cases) {
        std::vector<std::u16string> records = {FincaRecord()};
        records.insert(records.end(), c.records.begin(), c.records.end());
        MappingObject mo;
        EXPECT_THROW(Map(records, mo), quorix::StringParseException) << c.what;
        EXPECT_EQ(mo.recordLabel, "11 - FINCA") << c.what;
    }
}

}  // namespace
}  // namespace finretorno
