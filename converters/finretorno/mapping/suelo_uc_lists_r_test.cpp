// The SUELO and UNIDAD CONSTRUCTIVA lists of an `elemsr`: when they exist (a record of their kind with
// `tr` and a property of the group that carries expediente data, walked to again from where the records
// were found), what they hold, the movr2 `exp` that ends every entry, and failures, which keep the label
// that the expediente's earlier steps stored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/finretorno/mapping/finretorno_lists_test_support.h"
#include "runtime/values/exception.h"

namespace finretorno {
namespace {

using quorix::text::CTextNode;
using testing::BienInmueble;
using testing::FincaRecord;
using testing::Suelo;
using testing::UnidadConstructiva;
using testing::Values;

// Maps the records as one expediente whose `tinter` is "R", the value that leads to the lists
// under test. The expediente line goes in front untagged by Tagged(), which sees the group's
// records only.
std::u16string MapR(const std::vector<std::u16string>& records, MappingObject& mo) {
    std::vector<std::u16string> body = {testing::Expediente({{u"tinter", u"R"}})};
    for (std::u16string& line : testing::Tagged(records)) body.push_back(std::move(line));
    return testing::MapGroupText(testing::GroupFile(body), mo);
}
std::u16string MapR(const std::vector<std::u16string>& records) {
    MappingObject mo;
    return MapR(records, mo);
}
// Looks for the opening tag with its bracket, so an element written empty, such as `<luccs/>`,
// would count as not held.
bool Holds(const std::u16string& xml, std::u16string_view element) {
    return xml.find(u"<" + std::u16string(element) + u">") != std::u16string::npos;
}

// A property without expediente data, and one whose only data is its year.
std::u16string Quiet() {
    // All four fields must be set for a property to count as empty: zeros for the year and
    // 0001-01-01 for the date. A plain BienInmueble() leaves them blank, and the table below
    // expects that one to count as data.
    return BienInmueble({{u"aeoa", u"0000"}, {u"facaa", u"0001"}, {u"facmm", u"01"}, {u"facdd", u"01"}});
}
std::u16string WithYear() {
    return BienInmueble({{u"aeoa", u"2007"}});
}

// The two lists are decided separately, each by its own kind of record, but by the same
// properties. That is why a row without data loses both lists, while a row that lacks one kind
// loses only that list.
TEST(FinretornoSueloUcListsR, WhenTheListsExist) {
    const struct {
        const char* what;
        std::vector<std::u16string> records;
        bool lsuelocs;
        bool luccs;
    } cases[] = {
        {"both kinds and a property with a year",
         {FincaRecord(), Suelo(), UnidadConstructiva(), WithYear()},
         true,
         true},
        {"both kinds and a property without data",
         {FincaRecord(), Suelo(), UnidadConstructiva(), Quiet()},
         false,
         false},
        {"blank date fields are data",
         {FincaRecord(), Suelo(), UnidadConstructiva(), BienInmueble()},
         true,
         true},
        {"the date 0000-00-00 is data",
         {FincaRecord(), Suelo(), UnidadConstructiva(),
          BienInmueble({{u"aeoa", u"0000"}, {u"facaa", u"0000"}, {u"facmm", u"00"}, {u"facdd", u"00"}})},
         true,
         true},
        {"a reference of zeros is data",
         {FincaRecord(), Suelo(), UnidadConstructiva(),
          BienInmueble({{u"reoa", u"00000000"},
                        {u"aeoa", u"0000"},
                        {u"facaa", u"0001"},
                        {u"facmm", u"01"},
                        {u"facdd", u"01"}})},
         true,
         true},
        {"no property", {FincaRecord(), Suelo(), UnidadConstructiva()}, false, false},
        {"no SUELO record", {FincaRecord(), UnidadConstructiva(), WithYear()}, false, true},
        {"no UNIDAD CONSTRUCTIVA record", {FincaRecord(), Suelo(), WithYear()}, true, false},
        {"the properties of every piece count",
         {FincaRecord(), Suelo(), UnidadConstructiva(), Quiet(), Quiet(), WithYear()},
         true,
         true},
    };
    for (const auto& c : cases) {
        const std::u16string xml = MapR(c.records);
        EXPECT_EQ(Holds(xml, u"lsuelocs"), c.lsuelocs) << c.what;
        EXPECT_EQ(Holds(xml, u"luccs"), c.luccs) << c.what;
        // The SUELO list comes first, both after the FINCA data.
        if (c.lsuelocs && c.luccs) {
            // The first needle joins a closing and an opening tag, so `lsuelocs` has to follow
            // `fincacs` with nothing in between.
            EXPECT_LT(xml.find(u"</fincacs><lsuelocs>"), xml.find(u"</lsuelocs><luccs>")) << c.what;
        }
    }
}

// Hand-built groups for what the syntax never makes: more than one "Split once" below a group, records
// without `tr`, and a property that must not be read. A SUELO record sits one "Split once" below the
// group, an UNIDAD CONSTRUCTIVA record two; the properties three below the group, then "Repeated
// split", "Split once" and the piece.
struct ListKind {
    // What differs between the two existence tests, so that each hand-built case can run for both
    // kinds with the same code.
    const char* what;
    // Refers to the static step inside its Has function, which lives until the program ends.
    const quorix::mapping::Step& test;
    // The slot in which the test leaves its answer; the step itself writes no output.
    quorix::mapping::FlagSlot flag;
    // The name of the node that stands for the record in the tree, not a text of the file.
    std::u16string_view record;
    std::u16string_view tr;
    // How many "Split once" levels lie between the group and the node that holds the records.
    // Holder() goes down this far, and Piece() adds what is missing to reach three.
    int32_t depth;
};
const ListKind kKinds[] = {
    {"SUELO", HasLsuelocsR(), kLsuelocsRExists, u"SUELO", u"12", 1},
    {"UNIDAD CONSTRUCTIVA", HasLuccsR(), kLuccsRExists, u"UNIDAD CONSTRUCTIVA", u"13", 2},
};

// Builds a group node by node, without the parser. A test asks for a Holder(), puts records and
// pieces below it, adds properties to the pieces and then calls Test(), which may be repeated
// after further changes to the same tree.
class HandBuiltGroup {
  public:
    explicit HandBuiltGroup(const ListKind& kind) : kind_(kind) {}

