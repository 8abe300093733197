/*
 * Feeds made-up record groups through `MapBodyGroup` and checks the XML text that comes back.
 * Cases are lists of records, some led by section tags such as "@41#"; `MapGroup` turns them into
 * one input and maps it, while the blank-field helpers supply the padded defaults the expected
 * text needs. Two tests compare the whole output, one the output of an empty group, one looks for
 * single fragments, and the last checks exception messages. The `MappingObject` passed in is the
 * only state that outlives a mapping call: its `recordLabel` tells which record type was being
 * mapped, so every run starts with a fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/duvaru/mapping/duvaru_mapping_test_support.h"
#include "runtime/values/exception.h"

namespace duvaru {
namespace {

using testing::Community;
using testing::Expediente;
using testing::Final;
using testing::Initial;
using testing::Property;
using testing::Representative;
using testing::Values;

// Blank fields are expected at full width, not trimmed, so the count has to be the width of the
// field in the record: 60 for a `nom`, 25 for an `np`, 9 for a `nif`. A wrong count makes the
// comparison of the whole text fail.
std::u16string B(size_t count) {
    return testing::Blanks(count);
}

// An entry that starts with a tag opens that section, and an entry without one adds a further
// record to the section before it, as the second `Final` or `Representative` of a property does.
// `mo` belongs to the caller so that its label can still be read after the mapping returns or
// throws.
std::u16string MapGroup(const std::vector<std::u16string>& tagged, MappingObject& mo) {
    return testing::MapToText(testing::GroupFile(tagged), mo, MapBodyGroup);
}

// The `exp` of an EXPEDIENTE record whose fields other than `tint` are blank.
std::u16string BlankExp(std::u16string_view tint) {
    // The defaults differ by kind of field: a blank date becomes 0001-01-01, a blank time
    // 00:00:00, a blank year 0000, and text keeps its blanks. A blank `km` still gets its comma,
    // three blanks before it and two after, whereas a `km` of zeros is left out altogether.
    // `expg`, `inr`, `decl` and `loint` are missing because they appear only when one of their
    // fields holds something. `tint` goes in as given, so a record without one needs a single
    // blank here.
    return u"<exp><tint>" + std::u16string(tint) +
           u"</tint><texp>    </texp><fac>0001-01-01</fac>"
           u"<expec><aexpec>0000</aexpec><rexpec>" +
           B(13) +
           u"</rexpec><eoa>   </eoa></expec><fre>0001-01-01</fre>"
           u"<fhm><fm>0001-01-01</fm><hm>00:00:00</hm></fhm>"
           u"<dec><idp><nif>" +
           B(9) + u"</nif><nom>" + B(60) +
           u"</nom></idp><dfn><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" + B(25) +
           u"</np><nm>" + B(40) + u"</nm><dir><tv>" + B(5) + u"</tv><nv>" + B(25) +
           u"</nv><km>   ,  </km></dir><pos><dp>" + B(5) + u"</dp></pos></dfn></dec></exp>";
}

// `idcat` of a BIEN INMUEBLE record whose identification fields are blank.
std::u16string BlankIdcat() {
    // `idcat` is written with all its parts even when nothing is filled in. The `rcl` of an
    // `elemr` behaves differently: it is missing for a blank property and appears with all five
    // parts once `pc1` has a value.
    return u"<idcat><cn>  </cn><rc><pc1>" + B(7) + u"</pc1><pc2>" + B(7) + u"</pc2><car>" + B(4) +
           u"</car><cc1> </cc1><cc2> </cc2></rc><locat><cd>  </cd><cmc>   </cmc></locat></idcat>";
}

// Every default and every always-present group: a "V" expediente with one blank property, and an
// expediente of another kind with one blank property.
TEST(DuvaruBodyMapping, ExpedientesWithEveryOptionalFieldBlank) {
    MappingObject mo;
    // The tags 47, 48 and 49 follow each other with no record between them, so the first property
    // has no community, representative or initial situation, and the next "@41#" opens the second
    // expediente. That one sets no `tint`, which makes it the non-V kind.
    const std::u16string out = MapGroup({u"@41#" + Expediente({{u"tint", u"V"}}), u"@15#" + Property(),
                                         u"@47#@48#@49#@41#" + Expediente(), u"@15#" + Property()},
                                        mo);
    // With no street data the property takes the `lors` form, whose `lorus` is written with
    // blanks. `mov` and `lsf` with an empty `ltit` are there without any holder, while `rep`,
    // `debi`, `lcbi` and `lsi` need records or values and stay out. The second expediente gets an
    // `elemr` that holds only the location.
    const std::u16string expected =
        u"<luden><uden>" + BlankExp(u"V") + u"<lelem><elemv><lbicenv><bij><bi>" + BlankIdcat() +
        u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" + B(25) + u"</np><nm>" + B(40) +
        u"</nm><locs><lors><lorus><cpp><cpo>   </cpo><cpa>" + B(5) + u"</cpa></cpp><npa>" + B(30) +
        u"</npa><cpaj>" + B(5) +
        u"</cpaj></lorus></lors></locs></dt></bi>"
        u"<mov><tmov>I</tmov></mov><lsf><ltit/></lsf></bij></lbicenv></elemv></lelem></uden>"
        u"<uden>" +
        BlankExp(u" ") +
        u"<lelem><elemr><bicreg><idreg><locat><cd>  </cd><cmc>   "
        u"</cmc></locat></idreg></bicreg></elemr></lelem>"
        u"</uden></luden>";
    EXPECT_EQ(out, expected) << testing::Narrow(out);
    // The label is not cleared when the mapping ends. Each expediente first sets its own label and
    // its property then replaces it, so the property's label is the last one standing.
    EXPECT_EQ(mo.recordLabel, "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48,49)");
}

// A "V" expediente with two properties, the first with records of every block (two representatives,
// two holders, a community, two initial situations), the second without street data; then an
// expediente of another kind whose property has a cadastral reference.
TEST(DuvaruBodyMapping, RichlyPopulatedExpedientes) {
    // Some values are there to show up if fields get mixed. A holder's `cmc (1)` of 999 and the
    // first representative's `cmc` of 111 must not reach the output, while for a property `cmc`
    // 079 goes to `idcat` and `cmc (1)` 900 to `dt`. In the expediente `cmc` 079 and `cmine` 080
    // differ so that `cm` is seen to come from `cmine`. Zero-filled fields such as `snp` 0000 or
    // `ac` 00000 test omission, and the holder named IGNORED hangs on a non-V expediente, whose
    // `elemr` lists no holders.
    const std::vector<std::u16string> tagged = {
        u"@41#" + Expediente({{u"aeo", u"2008"},      {u"reao", u"0000000000123"},
                              {u"ceo", u"015"},       {u"tint", u"V"},
                              {u"mmov", u"ALTA"},     {u"aeg", u"2007"},
                              {u"neg", u"00000012"},  {u"faca", u"2008"},
                              {u"facm", u"07"},       {u"facd", u"01"},
                              {u"ffma", u"2008"},     {u"ffmm", u"07"},
                              {u"ffmd", u"02"},       {u"hfmh", u"09"},
                              {u"hfmm", u"05"},       {u"hfmd", u"00"},
                              {u"eda", u"X"},         {u"do", u"S"},
                              {u"iado", u"IADO"},     {u"cp", u"28"},
                              {u"cpob", u"0079"},     {u"cnot", u"000"},
                              {u"aprot", u"2006"},    {u"prot", u"001234"},
                              {u"nif", u"12345678Z"}, {u"nom", u"APELLIDOS NOMBRE"},
                              {u"cpine", u"28"},      {u"np", u"MADRID"},
                              {u"cmc", u"079"},       {u"cmine", u"080"},
                              {u"nm", u"MADRID"},     {u"nem", u"0"},
                              {u"cvp", u"00012"},     {u"tv", u"CL"},
                              {u"nv", u"MAYOR"},      {u"pnp", u"0012"},
                              {u"pl", u"A"},          {u"snp", u"0000"},
                              {u"km", u"01234"},      {u"bq", u"1"},
                              {u"plan", u"003"},      {u"dne", u"PORTAL"},
                              {u"cpos", u"28001"},    {u"ac", u"00000"},
                              {u"frea", u"2008"},     {u"frem", u"08"},
                              {u"fred", u"15"},       {u"niu", u"0003"},
                              {u"cda", u"010"},       {u"dac", u"DESCRIPCION"},
                              {u"ero", u"007"}}),
        u"@15#" + Property({{u"cd", u"28"},        {u"cmc", u"079"},
                            {u"cn", u"UR"},        {u"pc1", u"1234567"},
                            {u"pc2", u"VK4712N"},  {u"car", u"0001"},
                            {u"dc1", u"A"},        {u"dc2", u"B"},
                            {u"cp", u"00"},        {u"rp", u"001"},
                            {u"sc", u"01"},        {u"nfinc", u"000123"},
                            {u"nsubf", u"000000"}, {u"cpine", u"28"},
                            {u"np", u"MADRID"},    {u"cmc (1)", u"900"},
                            {u"cmine", u"079"},    {u"nm", u"MADRID"},
                            {u"nem", u"BARRIO"},   {u"cvp", u"00012"},
                            {u"tvp", u"CL"},       {u"nvp", u"MAYOR"},
                            {u"pnp", u"0012"},     {u"pl", u"B"},
                            {u"es", u"00"},        {u"cpos", u"28001"},
                            {u"dm", u"00"},        {u"cpol", u"012"},
                            {u"cpar", u"00045"},   {u"cparaj", u"00000"},
                            {u"npar", u"PARAJE"},  {u"pvc", u"000000012345"},
                            {u"opv", u"1"}}),
        Final(
            {{u"cder", u"PR"},         {u"pct", u"10000"},  {u"od", u"001"},          {u"nif", u"33333333P"},
             {u"nom", u"TITULAR UNO"}, {u"anif", u"0"},     {u"cpine", u"28"},        {u"np", u"MADRID"},
             {u"cmc (1)", u"999"},     {u"cmc", u"079"},    {u"cmine", u"079"},       {u"nm", u"MADRID"},
             {u"cvp", u"00000"},       {u"tv", u"CL"},      {u"nv", u"SOL"},          {u"km", u"01250"},
             {u"pl (1)", u"001"},      {u"dpos", u"28013"}, {u"nifcy", u"44444444Q"}, {u"faja", u"2008"},
             {u"fajm", u"07"},         {u"fajd", u"01"}}),
        Final({{u"cder", u"US"},
               {u"nif", u"000000000"},
               {u"nom", u"TITULAR DOS"},
               {u"anif", u"X"},
               {u"ct", u"CT01"},
               {u"faja", u"0000"},
               {u"fajm", u"13"}}),
        u"@47#" + Community({{u"nif", u"B12345678"},
                             {u"denom", u"COMUNIDAD"},
                             {u"cpine", u"28"},
                             {u"np", u"MADRID"},
                             {u"cmc", u"079"},
                             {u"cmine", u"079"},
                             {u"nmun", u"MADRID"},
                             {u"cvp", u"00003"},
                             {u"tv", u"PZ"},
                             {u"nv", u"ESPANA"},
                             {u"pt", u"02"},
                             {u"dpos", u"28008"},
                             {u"ac", u"00001"}}),
        u"@48#" + Representative({{u"cmc", u"111"},
                                  {u"nif", u"11111111H"},
                                  {u"nom", u"REP UNO"},
                                  {u"cpine", u"28"},
                                  {u"np", u"MADRID"},
                                  {u"cmc (1)", u"079"},
                                  {u"cmine", u"079"},
                                  {u"nm", u"MADRID"},
                                  {u"cvp", u"00005"},
                                  {u"tvp", u"AV"},
                                  {u"nvp", u"CASTELLANA"},
                                  {u"pnp", u"0100"},
                                  {u"km", u"12345"},
                                  {u"cpos", u"28046"},
                                  {u"ac", u"00012"}}),
        Representative({{u"nif", u"22222222J"},
                        {u"nom", u"REP DOS"},
                        {u"cpine", u"08"},
                        {u"np", u"BARCELONA"},
                        {u"cmc (1)", u"019"},
                        {u"cmine", u"019"},
                        {u"nm", u"BARCELONA"},
                        {u"nem", u"0A"},
                        {u"tvp", u"CL"},
                        {u"nvp", u"ARAGO"},
                        {u"snp", u"0002"},
                        {u"sl", u"B"},
                        {u"bq", u"A"},
                        {u"cpos", u"00000"}}),
        u"@49#" +
            Initial({{u"cder", u"PR"}, {u"pct", u"05000"}, {u"nif", u"55555555K"}, {u"nom", u"INICIAL UNO"}}),
        Initial(),
        u"@15#" + Property({{u"cvp", u"00000"},
                            {u"nvp", u"000"},
                            {u"cma", u"023"},
                            {u"czc", u"00"},
                            {u"cpol", u"000"},
                            {u"bq", u"0000"}}),
        u"@47#@48#@49#@41#" + Expediente({{u"tint", u"v"}}),
        u"@15#" + Property({{u"cd", u"08"}, {u"cmc", u"019"}, {u"pc1", u"7654321"}, {u"cvp", u"1"}}),
        Final({{u"nif", u"IGNORED"}}),
    };
    MappingObject mo;
    const std::u16string out = MapGroup(tagged, mo);

    // Three kinds of conversion meet here. Date parts are joined, so 2008, 07 and 01 become
    // 2008-07-01. Counts lose their leading zeros: `ero` 007 gives 7 and `niu` 0003 gives 3, with
    // 0 for the two counts left blank beside it. A `km` has its last two digits split off, so
    // 01234 gives 012,34. Codes such as 00000012 or 00012 stay as stored, and `nem` 0, `snp` 0000
    // and `ac` 00000 leave no element.
    const std::u16string exp =
        u"<exp><tint>V</tint><texp>ALTA</texp><fac>2008-07-01</fac>"
        u"<expg><aexpg>2007</aexpg><rexpg>00000012</rexpg><ero>7</ero></expg>"
        u"<expec><aexpec>2008</aexpec><rexpec>0000000000123</rexpec><eoa>015</eoa></expec>"
        u"<fre>2008-08-15</fre><fhm><fm>2008-07-02</fm><hm>09:05:00</hm></fhm>"
        u"<inr><npn><not><cp>28</cp><cpb>0079</cpb><cnt>000</cnt></not><pn><aprt>2006</aprt><prt>001234</"
        u"prt></pn>"
        u"</npn></inr>"
        u"<decl><doco>S</doco><idoco>IADO</idoco><nbi><nbu>3</nbu><nbr>0</nbr><nbce>0</nbce></nbi></decl>"
        u"<cdeac>010</cdeac><deac>DESCRIPCION</deac>"
        u"<dec><idp><nif>12345678Z</nif><nom>APELLIDOS NOMBRE</nom></idp>"
        u"<dfn><loine><cp>28</cp><cm>080</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>A</plp><km>012,34</km><td>PORTAL</"
        u"td></dir>"
        u"<loint><bq>1</bq><pt>003</pt></loint><pos><dp>28001</dp></pos></dfn></dec></exp>";
    // Both representatives share one `rep`, and each leaf is repeated per record: two `nif`, then
    // two `nom`. A blank or zero field writes nothing and leaves no gap, so the single `nem` 0A
    // comes from the second record and the single `cv` from the first, and the output does not
    // tell which person a leaf belongs to. `loint` is the exception: it is written once per
    // representative, empty for the first. The second postal code, 00000, gives no `dp`.
    const std::u16string rep =
        u"<rep><idr><nif>11111111H</nif><nif>22222222J</nif><nom>REP UNO</nom><nom>REP DOS</nom></idr>"
        u"<df><loine><cp>28</cp><cp>08</cp><cm>079</cm><cm>019</cm></loine><cmc>079</cmc><cmc>019</cmc>"
        u"<np>MADRID</np><np>BARCELONA</np><nm>MADRID</nm><nm>BARCELONA</nm><nem>0A</nem>"
        u"<dir><cv>00005</cv><tv>AV</tv><tv>CL</tv><nv>CASTELLANA</nv><nv>ARAGO</nv><pnp>0100</"
        u"pnp><snp>0002</snp>"
        u"<slp>B</slp><km>123,45</km></dir>"
        u"<loint/><loint><bq>A</bq></loint><pos><dp>28046</dp><ac>00012</ac></pos></df></rep>";
    // A `cvp` of 00012 selects the street form, `lous`, with `lourb` ahead of `lorus`. Zeros are
    // not treated alike: `sfr` 000000 and `es` 00 are written, while `dm` 00 and `cparaj` 00000
    // are dropped. The twelve digits of `pvc` are split before the last two, so 000000012345
    // becomes 0000000123,45. `rep` closes the element, which is why it is built first.
    const std::u16string bi1 =
        u"<bi><idcat><cn>UR</cn><rc><pc1>1234567</pc1><pc2>VK4712N</pc2><car>0001</car><cc1>A</cc1><cc2>B</"
        u"cc2>"
        u"</rc><locat><cd>28</cd><cmc>079</cmc></locat></idcat>"
        u"<idad><nfr><rp><cp>00</cp><crp>001</crp></rp><sc>01</sc><fr>000123</fr><sfr>000000</sfr></nfr></"
        u"idad>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>900</cmc><np>MADRID</np><nm>MADRID</nm><nem>BARRIO</"
        u"nem>"
        u"<locs><lous><lourb><dir><cv>00012</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp></dir>"
        u"<loint><es>00</es></loint><dp>28001</dp></lourb>"
        u"<lorus><cpp><cpo>012</cpo><cpa>00045</cpa></cpp><npa>PARAJE</npa></lorus></lous></locs></dt>"
        u"<debi><pvd>0000000123,45</pvd><opvd>1</opvd></debi>" +
        rep + u"</bi>";
    // A `pct` of 10000 becomes 100,00, and a blank one keeps its blanks around the comma. `od` is
    // written as a number, so 001 gives 1 and a blank gives 0. The second holder's `nif` of zeros
    // is left out and its `anif` X written, the reverse of the first. Its `faja` of 0000 means no
    // date at all: `faj` is missing and the month of 13 raises no error. The community follows the
    // holders in a list of its own.
    const std::u16string lsf1 =
        u"<lsf><ltit>"
        u"<tit><der><cdr>PR</cdr><pct>100,00</pct></der><ord>1</ord>"
        u"<idpa><nif>33333333P</nif><nom>TITULAR UNO</nom></idpa>"
        u"<df><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<dir><tv>CL</tv><nv>SOL</nv><km>012,50</km></dir><loint><pt>001</pt></loint><pos><dp>28013</dp></"
        u"pos></df>"
        u"<iatit><nifcy>44444444Q</nifcy></iatit><faj>2008-07-01</faj></tit>"
        u"<tit><der><cdr>US</cdr><pct>   ,  </pct></der><ord>0</ord><idpa><anif>X</anif><nom>TITULAR "
        u"DOS</nom></idpa>"
        u"<df><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" +
        B(25) + u"</np><nm>" + B(40) + u"</nm><dir><tv>" + B(5) + u"</tv><nv>" + B(25) +
        u"</nv></dir><pos><dp>" + B(5) +
        u"</dp></pos></df><iatit><ct>CT01</ct></iatit></tit>"
        u"</ltit><lcbi><cbi><idcbf><nifcb>B12345678</nifcb><nomcb>COMUNIDAD</nomcb></idcbf>"
        u"<df><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<dir><cv>00003</cv><tv>PZ</tv><nv>ESPANA</nv></dir><loint><pu>02</pu></loint>"
        u"<pos><dp>28008</dp><ac>00001</ac></pos></df></cbi></lcbi></lsf>";
    // Two records give two `tit` in one `lsi`. The record with no field set still counts and gets
    // a `tit`; its `pct` is 000,00, unlike the blanks of a holder without one, and its missing
    // `nif` writes no element while the blank `nom` does.
    const std::u16string lsi1 =
        u"<lsi><tit><der><cdr>PR</cdr><pct>050,00</pct></der><idpa><nif>55555555K</nif><nom>INICIAL "
        u"UNO</nom></idpa>"
        u"</tit><tit><der><cdr>  </cdr><pct>000,00</pct></der><idpa><nom>" +
        B(60) + u"</nom></idpa></tit></lsi>";
    // A `cvp` of 00000 and an `nvp` of 000 do not count as street data, so this property takes the
    // `lors` form, where `lorus` comes first. `lourb` is there only because `bq` holds 0000, which
    // is kept as text. `cma` 023 is written and `czc` 00 is not. The empty `ltit` and the absence
    // of `lcbi` and `lsi` show that nothing of the first property's records carries over to the
    // second.
    const std::u16string bij2 =
        u"<bij><bi>" + BlankIdcat() + u"<dt><loine><cp>  </cp><cm>   </cm></loine><cmc>   </cmc><np>" +
        B(25) + u"</np><nm>" + B(40) + u"</nm><locs><lors><lorus><cma>023</cma><cpp><cpo>000</cpo><cpa>" +
        B(5) + u"</cpa></cpp><npa>" + B(30) + u"</npa><cpaj>" + B(5) +
        u"</cpaj></lorus><lourb><loint><bq>0000</bq></loint></lourb></lors></locs></dt></bi>"
        u"<mov><tmov>I</tmov></mov><lsf><ltit/></lsf></bij>";
    // Each property of the V expediente gets an `elemv` and `lbicenv` of its own. The expediente
    // with a lower-case v goes to `elemr` instead, because the comparison of `tint` respects case;
    // its `pc1` alone brings out `rcl`, with blanks for the other four parts, and its `cvp` has no
    // effect there.
    const std::u16string expected =
        u"<luden><uden>" + exp + u"<lelem><elemv><lbicenv><bij>" + bi1 + u"<mov><tmov>I</tmov></mov>" + lsf1 +
        lsi1 + u"</bij></lbicenv></elemv><elemv><lbicenv>" + bij2 +
        u"</lbicenv></elemv></lelem></uden><uden>" + BlankExp(u"v") +
        u"<lelem><elemr><bicreg><idreg><locat><cd>08</cd><cmc>019</cmc></locat><rcl><pc1>7654321</pc1><pc2>" +
        B(7) + u"</pc2><car>" + B(4) +
        u"</car><cc1> </cc1><cc2> </cc2></rcl></idreg></bicreg></elemr></lelem></uden></luden>";
    EXPECT_EQ(out, expected) << testing::Narrow(out);
}

// The `luden` element is built around the walk, not by it, so a walk that finds no record still
// leaves an empty element and raises no error.
TEST(DuvaruBodyMapping, AGroupWithoutExpedientesGivesAnEmptyList) {
    MappingObject mo;
    EXPECT_EQ(MapGroup({}, mo), u"<luden/>");
    // Header and trailer only: no "Repeated split", so no expediente group is labelled.
    EXPECT_EQ(mo.recordLabel, "");
}

// One record against an otherwise blank "V" expediente with one property; the part of the output
// that shows the rule.
TEST(DuvaruBodyMapping, FieldRules) {
    // `present` must occur somewhere in the output and `absent` nowhere; an empty text switches
    // its check off. The search covers the whole output, so a fragment has to carry enough of its
    // surrounding tags to be found only in the place that is meant.
    struct Case {
        const char* what;
        std::vector<std::u16string> tagged;
        std::u16string present;
        std::u16string absent;
    };
    // Puts a V expediente in front, without which the property would end up in an `elemr` and its
    // detail would never be written. The list is taken by value because it is changed here. Cases
    // about the expediente's own fields do not use it and bring their own "@41#" record.
    auto v = [](std::vector<std::u16string> rest) {
        rest.insert(rest.begin(), u"@41#" + Expediente({{u"tint", u"V"}}));
        return rest;
    };
    // Many cases sit on the border between zero, blank and filled. An `nvp` of "0 0" has only
    // zeros and blanks, so the property stays in `lors`, while a `cvp` of 00012 alone is enough
    // for `lous`. A `pvc` of 000000000001 gives 0000000000,01, and its `opv` of 0 is dropped. A
    // `faj` of 0001-01-01 equals the default of a blank date and is therefore treated as none. NaN
    // in `ac` is neither zero nor an error and comes out as stored.
    const Case cases[] = {
        {"neg of zeros: no expg", {u"@41#" + Expediente({{u"neg", u"00000000"}})}, u"", u"<expg>"},
        {"cnot with a digit other than zero builds inr whatever prot holds",
         {u"@41#" + Expediente({{u"cnot", u"001"}})},
         u"<inr><npn><not><cp>  </cp><cpb>    </cpb><cnt>001</cnt>",
         u""},
        {"a km of zeros in exp", {u"@41#" + Expediente({{u"km", u"00000"}})}, u"", u"<km>"},
        {"only pu among the interior fields of exp",
         {u"@41#" + Expediente({{u"pu", u"3"}})},
         u"<loint><pu>3</pu></loint>",
         u""},
        {"an ac of 00012 in exp", {u"@41#" + Expediente({{u"ac", u"00012"}})}, u"<ac>00012</ac>", u""},
        {"NaN and INF round up to no zero",
         {u"@41#" + Expediente({{u"ac", u"NaN"}, {u"pnp", u"INF"}})},
         u"<pnp>INF</pnp>",
         u""},
        {"NaN is written as stored", {u"@41#" + Expediente({{u"ac", u"NaN"}})}, u"<ac>NaN</ac>", u""},
        {"a lower-case v is no V",
         {u"@41#" + Expediente({{u"tint", u"v"}}), u"@15#" + Property()},
         u"<elemr>",
         u"<elemv>"},
        {"idad for cp 00 and sc 01", v({u"@15#" + Property({{u"cp", u"00"}, {u"sc", u"01"}})}),
         u"<idad><nfr><rp><cp>00</cp><crp>   </crp></rp><sc>01</sc><fr>" + B(6) + u"</fr><sfr>" + B(6) +
             u"</sfr>",
         u""},
        {"no idad for cp 00 and sc 00", v({u"@15#" + Property({{u"cp", u"00"}, {u"sc", u"00"}})}), u"",
         u"<idad>"},
        {"sfr is left out for the text true", v({u"@15#" + Property({{u"cp", u"1"}, {u"nsubf", u"true"}})}),
         u"<fr>" + B(6) + u"</fr></nfr>", u"<sfr>"},
        {"nvp of zeros and blanks counts as no street", v({u"@15#" + Property({{u"nvp", u"0 0"}})}),
         u"<lors>", u"<lous>"},
        {"a street code alone gives the street form with the fields' blanks",
         v({u"@15#" + Property({{u"cvp", u"00012"}})}),
         u"<lous><lourb><dir><cv>00012</cv><tv>" + B(5) + u"</tv><nv>" + B(25) +
             u"</nv></dir></lourb></lous>",
         u""},
        {"a km of zeros in the street form", v({u"@15#" + Property({{u"cvp", u"1"}, {u"km", u"00000"}})}),
         u"<lous><lourb><dir><cv>1</cv><tv>" + B(5) + u"</tv><nv>" + B(25) + u"</nv></dir></lourb></lous>",
         u""},
        {"no value data for a blank value", v({u"@15#" + Property({{u"opv", u"1"}})}), u"", u"<debi>"},
        {"value data without its option",
         v({u"@15#" + Property({{u"pvc", u"000000000001"}, {u"opv", u"0"}})}),
         u"<debi><pvd>0000000000,01</pvd></debi>", u""},
        {"a district of 28001 without street", v({u"@15#" + Property({{u"cpos", u"28001"}})}),
         u"<lors><lorus><cpp><cpo>   </cpo><cpa>" + B(5) + u"</cpa></cpp><npa>" + B(30) + u"</npa><cpaj>" +
             B(5) + u"</cpaj></lorus><lourb><dp>28001</dp></lourb></lors>",
         u""},
        {"a holder whose faj is 0001-01-01",
         v({u"@15#" + Property(), Final({{u"faja", u"0001"}, {u"fajm", u"01"}, {u"fajd", u"01"}})}), u"<tit>",
         u"<faj>"},
        {"a community alone gives lcbi after an empty ltit", v({u"@15#" + Property(), u"@47#" + Community()}),
         u"<lsf><ltit/><lcbi><cbi>", u""},
        {"a representative with blank fields", v({u"@15#" + Property(), u"@47#@48#" + Representative()}),
         u"<rep><idr><nif>" + B(9) + u"</nif><nom>" + B(60) +
             u"</nom></idr><df><loine><cp>  </cp><cm>   </cm></loine>"
             u"<cmc>   </cmc><np>" +
             B(25) + u"</np><nm>" + B(40) + u"</nm><dir><tv>" + B(5) + u"</tv><nv>" + B(25) +
             u"</nv></dir><loint/></df></rep>",  // and no `pos` for a zero postal code
         u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MappingObject mo;
        const std::u16string out = MapGroup(c.tagged, mo);
        if (!c.present.empty()) {
            EXPECT_NE(out.find(c.present), std::u16string::npos) << testing::Narrow(out);
        }
        // The guard is needed: a search for an empty text succeeds at position 0, so without it
        // every case that leaves `absent` empty would fail.
        if (!c.absent.empty()) {
            EXPECT_EQ(out.find(c.absent), std::u16string::npos) << testing::Narrow(out);
        }
    }
}

// A value that does not convert fails the group with the runtime's message, while the label of the
// record type being mapped is set: the expediente's for its own fields, the related records' for
// the property and everything under it.
TEST(DuvaruBodyMapping, ConversionFailuresCarryTheirMessageAndLabel) {
    // Both labels are spelled out instead of taken from the mapping's constants, so a changed
    // label text in the mapping shows up here as a failure.
    const std::string kExpedienteLabel = "41 - EXPEDIENTE";
    const std::string kRelated = "RELACIONADOS CON BIENES INMUEBLES (15,46,47,48,49)";
    struct Case {
        std::vector<std::u16string> tagged;
        std::u16string message;
        std::string label;
    };
    // The V expediente it adds has no other field set and converts without error, so a failure in
    // these cases comes from the records that follow it.
    auto v = [](std::vector<std::u16string> rest) {
        rest.insert(rest.begin(), u"@41#" + Expediente({{u"tint", u"V"}}));
        return rest;
    };
    // The messages name the target type, which pins down the conversion used: double for `neg`,
    // dateTime for `aeo`, int for `ero`, long for `od`. Some cases need a second field to get that
    // far: `ero` is read inside `expg`, which a `neg` of zeros would suppress, so `neg` is 1. With
    // `cnot` 1 the group `inr` is already decided, yet a `prot` of ABC still fails. The time is
    // joined before it is parsed, hence 25:00:00 in the message, and 30 February is refused by its
    // day.
    const Case cases[] = {
        {{u"@41#" + Expediente({{u"neg", u"12A"}})},
         u"'12A' could not be parsed as double",
         kExpedienteLabel},
        {{u"@41#" + Expediente({{u"faca", u"2008"}, {u"facm", u"13"}, {u"facd", u"01"}})},
         u"month out of range",
         kExpedienteLabel},
        {{u"@41#" + Expediente({{u"aeo", u"20A"}})},
         u"'20A' could not be parsed as dateTime",
         kExpedienteLabel},
        {{u"@41#" + Expediente({{u"neg", u"1"}, {u"ero", u"1A"}})},
         u"'1A' could not be parsed as int",
         kExpedienteLabel},
        // All four tests of decl run: a bad nir fails although do holds a value.
        {{u"@41#" + Expediente({{u"do", u"S"}, {u"nir", u"X"}})},
         u"'X' could not be parsed as double",
         kExpedienteLabel},
        {{u"@41#" + Expediente({{u"cnot", u"1"}, {u"prot", u"ABC"}})},
         u"'ABC' could not be parsed as double",
         kExpedienteLabel},
        {{u"@41#" + Expediente({{u"hfmh", u"25"}, {u"hfmm", u"00"}, {u"hfmd", u"00"}})},
         u"'25:00:00' could not be parsed as dateTime",
         kExpedienteLabel},
        {v({u"@15#" + Property({{u"cp", u"AB"}})}), u"'AB' could not be parsed as double", kRelated},
        {v({u"@15#" + Property({{u"cvp", u"1"}, {u"pnp", u"12A"}})}), u"'12A' could not be parsed as double",
         kRelated},
        {v({u"@15#" + Property({{u"cma", u"X"}})}), u"'X' could not be parsed as double", kRelated},
        {v({u"@15#" + Property(), Final({{u"od", u"1A"}})}), u"'1A' could not be parsed as long", kRelated},
        {v({u"@15#" + Property(), Final({{u"faja", u"2008"}, {u"fajm", u"02"}, {u"fajd", u"30"}})}),
         u"day out of range", kRelated},
        {v({u"@15#" + Property(), Final({{u"faja", u"AB"}})}), u"'AB' could not be parsed as double",
         kRelated},
        {v({u"@15#" + Property(), u"@47#" + Community({{u"ac", u"X"}})}),
         u"'X' could not be parsed as double", kRelated},
        {v({u"@15#" + Property(), u"@47#@48#" + Representative({{u"cvp", u"ABC"}})}),
         u"'ABC' could not be parsed as double", kRelated},
        // Every expediente starts with its own label, also after the properties of the one before.
        {v({u"@15#" + Property(), u"@47#@48#@49#@41#" + Expediente({{u"neg", u"X"}})}),
         u"'X' could not be parsed as double", kExpedienteLabel},
    };
    for (const Case& c : cases) {
        // These cases have no name of their own, so the expected message identifies them in the
        // test log.
        SCOPED_TRACE(testing::Narrow(c.message));
        // Declared outside the `try` so that the label set before the throw can still be read
        // afterwards.
        MappingObject mo;
        // Only the runtime's own exception type is caught. Another type would leave the loop and
        // end the test, and the remaining cases would not run.
        try {
            MapGroup(c.tagged, mo);
            // Reached only if the mapping returns normally. It records a failure without leaving
            // the loop, so the label is still compared and the next cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(quorix::Exception::GetMessage(e).value, c.message);
        }
        // Throwing does not reset the label, so it names the record type at work when the
        // conversion failed. In the last case it has to return to the expediente's label after a
        // property had already set the other one.
        EXPECT_EQ(mo.recordLabel, c.label);
    }
}

}  // namespace
}  // namespace duvaru
