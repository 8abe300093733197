/*
 * Maps small groups built from EXPEDIENTE and FINCA records and compares the XML with literal
 * text, whole for blank and populated records and by substring for single fields. Each test builds
 * record lines from field names and values, runs them through MapGroupText and then looks at two
 * results: the text and the label left in the MappingObject. That label tells which record was
 * being worked on, so it is checked after successful runs and after exceptions alike. FINCA data
 * is only mapped when the expediente's `tinter` names a branch, which is why the tables of single
 * fields force it to `F`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/finretorno/mapping/finretorno_mapping_test_support.h"
#include "platform/testing/files/test_files.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using testing::Expediente;
using testing::Finca;
using testing::GroupFile;

// `NC` and blanks up to the width: NC(4) is the `NC  ` that a missing texp is written as.
std::u16string NC(int32_t width) {
    return quorix::mapping::PaddedNC(width);
}
// For fields that keep their width when they have no content, such as the 13 columns of `rexpec`.
std::u16string Blanks(size_t n) {
    return std::u16string(n, u' ');
}

// The `exp` of an EXPEDIENTE record that is blank but for `tinter`: every default and always-present
// element, nothing optional.
std::u16string BlankExpedienteExp(std::u16string_view tinter) {
    // The numbers of `nbi` default to 0000 but are written as long, hence a single 0, while the
    // year `aexpec` keeps its four digits. `dir` and `pos` are there even without data; `expg`,
    // `inr`, `loint` and `fce` are not. Only `tinter` varies, because it is copied into `tint` as
    // it stands.
    return u"<exp><tint>" + std::u16string(tinter) + u"</tint><texp>" + NC(4) +
           u"</texp><expec><aexpec>0000</aexpec><rexpec>" + Blanks(13) +
           u"</rexpec><eoa>0</eoa></expec><fre>0001-01-01</fre><decl><doco>P</doco><nbi><nbu>0</nbu>"
           u"<nbr>0</nbr><nbce>0</nbce></nbi></decl><dec><idp><nif>000000000</nif><nom>" +
           NC(60) + u"</nom></idp><dfn><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" + NC(25) +
           u"</np><nm>" + NC(40) + u"</nm><dir><tv>" + NC(5) + u"</tv><nv>" + NC(25) +
           u"</nv></dir><pos><dp>     </dp></pos></dfn></dec></exp>";
}

// An expediente of the "F" branch with one FINCA record that is blank but for `tr`: the rustic form,
// with its defaults, and an empty movement `exp`.
TEST(FinretornoBodyMapping, BlankExpedienteWithABlankFinca) {
    MappingObject mo;
    // `tinter` has to be set even in a blank expediente, because without the `F` there would be no
    // `elemsf` to compare.
    const std::u16string xml =
        testing::MapGroupText(GroupFile({Expediente({{u"tinter", u"F"}}), Finca()}), mo);
    // With no street type the FINCA takes the rustic form `lors`, whose npa and cpaj have fillers
    // of their own. The movement `exp` is written empty, while `dff`, `dval` and `tmovb` are
    // missing altogether.
    EXPECT_EQ(xml, u"<ludsa><udsa>" + BlankExpedienteExp(u"F") +
                       u"<lelems><elemsf><fincacs><fincas><idfcat><pc><pc1>" + NC(7) + u"</pc1><pc2>" +
                       NC(7) +
                       u"</pc2></pc><locat><cd>  </cd><cmc>   </cmc></locat></idfcat><dt><loine><cp>  </cp>"
                       u"<cm>   </cm></loine><cmc>   </cmc><np>" +
                       NC(25) + u"</np><nm>" + NC(40) +
                       u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>     </cpa></cpp><npa>" + NC(30) +
                       u"</npa><cpaj>" + NC(5) +
                       u"</cpaj></lorus></lors></locs></dt></fincas><exp/></fincacs></elemsf></lelems>"
                       u"</udsa></ludsa>");
    // The tests of the lists after `fincacs` label the group's nodes they look into.
    EXPECT_EQ(mo.recordLabel, "14 - CONSTRUCCION");
}

// A populated expediente with an urban and a rustic FINCA: the groups behind every guard, both forms
// of `lorus`, the surfaces, the values and the movement.
TEST(FinretornoBodyMapping, PopulatedExpedienteWithUrbanAndRusticFincas) {
    MappingObject mo;
    // The values are chosen to tell the readers apart. cerov 012 and niu 0012 lose their zeros,
    // cvp 00012 and pnp 0012 keep them, and snp 0000 drops its element. npncn 001 alone opens
    // `inr`, so the unset npnp shows up as six blanks in `prt`. bq alone opens `loint`, which then
    // holds nothing else.
    const std::u16string expediente = Expediente({
        {u"aexpov", u"2006"},    {u"rexpov", u"0012300"},
        {u"cecoexp", u"907"},    {u"tinter", u"F"},
        {u"texp", u"0A00"},      {u"aegov", u"2007"},
        {u"negov", u"00000001"}, {u"doa", u"X"},
        {u"iadoa", u"ANEXO"},    {u"npncpr", u"28"},
        {u"npncpo", u"0079"},    {u"npncn", u"001"},
        {u"npnap", u"2005"},     {u"nifpe", u"12345678Z"},
        {u"nombre", u"GARCIA"},  {u"cprine", u"28"},
        {u"npr", u"MADRID"},     {u"cmkvb", u"079"},
        {u"cmine", u"079"},      {u"nm", u"MADRID"},
        {u"nem", u"CENTRO"},     {u"cvp", u"00012"},
        {u"tv", u"CL"},          {u"nvp", u"MAYOR"},
        {u"pnp", u"0012"},       {u"pl", u"B"},
        {u"snp", u"0000"},       {u"km", u"01250"},
        {u"bq", u"A"},           {u"dne", u"JUNTO"},
        {u"cp", u"28013"},       {u"apc", u"00010"},
        {u"frea", u"2007"},      {u"fremm", u"11"},
        {u"fredd", u"14"},       {u"niu", u"0012"},
        {u"nir", u"0000"},       {u"nice", u"3"},
        {u"cdac", u"ABC"},       {u"dac", u"DESCRIPCION"},
        {u"cerov", u"012"},      {u"fcaa", u"2007"},
        {u"fcmm", u"11"},        {u"fcdd", u"20"},
    });
    // The street type CL selects the urban form `lous`. There a cvp of zeros is written as 00000,
    // unlike in the domicile. The km field is shorter than the expediente's, but its comma also
    // follows the third digit: 1250 gives 125,0. cpol 000 is written next to the filled cpar,
    // whereas zeros in cmoa, cpara, sct, ssr and scub leave no element. reoa and cecoes are not
    // set, so the movement shows 0 for `rexpg` and `eoa`.
    const std::u16string urban = Finca({
        {u"cd", u"28"},         {u"cm", u"079"},      {u"bice", u"BI"},        {u"pcat1", u"0000001"},
        {u"pcat2", u"AB12345"}, {u"cpine", u"28"},    {u"np", u"MADRID"},      {u"cmc", u"079"},
        {u"cmine", u"079"},     {u"nm", u"MADRID"},   {u"cvp", u"00000"},      {u"tv", u"CL"},
        {u"pnp", u"0012"},      {u"km", u"1250"},     {u"bq", u"0000"},        {u"cp", u"28013"},
        {u"dm", u"02"},         {u"cmoa", u"000"},    {u"czc", u"12"},         {u"cpol", u"000"},
        {u"cpar", u"00042"},    {u"cpara", u"00000"}, {u"sup", u"0000012345"}, {u"sct", u"0000000"},
        {u"ssr", u"0000000"},   {u"sbr", u"0000100"}, {u"scub", u"0000000"},   {u"coorx", u"012345678"},
        {u"apv", u"1995"},      {u"cfcvc", u"00"},    {u"imr", u"0"},          {u"iipvc", u"2"},
        {u"tegc", u"T1"},       {u"facaa", u"2007"},  {u"facmm", u"11"},       {u"facdd", u"20"},
        {u"aeoa", u"2006"},     {u"cereoa", u"090"},  {u"aeoec", u"2006"},     {u"reoec", u"0000001234500"},
        {u"movb", u"B"},        {u"srs", u"ETRS89"},
    });
    // A tv of 0000 counts as no street type, so this one is rustic. The lower-case bice gives no
    // `cn`, where the urban record's BI did. Coordinates and srs of zeros open no `dff`, and a
    // movb of 0 gives no `tmovb`. cmoa 005 is written as `cma`, and cpara ABC replaces the filler
    // in `cpaj`.
    const std::u16string rustic = Finca({
        {u"bice", u"bi"},
        {u"tv", u"0000"},
        {u"cmoa", u"005"},
        {u"cpol", u"012"},
        {u"cpar", u"00034"},
        {u"cpara", u"ABC"},
        {u"coorx", u"000000000"},
        {u"coory", u"0000000000"},
        {u"srs", u"0000000000"},
        {u"movb", u"0"},
    });
    // Both FINCA records follow one expediente, so each must get an `elemsf` of its own, in record
    // order, with nothing carried over from the first to the second.
    const std::u16string xml = testing::MapGroupText(GroupFile({expediente, urban, rustic}), mo);
    EXPECT_EQ(
        xml,
        u"<ludsa><udsa><exp><tint>F</tint><texp>0A00</texp>"
        u"<expg><aexpg>2007</aexpg><rexpg>00000001</rexpg><ero>12</ero></expg>"
        u"<expec><aexpec>2006</aexpec><rexpec>  123  </rexpec><eoa>907</eoa></expec><fre>2007-11-14</fre>"
        u"<inr><npn><not><cp>28</cp><cpb>0079</cpb><cnt>001</cnt></not><pn><aprt>2005</aprt><prt>" +
            Blanks(6) +
            u"</prt></pn></npn></inr>"
            u"<decl><doco>X</doco><idoco>ANEXO</idoco><nbi><nbu>12</nbu><nbr>0</nbr><nbce>3</nbce></nbi></"
            u"decl>"
            u"<cdeac>ABC</cdeac><deac>DESCRIPCION</deac>"
            u"<dec><idp><nif>12345678Z</nif><nom>GARCIA</nom></idp><dfn><loine><cp>28</cp><cm>079</cm></"
            u"loine>"
            u"<cmc>079</cmc><np>MADRID</np><nm>MADRID</nm><nem>CENTRO</nem><dir><cv>00012</cv><tv>CL</tv>"
            u"<nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp><km>012,50</km><td>JUNTO</td></dir>"
            u"<loint><bq>A</bq></loint><pos><dp>28013</dp><ac>00010</ac></pos></dfn></dec>"
            u"<fce>2007-11-20</fce></exp>"
            u"<lelems><elemsf><fincacs><fincas><idfcat><cn>BI</cn><pc><pc1>0000001</pc1><pc2>AB12345</pc2></"
            u"pc>"
            u"<locat><cd>28</cd><cmc>079</cmc></locat></idfcat><dt><loine><cp>28</cp><cm>079</cm></loine>"
            u"<cmc>079</cmc><np>MADRID</np><nm>MADRID</nm><locs><lous><lourb><dir><cv>00000</cv><tv>CL</tv>"
            u"<nv>" +
            NC(25) +
            u"</nv><pnp>0012</pnp><km>125,0</km></dir><dp>28013</dp><dm>02</dm></lourb>"
            u"<lorus><czc>12</czc><cpp><cpo>000</cpo><cpa>00042</cpa></cpp></lorus></lous></locs></dt>"
            u"<dff><ssf><ss>0000012345</ss><sbr>0000100</sbr></ssf><cen><coordx>0123456,78</coordx>"
            u"<srs>ETRS89</srs></cen></dff>"
            u"<dval><aapv>1995</aapv><cfcvc>00</cfcvc><cpo>NC "
            u"</cpo><mr>N</mr><iipvc>2</iipvc></dval></fincas>"
            u"<exp><texp>T1</texp><fac>2007-11-20</fac><expg><aexpg>2006</aexpg><rexpg>0</rexpg><ero>90</ero>"
            u"</expg><expec><aexpec>2006</aexpec><rexpec>      12345  </rexpec><eoa>0</eoa></expec></exp>"
            u"<tmovb>B</tmovb></fincacs></elemsf>"
            u"<elemsf><fincacs><fincas><idfcat><pc><pc1>" +
            NC(7) + u"</pc1><pc2>" + NC(7) +
            u"</pc2></pc><locat><cd>  </cd><cmc>   </cmc></locat></idfcat><dt><loine><cp>  </cp><cm>   </cm>"
            u"</loine><cmc>   </cmc><np>" +
            NC(25) + u"</np><nm>" + NC(40) +
            u"</nm><locs><lors><lorus><cma>005</cma><cpp><cpo>012</cpo><cpa>00034</cpa></cpp><npa>" + NC(30) +
            u"</npa><cpaj>ABC</cpaj></lorus></lors></locs></dt></fincas><exp/></fincacs></elemsf>"
            u"</lelems></udsa></ludsa>");
}

// Only an exact "F" takes the FINCA groups into `elemsf`, an exact "R" into `elemsr`; every FINCA group sets
// the label, also one without its FINCA record and one of another branch; an expediente node without a group
// keeps "41 - EXPEDIENTE". In an `elemsf` the tests of its lists label last.
TEST(FinretornoBodyMapping, TheBranchAndTheLabels) {
    // Lower-case letters and a blank stand for values that match neither branch: the FINCA nodes
    // are still visited and labelled, but nothing is written. A bare `@11#` line opens a group
    // with no usable FINCA, so even `F` gives no `elemsf`, and the later list tests that would set
    // the CONSTRUCCION label are not reached.
    const struct {
        std::u16string tinter;
        std::vector<std::u16string> groups;
        size_t elemsf;
        size_t elemsr;
        std::string label;
    } cases[] = {
        {u"F", {Finca(), Finca(), Finca()}, 3, 0, "14 - CONSTRUCCION"},
        {u"R", {Finca(), Finca()}, 0, 2, "11 - FINCA"},
        {u"f", {Finca()}, 0, 0, "11 - FINCA"},
        {u"r", {Finca()}, 0, 0, "11 - FINCA"},
        {u" ", {Finca()}, 0, 0, "11 - FINCA"},
        {u"F", {u"@11#"}, 0, 0, "11 - FINCA"},
        {u"R", {u"@11#"}, 0, 0, "11 - FINCA"},
        {u"F", {}, 0, 0, "41 - EXPEDIENTE"},
    };
    for (const auto& c : cases) {
        // The expediente has to come first, since the groups after it belong to it.
        std::vector<std::u16string> body = {Expediente({{u"tinter", c.tinter}})};
        body.insert(body.end(), c.groups.begin(), c.groups.end());
        // A new object for each case, so a label from the case before cannot pass for this one's.
        MappingObject mo;
        const std::u16string xml = testing::MapGroupText(GroupFile(body), mo);
        EXPECT_EQ(qx_testing::Count(xml, u"<elemsf>"), c.elemsf) << testing::Narrow(c.tinter);
        // Searched without the closing bracket so that an `elemsr` written as an empty element is
        // counted too.
        EXPECT_EQ(qx_testing::Count(xml, u"<elemsr"), c.elemsr) << testing::Narrow(c.tinter);
        EXPECT_NE(xml.find(u"<tint>" + c.tinter + u"</tint>"), std::u16string::npos);
        // `lelems` is written even when no FINCA was taken, so the empty element is the proof that
        // nothing else slipped in.
        if (c.elemsf == 0 && c.elemsr == 0) {
            EXPECT_NE(xml.find(u"<lelems/>"), std::u16string::npos) << testing::Narrow(xml);
        }
        EXPECT_EQ(mo.recordLabel, c.label) << testing::Narrow(c.tinter);
    }
}

// A group without expedientes gives an empty `ludsa` and writes no label. A bare "@41#" line is an
// expediente whose record has only empty fields: its leaves are empty, its defaults written.
TEST(FinretornoBodyMapping, AGroupWithoutExpedientesAndAnEmptyExpediente) {
    // The object serves both runs below. The empty label therefore has to be checked before the
    // second run sets one.
    MappingObject mo;
    EXPECT_EQ(testing::MapGroupText(GroupFile({}), mo), u"<ludsa/>");
    EXPECT_EQ(mo.recordLabel, "");
    const std::u16string xml = testing::MapGroupText(GroupFile({u"@41#"}), mo);
    // Compare this with a record of blanks: there `rexpec` holds 13 blanks and `tint` its one
    // column, here the fields have no characters at all and the elements are empty. The defaults
    // of texp and aexpec are the same in both.
    const std::u16string start =
        u"<ludsa><udsa><exp><tint/><texp>NC  </texp><expec><aexpec>0000</aexpec><rexpec/>";
    // Only the beginning and the end are compared; the elements between them are not checked here.
    EXPECT_EQ(xml.substr(0, start.size()), start);
    EXPECT_NE(xml.find(u"<pos><dp/></pos></dfn></dec></exp><lelems/></udsa></ludsa>"), std::u16string::npos);
    EXPECT_EQ(mo.recordLabel, "41 - EXPEDIENTE");
}

// Edge cases of single fields, each in an expediente of its own ("F" branch, one FINCA record).
TEST(FinretornoBodyMapping, EdgeCasesOfSingleFields) {
    using V = testing::Values;
    // The cases mark the borders between missing, zero and filled. Some fields open a block and
    // others only join it: sup alone gives `dff`, sbr alone does not. The comma has a fixed place
    // counted from the left: after three characters in km, seven in coorx and eight in coory. A
    // short value just gets it at the end, so km 12 becomes `12,` and coorx 12345 becomes
    // `12345,`. NaN parses as a number that is not equal to zero, so it is written.
    const struct {
        const char* what;
        // An empty list means a record of blanks, not a missing record.
        V expediente;
        V finca;
        std::vector<std::u16string> present;
        // Looked for in the whole XML, and some names occur in both records, such as `km` and
        // `loint`. A part listed here must therefore not come from the other record of the case
        // either.
        std::vector<std::u16string> absent;
    } cases[] = {
        {"negov of zeros", {{u"negov", u"00000000"}}, {}, {}, {u"<expg>"}},
        {"a blank aegov in expg",
         {{u"negov", u"1"}},
         {},
         {u"<expg><aexpg>0000</aexpg><rexpg>1</rexpg><ero>0</ero>"},
         {}},
        {"texp of letters and zeros", {{u"texp", u"0000"}}, {}, {u"<texp>NC  </texp>"}, {}},
        {"npncn of zeros, npnp blank", {{u"npncn", u"000"}}, {}, {}, {u"<inr>"}},
        {"bq of zeros, pl (1) of zeros", {{u"bq", u"0000"}, {u"pl (1)", u"000"}}, {}, {}, {u"<loint>"}},
        {"km 00100 and 12",
         {{u"km", u"00100"}},
         {{u"tv", u"CL"}, {u"km", u"12"}},
         {u"<km>001,00</km>", u"<km>12,</km>"},
         {}},
        {"fce 0001-01-01 is left out",
         {{u"fcaa", u"0001"}, {u"fcmm", u"01"}, {u"fcdd", u"01"}},
         {},
         {},
         {u"<fce>"}},
        {"fre of a zero year", {{u"frea", u"0000"}, {u"fremm", u"13"}}, {}, {u"<fre>0001-01-01</fre>"}, {}},
        {"cvp of zeros", {{u"cvp", u"00000"}}, {}, {}, {u"<cv>"}},
        {"a blank cvp with a street type",
         {},
         {{u"tv", u"CL"}},
         {u"<lous><lourb><dir><cv>     </cv>"},
         {u"<lorus>"}},
        {"pcat1 of zeros", {}, {{u"pcat1", u"0000000"}}, {u"<pc1>NC     </pc1>"}, {}},
        {"a nem of zeros", {}, {{u"nem", u"000"}}, {}, {u"<nem>"}},
        {"sup alone", {}, {{u"sup", u"0000012345"}}, {u"<dff><ssf><ss>0000012345</ss></ssf></dff>"}, {}},
        {"sbr alone gives no dff", {}, {{u"sbr", u"0000100"}}, {}, {u"<dff>"}},
        {"sup NaN is not zero", {}, {{u"sup", u"NaN"}}, {u"<ss>NaN</ss>"}, {}},
        {"coorx short", {}, {{u"coorx", u"12345"}}, {u"<cen><coordx>12345,</coordx></cen>"}, {}},
        {"coorx and coory",
         {},
         {{u"coorx", u"012345678"}, {u"coory", u"0123456789"}},
         {u"<coordx>0123456,78</coordx><coordy>01234567,89</coordy>"},
         {}},
        {"srs alone", {}, {{u"srs", u"ETRS89"}}, {u"<dff><cen><srs>ETRS89</srs></cen></dff>"}, {}},
        {"apv of zeros and cfcvc blank", {}, {{u"apv", u"0000"}}, {}, {u"<dval>"}},
        {"polcat of zeros, iipvc 0",
         {},
         {{u"cfcvc", u"12"}, {u"apv", u"1995"}, {u"polcat", u"000"}, {u"iipvc", u"0"}},
         {u"<cpo>NC </cpo><mr>N</mr></dval>"},
         {u"<iipvc>"}},
        {"aeoa of zeros", {}, {{u"aeoa", u"0000"}, {u"reoa", u"X"}}, {u"<exp/>"}, {}},
        {"reoec of zeros",
         {},
         {{u"aeoec", u"2006"}, {u"reoec", u"0000000000000"}, {u"cecoes", u"907"}},
         {u"<expec><aexpec>2006</aexpec><rexpec>" + Blanks(13) + u"</rexpec><eoa>907</eoa></expec>"},
         {}},
        {"movb blank", {}, {{u"movb", u" "}}, {}, {u"<tmovb>"}},
    };
    for (const auto& c : cases) {
        std::u16string expediente = Expediente(c.expediente);
        // The line starts with the four characters `@41#`, so column 23 of the record is index 4 +
        // 22 = 26. Without the `F` the FINCA would not be mapped and the cases about its fields
        // would find nothing. The index is not checked, so the builder's line has to reach that
        // column.
        expediente[4 + 22] = u'F';  // tinter, column 23
        MappingObject mo;
        const std::u16string xml = testing::MapGroupText(GroupFile({expediente, Finca(c.finca)}), mo);
        for (const std::u16string& part : c.present)
            EXPECT_NE(xml.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(xml);
        // The full XML goes into the message, because the position where an unwanted part turned
        // up is not reported otherwise.
        for (const std::u16string& part : c.absent)
            EXPECT_EQ(xml.find(part), std::u16string::npos) << c.what << ": " << testing::Narrow(xml);
    }
}

// Each failure the fields can cause, with its message and the label the driver reports it under.
TEST(FinretornoBodyMapping, FailuresCarryTheirMessagesAndLabels) {
    using V = testing::Values;
    // Most cases need a second field that opens the way to the bad one: negov 1 for cerov and
    // aegov, npncn for npnap, tv CL for pnp, cfcvc for apv, aeoa for cereoa. Without it the block
    // is skipped and no exception comes. The type in the message follows the reader: double for
    // tests against zero, int or long for whole numbers, dateTime for years and dates. A month of
    // 13 parses and fails later, with a message of its own.
    const struct {
        const char* what;
        V expediente;
        V finca;
        // The blanks in the quoted text matter: a blank year is reported with its four columns,
        // and a date without month and day as `2007-  -  `.
        std::u16string message;
        // A bad FINCA field is reported under `11 - FINCA`, not `14 - CONSTRUCCION`, because it
        // fails before the tests of the later lists set their label.
        std::string label;
    } cases[] = {
        {"negov of letters",
         {{u"negov", u"ABC"}},
         {},
         u"'ABC' could not be parsed as double",
         "41 - EXPEDIENTE"},
        {"cerov no integer",
         {{u"negov", u"1"}, {u"cerov", u"9A"}},
         {},
         u"'9A' could not be parsed as int",
         "41 - EXPEDIENTE"},
        {"aegov no year",
         {{u"negov", u"1"}, {u"aegov", u"20A7"}},
         {},
         u"'20A7' could not be parsed as dateTime",
         "41 - EXPEDIENTE"},
        {"niu no integer", {{u"niu", u"00A1"}}, {}, u"'00A1' could not be parsed as long", "41 - EXPEDIENTE"},
        {"aprt of a blank npnap",
         {{u"npncn", u"001"}},
         {},
         u"'    ' could not be parsed as dateTime",
         "41 - EXPEDIENTE"},
        {"fre month 13",
         {{u"frea", u"2007"}, {u"fremm", u"13"}, {u"fredd", u"01"}},
         {},
         u"month out of range",
         "41 - EXPEDIENTE"},
        {"fce of letters",
         {{u"fcaa", u"ABCD"}},
         {},
         u"'ABCD' could not be parsed as double",
         "41 - EXPEDIENTE"},
        {"cvp of letters", {}, {{u"cvp", u"12A"}}, u"'12A' could not be parsed as double", "11 - FINCA"},
        {"pnp with a letter",
         {},
         {{u"tv", u"CL"}, {u"pnp", u"1A"}},
         u"'1A' could not be parsed as double",
         "11 - FINCA"},
        {"sup of letters", {}, {{u"sup", u"12A"}}, u"'12A' could not be parsed as double", "11 - FINCA"},
        {"aapv of blanks", {}, {{u"cfcvc", u"12"}}, u"'    ' could not be parsed as dateTime", "11 - FINCA"},
        {"fac without month and day",
         {},
         {{u"facaa", u"2007"}},
         u"'2007-  -  ' could not be parsed as dateTime",
         "11 - FINCA"},
        {"fac month 13",
         {},
         {{u"facaa", u"2007"}, {u"facmm", u"13"}, {u"facdd", u"01"}},
         u"month out of range",
         "11 - FINCA"},
        {"ero no integer",
         {},
         {{u"aeoa", u"2006"}, {u"cereoa", u"9A"}},
         u"'9A' could not be parsed as int",
         "11 - FINCA"},
    };
    for (const auto& c : cases) {
        std::u16string expediente = Expediente(c.expediente);
        // Set in the expediente's own failures as well. They still carry the EXPEDIENTE label,
        // which shows that `exp` is mapped before any FINCA is visited.
        expediente[4 + 22] = u'F';
        // Has to outlive the try block, since the label is read after the exception has been
        // caught.
        MappingObject mo;
        try {
            testing::MapGroupText(GroupFile({expediente, Finca(c.finca)}), mo);
            // Reached only when nothing was thrown; the failure is recorded and the label is still
            // compared afterwards.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const quorix::Exception& e) {
            // The message is compared whole, so the quoted value and the named type are both
            // fixed.
            EXPECT_EQ(e.message.value, c.message) << c.what;
        }
        EXPECT_EQ(mo.recordLabel, c.label) << c.what;
    }
}

}  // namespace
}  // namespace finretorno