    // A new node below the group that can hold the kind's records.
    CTextNode* Holder() {
        // Every call makes a new chain starting at the group, so two holders share nothing but the
        // group itself. For UNIDAD CONSTRUCTIVA both levels are new.
        CTextNode* node = group_;
        for (int32_t i = 0; i < kind_.depth; ++i) node = tree_.Add(node, u"Split once");
        return node;
    }
    void Record(CTextNode* holder, bool withTr = true) {
        if (withTr) {
            tree_.Record(holder, kind_.record, {{u"tr", kind_.tr}});
        } else {
            // Another field takes the place of `tr`, so the record is there but cannot meet the
            // condition.
            tree_.Record(holder, kind_.record, {{u"cd", u"28"}});
        }
    }
    // A property piece ("Split once (1)") below a holder.
    CTextNode* Piece(CTextNode* holder) {
        // Fills up to three "Split once" levels below the group: two more for a SUELO holder, one
        // more for an UNIDAD CONSTRUCTIVA holder. Both kinds then share the same path down to the
        // piece, and the piece stays below the given holder.
        CTextNode* node = holder;
        for (int32_t i = kind_.depth; i < 3; ++i) node = tree_.Add(node, u"Split once");
        return tree_.Add(tree_.Add(tree_.Add(node, u"Repeated split"), u"Split once"), u"Split once (1)");
    }
    CTextNode* Property(CTextNode* piece, std::u16string_view aeoa) {
        // The other fields are set to what counts as no data, so `aeoa` alone decides. It must
        // remain the third field: a test below changes the year later through child index 2.
        return tree_.Record(piece, u"BIEN INMUEBLE",
                            {{u"tegc", u"    "},
                             {u"reoa", u"        "},
                             {u"aeoa", aeoa},
                             {u"facaa", u"0001"},
                             {u"facmm", u"01"},
                             {u"facdd", u"01"}});
    }
    // Runs the kind's test with its flag cleared; whether it set the flag. It creates nothing and
    // labels nothing.
    bool Test() {
        // Label and slots are new on each run, so a second Test() on a changed tree owes nothing
        // to the first.
        std::string label;
        quorix::mapping::SlotStore state(kSlotCounts, label);
        // Cleared explicitly, so a true result can come only from the step that runs next.
        state.Flag(kind_.flag) = false;
        EXPECT_EQ(quorix::mapping::testing::RunToText(kind_.test, group_, state), u"") << kind_.what;
        EXPECT_EQ(label, "") << kind_.what;
        return state.Flag(kind_.flag);
    }

  private:
    const ListKind& kind_;
    quorix::mapping::testing::TestTree tree_;
    CTextNode* group_ = tree_.Add(tree_.Top(), u"Split once");
};

// The test starts at a record, goes up to its holder and from there down to the properties. A
// property in the same group but below another holder must therefore not count, which the parsed
// files above cannot show.
TEST(FinretornoSueloUcListsR, TheTestsWalkToThePropertiesBelowTheRecords) {
    for (const ListKind& kind : kKinds) {
        // The record and the property with data below two different holders: no list.
        HandBuiltGroup group(kind);
        CTextNode* holder = group.Holder();
        group.Record(holder);
        // This property hangs below a second holder, created in the same expression; the record
        // stays below the first.
        group.Property(group.Piece(group.Holder()), u"2007");
        // The property added next goes below the record's own holder, in the same tree, so the
        // change from false to true is due to its place alone.
        EXPECT_FALSE(group.Test()) << kind.what;
        // Below the same holder they count.
        group.Property(group.Piece(holder), u"2007");
        EXPECT_TRUE(group.Test()) << kind.what;

        // A record without `tr` does not count.
        HandBuiltGroup withoutTr(kind);
        // Here the property is in the right place and has data, so only the missing `tr` can make
        // the result false.
        holder = withoutTr.Holder();
        withoutTr.Record(holder, false);
        withoutTr.Property(withoutTr.Piece(holder), u"2007");
        EXPECT_FALSE(withoutTr.Test()) << kind.what;
    }
}

// Reading stops at the first property with data. The proof is a value that throws when read as a
// number, placed directly behind it.
TEST(FinretornoSueloUcListsR, TheFirstPropertyWithDataEndsTheTest) {
    for (const ListKind& kind : kKinds) {
        // A later property's year that is no number would fail if it were read, so would the second
        // record's walk.
        HandBuiltGroup group(kind);
        CTextNode* holder = group.Holder();
        group.Record(holder);
        // A second record under the same holder, so the test also has the chance to go on to
        // another record after it has found its answer.
        group.Record(holder);
        CTextNode* piece = group.Piece(holder);
        group.Property(piece, u"0000");
        // Kept in a variable because the second half of the test turns this year into zeros.
        CTextNode* withYear = group.Property(piece, u"2007");
        group.Property(piece, u"20A7");
        // The walk passes "0000", stops at "2007" and never reaches "20A7", so nothing is thrown.
        EXPECT_TRUE(group.Test()) << kind.what;
        // Before a property with data, the failing one is read.
        withYear->GetChildren().ChildAt(2)->SetValue(u"0000");
        // With the middle year now "0000" no property ends the walk early, so it arrives at "20A7"
        // and the number conversion throws.
        EXPECT_THROW(group.Test(), quorix::StringParseException) << kind.what;
    }
}

// The output of a SUELO record with no field set, the same as in the "F" branch, since both use
// one step.
const std::u16string kBlankSuelos =
    u"<suelos><idsucat><rsu><pc1>NC     </pc1><pc2>NC     </pc2><subp>    </subp></rsu>"
    u"<locat><cd>  </cd><cmc>   </cmc></locat></idsucat><dfsu/><dvs><fpon/>"
    u"<ccvs><nfach>N</nfach><ilf>N</ilf><ifir>N</ifir><ide>N</ide><isdm>N</isdm><iit>N</iit><ivpp>N</ivpp>"
    u"</ccvs><cccsc><vccad>0,00</vccad><iadf>N</iadf><vcccs>0,00</vcccs><icce>N</icce><iccunl>N</iccunl>"
    u"</cccsc></dvs></suelos>";
// `cuc` has its NC default padded to four characters, while `cn` has a bare "NC". Unlike the SUELO
// block, this one writes no indicators and no coefficients for a blank record.
const std::u16string kBlankUcs =
    u"<ucs><iducat><ruc><pc1>NC     </pc1><pc2>NC     </pc2><cuc>NC  </cuc></ruc><cn>NC</cn>"
    u"<locat><cd>  </cd><cmc>   </cmc></locat></iducat><dfuc/><dvuc><fpon/></dvuc></ucs>";

// A blank and a filled record of each kind, in a different order for each: SUELO has the blank one
// first, UNIDAD CONSTRUCTIVA last. Entries sorted, merged or dropped for being blank would show.
// WithYear() is there only to make the lists exist.
TEST(FinretornoSueloUcListsR, EveryRecordInOrderWithItsOwnExp) {
    // The blank records give their defaults and an empty `exp`; a record's `tr` plays no part here.
    const std::u16string xml = MapR({
        FincaRecord(),
        Suelo(),
        Suelo({{u"cd", u"28"},          {u"cm", u"079"},    {u"pc1", u"1234567"}, {u"pc2", u"AB12345"},
               {u"car", u"0001"},       {u"lf", u"01250"},  {u"tf", u"FA"},       {u"sups", u"0000150"},
               {u"fond", u"005"},       {u"cv", u"00120"},  {u"ctv", u"003"},     {u"zv", u"R1234"},
               {u"zur", u"U123"},       {u"ctva", u"5"},    {u"nfach", u"S"},     {u"ialf", u"S"},
               {u"iccfi", u"0"},        {u"iccde", u"S"},   {u"iccsdm", u" "},    {u"ccit", u"S"},
               {u"iccvpo", u"S"},       {u"vade", u"085"},  {u"iccdf", u"S"},     {u"vfacs", u"120"},
               {u"iccsce", u"S"},       {u"iccaunl", u"0"}, {u"tegc", u"A000"},   {u"facaa", u"2007"},
               {u"facmm", u"03"},       {u"facdd", u"05"},  {u"aeoa", u"2005"},   {u"aeoc", u"2006"},
               {u"reoec", u"00012340"}, {u"cecoes", u"000"}}),
        UnidadConstructiva(
            {{u"cd", u"28"},       {u"cmc", u"079"},    {u"cluc", u"UR"},    {u"pc1", u"0012345"},
             {u"pc2", u"VK4712S"}, {u"cuc", u"0001"},   {u"cpine", u"28"},   {u"np", u"MADRID"},
             {u"cmc2", u"079"},    {u"cmine", u"079"},  {u"nm", u"MADRID"},  {u"nem", u"CENTRO"},
             {u"cv", u"01234"},    {u"tv", u"CL"},      {u"nv", u"MAYOR"},   {u"pnp", u"0012"},
             {u"pl", u"B"},        {u"snp", u"0003"},   {u"sl", u"C"},       {u"km", u"01234"},
             {u"dne", u"JUNTO"},   {u"acons", u"1985"}, {u"ieac", u"E"},     {u"suc", u"0000125"},
             {u"cucm", u"0007"},   {u"lf", u"01250"},   {u"cvpv", u"00120"}, {u"ctv", u"003"},
             {u"zv", u"R1234"},    {u"nfach", u" "},    {u"icclf", u"S"},    {u"ccec", u"A"},
             {u"iccdf", u"S"},     {u"vcccs", u"   "},  {u"iccce", u"0"},    {u"iccunl", u"S"},
             {u"tegc", u"BAJA"},   {u"aeoa", u"2005"},  {u"cereoa", u"012"}}),
        UnidadConstructiva(),
        WithYear(),
    });
    // In the second `exp` the year of `expg` brings its siblings along: the blank `reoa` and
    // office are each written as 0. The year of `expec` comes from `aeoc`, and its reference
    // "00012340" has every zero turned into a blank, the last one included, while the office keeps
    // "000".
    EXPECT_EQ(
        testing::ElementText(xml, u"lsuelocs"),
        u"<lsuelocs><suelocs>" + kBlankSuelos +
            u"<exp/></suelocs><suelocs>"
            u"<suelos><idsucat><rsu><pc1>1234567</pc1><pc2>AB12345</pc2><subp>0001</subp></rsu>"
            u"<locat><cd>28</cd><cmc>079</cmc></locat></idsucat>"
            u"<dfsu><fach><long>012,50</long><tipof>FA</tipof></fach><sup>0000150</sup><fondo>5</fondo></"
            u"dfsu>"
            u"<dvs><fpon><cvpv>00120</cvpv><ctvpv>003</ctvpv><zv>R1234</zv></fpon><zu>U123</zu><ctv>5</ctv>"
            u"<ccvs><nfach>S</nfach><ilf>S</ilf><ifir>N</ifir><ide>S</ide><isdm>N</isdm><iit>S</iit>"
            u"<ivpp>S</ivpp></ccvs><cccsc><vccad>0,85</vccad><iadf>S</iadf><vcccs>1,20</vcccs><icce>S</icce>"
            u"<iccunl>N</iccunl></cccsc></dvs></suelos>"
            u"<exp><texp>A000</texp><fac>2007-03-05</fac><expg><aexpg>2005</aexpg><rexpg>0</rexpg>"
            u"<ero>0</ero></expg><expec><aexpec>2006</aexpec><rexpec>   1234 </rexpec><eoa>000</eoa>"
            u"</expec></exp></suelocs></lsuelocs>");
    // `km` "01234" becomes 012,34, and a blank `vcccs` still gives 0,00 because the filled record
    // has its coefficient block. Its `exp` has no date and no `expec`, since `facaa` and `aeoc`
    // are blank; the office "012" is written as the integer 12.
    EXPECT_EQ(
        testing::ElementText(xml, u"luccs"),
        u"<luccs><uccs>"
        u"<ucs><iducat><ruc><pc1>0012345</pc1><pc2>VK4712S</pc2><cuc>0001</cuc></ruc><cn>UR</cn>"
        u"<locat><cd>28</cd><cmc>079</cmc></locat></iducat>"
        u"<dt><loine><cp>28</cp><cm>079</cm></loine><cmc>079</cmc><np>MADRID</np><nm>MADRID</nm>"
        u"<nem>CENTRO</nem><lourb><dir><cv>01234</cv><tv>CL</tv><nv>MAYOR</nv><pnp>0012</pnp><plp>B</plp>"
        u"<snp>0003</snp><slp>C</slp><km>012,34</km><td>JUNTO</td></dir></lourb></dt>"
        u"<dfuc><ac>1985</ac><iacons>E</iacons><so>0000125</so><lf>012,50</lf></dfuc>"
        u"<dvuc><fpon><cvpv>00120</cvpv><ctvpv>003</ctvpv><zv>R1234</zv></fpon>"
        u"<ccvsuc><nf>N</nf><ilf>S</ilf></ccvsuc><ccvcuc><ccec>A</ccec></ccvcuc>"
        u"<ccvscuc><iccdf>S</iccdf><vcccs>0,00</vcccs><iccsce>N</iccsce><iccunl>S</iccunl></ccvscuc>"
        u"</dvuc></ucs>"
        u"<exp><texp>BAJA</texp><expg><aexpg>2005</aexpg><rexpg>0</rexpg><ero>12</ero></expg></exp>"
        u"</uccs><uccs>" +
            kBlankUcs + u"<exp/></uccs></luccs>");
}

// The movr2 `exp` as the SITUACION FINAL entries build it, whose `expec` year is `aeoec`.
std::u16string SftExp(Values values) {
    using namespace quorix::mapping;
    // The position in this list gives a field its role: type, the three date parts, then year,
    // reference and office of `expg`, and the same three for `expec`. Here the second year is
    // `aeoec`, where the SUELO entries use `aeoc`.
    static const MovementFields kFields{sitf(u"tegc"),  sitf(u"facaa"), sitf(u"facmm"),  sitf(u"facdd"),
                                        sitf(u"aeoa"),  sitf(u"reoa"),  sitf(u"cereoa"), sitf(u"aeoec"),
                                        sitf(u"reoec"), sitf(u"cecoes")};
    // Two nested walks: the outer one goes through the properties and keeps the piece of each, and
    // the inner one starts from that kept piece to find its SITUACION FINAL records.
    static const Step kStep =
        RecordIterator(WalkGroupBienesInmueblesKeepingPiece(),
                       FromRecord(kCurrentBienInmuebleGroupF,
                                  RecordIterator(WalkPieceSituacionesFinales(), MovementExpR(kFields))));
    // Parses the text and runs the step directly on each FINCA group, so only the `exp` is
    // produced and no list has to exist first. The document must outlive the loop, because the
    // group nodes come from its generator.
    FINRETORNO4::FINRETORNO4Document document;
    document.Parse(testing::FExpediente({FincaRecord(), BienInmueble(), testing::SituacionFinal(values)}));
    testing::Frame frame;
    std::string label;
    SlotStore state(kSlotCounts, label);
    for (CTextNode* group : testing::FincaGroups(&document.generator))
        RunStep(kStep, group, state, frame.root);
    return testing::Render(frame);
}

// A SITUACION FINAL record's fields and the `exp` or the failure message they give.
struct SftCase {
    // Used by two tables: `outcome` is the expected XML in the first and the expected message in
    // the second.
    const char* what;
    Values fields;
    std::u16string outcome;
};

TEST(FinretornoSueloUcListsR, TheMovr2BlockOfTheEntries) {
    // A part exists when its leading value does: the date by its year, `expg` and `expec` each by
    // their own. With year "0000" the month 13 and day 99 are never turned into a date, so they do
    // no harm. 0001-01-01 is a valid date but stands for none and is left out. A blank `expg`
    // reference becomes 0, whereas zeros are copied as they are.
    const SftCase cases[] = {
        {"a blank record", {}, u"<exp/>"},
        {"zeros",
         {{u"tegc", u"0000"}, {u"facaa", u"0000"}, {u"aeoa", u"0000"}, {u"aeoec", u"0000"}},
         u"<exp/>"},
        {"a movement type", {{u"tegc", u"A000"}}, u"<exp><texp>A000</texp></exp>"},
        {"a date",
         {{u"facaa", u"2007"}, {u"facmm", u"03"}, {u"facdd", u"05"}},
         u"<exp><fac>2007-03-05</fac></exp>"},
        {"a zero year, whatever month and day",
         {{u"facaa", u"0000"}, {u"facmm", u"13"}, {u"facdd", u"99"}},
         u"<exp/>"},
        {"the date 0001-01-01", {{u"facaa", u"0001"}, {u"facmm", u"01"}, {u"facdd", u"01"}}, u"<exp/>"},
        {"a year with blank reference and office",
         {{u"aeoa", u"2005"}},
         u"<exp><expg><aexpg>2005</aexpg><rexpg>0</rexpg><ero>0</ero></expg></exp>"},
        {"reference and office of zeros are written",
         {{u"aeoa", u"2005"}, {u"reoa", u"00000000"}, {u"cereoa", u"012"}},
         u"<exp><expg><aexpg>2005</aexpg><rexpg>00000000</rexpg><ero>12</ero></expg></exp>"},
        {"the year of expec is aeoec; the zeros of its reference become blanks",
         {{u"aeoec", u"2006"}, {u"reoec", u"00012340"}, {u"cecoes", u"907"}},
         u"<exp><expec><aexpec>2006</aexpec><rexpec>   1234 </rexpec><eoa>907</eoa></expec></exp>"},
        {"a blank reference is written as its blanks",
         {{u"aeoec", u"2006"}},
         u"<exp><expec><aexpec>2006</aexpec><rexpec>             </rexpec><eoa>0</eoa></expec></exp>"},
    };
    for (const SftCase& c : cases) EXPECT_EQ(SftExp(c.fields), c.outcome) << c.what;
}

// Runs `map` and expects a runtime failure with `message`.
template <class Map>
void ExpectFailure(const char* what, Map map, const std::u16string& message) {
    // `map` has to throw a quorix::Exception. An exception of another type is not caught here and
    // fails the running test, and a normal return is recorded on the next line without stopping
    // the rows that follow.
    try {
        map();
        ADD_FAILURE() << what << ": no failure";
    } catch (const quorix::Exception& e) {
        EXPECT_EQ(e.message.value, message) << what;
    }
}

// The messages show at which stage a value fails. Years are read as doubles first, to test for
// zero, so "20A7" fails there; "2.5" passes that and fails only as a year. The date is joined
// before it is checked, which is why a blank month appears as '2007-  -05', while month 13 has the
// right form and fails on its range.
TEST(FinretornoSueloUcListsR, FailuresOfTheMovr2Block) {
    const SftCase cases[] = {
        {"a year that is no number", {{u"aeoa", u"20A7"}}, u"'20A7' could not be parsed as double"},
        {"a date year that is no number", {{u"facaa", u"20A7"}}, u"'20A7' could not be parsed as double"},
        {"a blank month",
         {{u"facaa", u"2007"}, {u"facdd", u"05"}},
         u"'2007-  -05' could not be parsed as dateTime"},
        {"a month out of range",
         {{u"facaa", u"2007"}, {u"facmm", u"13"}, {u"facdd", u"05"}},
         u"month out of range"},
        {"a year that is a number but no year",
         {{u"aeoec", u"2.5"}},
         u"'2.5' could not be parsed as dateTime"},
        {"an office that is no integer",
         {{u"aeoa", u"2005"}, {u"cereoa", u"1A"}},
         u"'1A' could not be parsed as int"},
    };
    for (const SftCase& c : cases)
        ExpectFailure(
            c.what, [&] { SftExp(c.fields); }, c.outcome);
}

// Every row needs its WithYear() property: without it the list would not exist, the bad value
// would never be read and no failure would occur. The rows cover both lists and, in each, an error
// in the content or in the `exp`.
TEST(FinretornoSueloUcListsR, FailuresInTheListsKeepTheExpedienteLabel) {
    const struct {
        const char* what;
        std::vector<std::u16string> records;
        std::u16string message;
    } cases[] = {
        {"a SUELO surface of letters",
         {FincaRecord(), Suelo({{u"sups", u"12A"}}), WithYear()},
         u"'12A' could not be parsed as double"},
        {"a SUELO date out of range",
         {FincaRecord(), Suelo({{u"facaa", u"2007"}, {u"facmm", u"00"}, {u"facdd", u"05"}}), WithYear()},
         u"month out of range"},
        {"an UNIDAD CONSTRUCTIVA code of letters",
         {FincaRecord(), UnidadConstructiva({{u"cpine", u"AB"}}), WithYear()},
         u"'AB' could not be parsed as double"},
        {"an UNIDAD CONSTRUCTIVA year of letters",
         {FincaRecord(), UnidadConstructiva({{u"aeoc", u"X"}}), WithYear()},
         u"'X' could not be parsed as double"},
    };
    // The label is read after the failure, from an object made for this row only. The entry steps
    // are shared with the "F" branch, where a bad surface is reported as "12 - SUELO"; here the
    // FINCA label, stored before the lists, is still in place.
    for (const auto& c : cases) {
        MappingObject mo;
        ExpectFailure(
            c.what, [&] { MapR(c.records, mo); }, c.message);
        EXPECT_EQ(mo.recordLabel, "11 - FINCA") << c.what;
    }
}

}  // namespace
}  // namespace finretorno
