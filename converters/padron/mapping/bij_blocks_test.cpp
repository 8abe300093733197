// The blocks that a property's `bij` holds after `bi`: `inft` (with `dcbl` and `spas`), the property's
// `exp` and the holder list `lsf`, run on a parsed PADRON4 group and compared with the expected XML.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/slot_store.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_tables.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron4_document.h"
#include "converters/padron/settings.h"
#include "platform/dom/document.h"
#include "runtime/values/exception.h"

namespace {

using quorix::text::CTextNode;

// One field value and its place in a record. The text is only a view, which the string literals of
// these tests allow, as they live as long as the program.
struct Placed {
    int32_t column;  // 1-based
    std::u16string_view text;
};
// Gives a record of 1000 blanks with the values laid over it. Columns that are not named stay
// blank, so a case sets just the fields it is about. Being a template, it takes both the braced
// lists of the fixed records and the vectors of the case table.
template <class Values>
std::u16string LineOf(const Values& values) {
    std::u16string line(1000, u' ');
    // Column 388 is index 387. As many characters are replaced as the text has, so the columns
    // behind it keep their places. Where two values overlap, the later one wins. A text that runs
    // past column 1000 would lengthen the line.
    for (const Placed& v : values) line.replace(static_cast<size_t>(v.column - 1), v.text.size(), v.text);
    return line;
}
// A template parameter cannot be deduced from a braced list, so this overload gives Line({...})
// its type. Line({}) also comes here and gives a line of 1000 blanks.
std::u16string Line(std::initializer_list<Placed> values) {
    return LineOf(values);
}
std::u16string Line(const std::vector<Placed>& values) {
    return LineOf(values);
}

// The header and the trailer hold nothing but their record type; they frame the one property as
// they do in a group file.
const std::u16string kHeader = Line({{1, u"01"}});
const std::u16string kTrailer = Line({{1, u"90"}});

// Makes the number of blanks readable in the expected XML: "NC" and 23 blanks fill a street name
// of 25 characters, "NC" and 58 a person's name of 60.
std::string Blanks(size_t n) {
    return std::string(n, ' ');
}

// Brings the text down to bytes for the comparison. A character outside ASCII becomes '?', so the
// expected texts can hold ASCII only.
std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// The element tree as text: two blanks per level, an element with text on one line, an element
// without children as <name/>.
void Render(const platform::dom::Node* node, int level, std::string& out) {
    out.append(static_cast<size_t>(level) * 2, ' ');
    const std::string name = Narrow(node->BaseName());
    const platform::dom::Node* child = node->FirstChild();
    // The first child alone decides the form, which suits a tree whose elements hold either one
    // text or further elements. Attributes and namespaces are not written, so a difference in them
    // does not fail a test.
    if (child == nullptr) {
        out += "<" + name + "/>\n";
    } else if (child->Type() == platform::dom::NodeType::Text) {
        out += "<" + name + ">" + Narrow(node->Text()) + "</" + name + ">\n";
    } else {
        out += "<" + name + ">\n";
        for (; child != nullptr; child = child->NextSibling()) Render(child, level + 1, out);
        out.append(static_cast<size_t>(level) * 2, ' ');
        out += "</" + name + ">\n";
    }
}

// Parses one group work file with a single property and maps the three blocks under a `bij` element,
// as the body spine does: the property group and record in their slots, the record as input node.
class BijBlocks {
  public:
    // Puts together the text of a group file and parses it: header, one marked property, its
    // holders in the given order, trailer, each with its line break. Holder lines carry no marker,
    // so they belong to the property before them. An empty list gives a property without holders.
    explicit BijBlocks(const std::u16string& property, const std::vector<std::u16string>& holders = {}) {
        // The marker stands in front of the record, so the columns given to Line() count from
        // behind its four characters, not from the start of the line.
        std::u16string text = kHeader + u"\r\n@53#" + property + u"\r\n";
        for (const std::u16string& holder : holders) text += holder + u"\r\n";
        text += kTrailer + u"\r\n";
        const CTextNode* root = document_.Parse(text);
        // The path goes by position, not by name, down to the group of the one property; Map()
        // then takes that group's first child as the property's record. The positions follow the
        // nesting of the parsed tree, so a change in that nesting has to be followed here.
        group_ = root->GetChildren()
                     .ChildAt(0)
                     ->GetChildren()
                     .ChildAt(1)
                     ->GetChildren()
                     .ChildAt(1)
                     ->GetChildren()
                     .ChildAt(0);
        // The steps add their elements below this one. Nothing clears it between runs, so a second
        // Map() on the same object would add the three blocks again; each test and each row makes
        // its own object.
        bij_ = dom_.CreateElement(u"bij", padron_settings::kNamespaceUri);
        dom_.AppendChild(bij_);
    }

    // Runs inft, exp and lsf in the order of the `bij` builder and gives the rendered `bij`.
    std::string Map() {
        // The store is given the label of mo_, which is how the steps' label reaches the tests:
        // they read it there after the run to see which record the mapping was at.
        quorix::mapping::SlotStore state(padron::kSlotCounts, mo_.recordLabel);
        CTextNode* record = group_->GetChildren().ChildAt(0);
        state.CurrentRecord(padron::kCurrentPropertyGroup) = group_;
        state.CurrentRecord(padron::kCurrentProperty) = record;
        // Each step appends to bij_, so the order of the calls is the order of the elements in the
        // expected XML. It also decides the label: lsf comes last and leaves "54 - TITULAR", even
        // for a property without holders.
        for (const quorix::mapping::Step* step : {&padron::Inft(), &padron::Exp(), &padron::Lsf()})
            quorix::mapping::RunStep(*step, record, state, bij_);
        std::string out;
        Render(bij_, 0, out);
        return out;
    }

    // The first element on `path` below `bij` (names joined by "/"), or nullptr when there is none.
    const platform::dom::Node* Find(std::string_view path) const {
        // Each turn takes one name from the front of the path and goes down to the first child
        // element of that name. A repeated element such as `sft` is therefore found in its first
        // occurrence only; the holder rows map a single holder line, so they have just one. An
        // empty path gives `bij` itself.
        const platform::dom::Node* node = bij_;
        while (!path.empty() && node != nullptr) {
            const size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            const platform::dom::Node* child = node->FirstChild();
            while (child != nullptr &&
                   (child->Type() != platform::dom::NodeType::Element || Narrow(child->BaseName()) != name))
                child = child->NextSibling();
            // A name that is not found makes node null, which ends the loop even if names are
            // left. A row that expects an element to be absent relies on that result.
            node = child;
        }
        return node;
    }

    // A member and not a local of Map(), so that the label can be set before the mapping and is
    // still there after one that threw. It is public because the tests do both.
    padron::MappingObject mo_;

  private:
    // The document and the DOM are members because group_ and bij_ are plain pointers to nodes of
    // theirs, and Map() and Find() use these long after the constructor has returned.
    PADRON4::PADRON4Document document_;
    CTextNode* group_ = nullptr;
    platform::dom::Document dom_;
    platform::dom::Node* bij_ = nullptr;
};

// A property with every block of inft, exp and lsf populated, and two holders: one rich, one blank
// but for its co-owner name.
TEST(BijBlocks, RichPropertyWithHolders) {
    // The expected text shows what becomes of each value. ivb 000001234567 gets a comma before its
    // last two digits and gives 0000012345,67. per 05 is written as the number 5, while cmc 001
    // keeps its zeros. ert and snp (1) hold only zeros and give no element. cvp (1) and pnp (1)
    // keep their zeros, as 00123 and 0012.
    const std::u16string property = Line({
        {388, u"000001234567"},  // ivb
        {400, u"V"},             // cpvb
        {401, u"2008"},          // eeibi
        {405, u"000000010050"},  // vceei
        {417, u"0000"},          // ert
        {421, u"2010"},          // erp
        {425, u"05"},            // per
        {427, u"PR"},            // cder
        {429, u"0003"},          // ntit
        {433, u"1"},             // tt
        {434, u"0A"},            // ct
        {454, u"12345678Z"},     // nif
        {463, u"GARCIA LOPEZ JUAN"},
        {523, u"00000001"},    // cii
        {531, u"08"},          // cprov
        {533, u"BARCELONA"},   // npro
        {558, u"001"},         // cmc
        {561, u"019"},         // cmine
        {564, u"SANT CUGAT"},  // nmun
        {634, u"00123"},       // cvp (1)
        {639, u"CL"},          // tv
        {669, u"0012"},        // pnp (1)
        {673, u"A"},           // pl (1)
        {674, u"0000"},        // snp (1)
        {679, u"01250"},       // km (1)
        {690, u"2"},           // plan
        {696, u"PISO ALTO"},   // dne (1)
        {721, u"28001"},       // cpos (1)
        {740, u"ANA"},         // nom (1)
        {800, u"CONT"},        // cac
        {804, u"A001"},        // tex
        {808, u"20080318"},    // faa, fam, fad
        {816, u"2007"},        // eexp
        {830, u"905"},         // ero
        {833, u"2008"},        // eeo
        {837, u"AB0012000C"},  // reo
    });
    // pct 05050 gives 050,50 and ero 095 gives 95. In rejec each zero turns into a blank, the last
    // one included: 0000000001230 gives nine blanks, 123 and one blank, and that last blank stays.
    // cpos is left blank while ac is filled, so `pos` is written with the default 00000 for `dp`.
    const std::u16string holder = Line({
        {1, u"54"},
        {53, u"CA"},         // cder
        {55, u"05050"},      // pct
        {60, u"00000000T"},  // nif
        {69, u"MARTINEZ PEREZ ANA"},
        {129, u"00000123"},       // cii
        {137, u"28"},             // cp
        {139, u"MADRID"},         // np
        {164, u"079"},            // cmc
        {167, u"079"},            // cmi
        {170, u"MADRID"},         // nm
        {245, u"AV"},             // tvp
        {250, u"DE LA PAZ"},      // nvp
        {275, u"0010"},           // pnp
        {280, u"0012"},           // snp
        {284, u"B"},              // sl
        {285, u"12345"},          // km
        {294, u"1"},              // es
        {296, u"001"},            // pt
        {299, u"A"},              // pu
        {332, u"00012"},          // ac
        {337, u"B12345678"},      // nifcb
        {346, u"COMUNIDAD X"},    // nomcb
        {406, u"0000"},           // texp
        {410, u"20080315"},       // faja, fajm, fajd
        {418, u"2007"},           // eeja
        {432, u"095"},            // ero
        {435, u"2008"},           // eejec
        {439, u"0000000001230"},  // rejec
        {455, u"2009"},           // epc
    });
    // The name alone gives no `idcbf`: the second `sft` below has none. The case table shows the
    // same for nifcb without a name, so the group needs both fields.
    const std::u16string blankHolder = Line({{1, u"54"}, {346, u"SOLO NOMBRE"}});

    BijBlocks blocks(property, {holder, blankHolder});
    // Pins the order and the nesting of the elements as well as their values, in the layout that
    // Render() writes. The property leaves its street name blank, and so does the second holder
    // with its own name; both come out as "NC" padded with blanks to the width of the field, not
    // as a missing element.
    const std::string expected = R"(<bij>
  <inft>
    <dcbl>
      <vb>0000012345,67</vb>
      <cvb>V</cvb>
      <evcr>2008</evcr>
      <vcr>0000000100,50</vcr>
      <erp>2010</erp>
      <per>5</per>
    </dcbl>
    <spas>
      <drsp>
        <dr>PR</dr>
        <nt>3</nt>
        <tt>1</tt>
        <ct>0A</ct>
      </drsp>
      <idps>
        <nif>12345678Z</nif>
        <cii>00000001</cii>
        <nom>GARCIA LOPEZ JUAN</nom>
      </idps>
      <df>
        <loine>
          <cp>08</cp>
          <cm>019</cm>
        </loine>
        <cmc>001</cmc>
        <np>BARCELONA</np>
        <nm>SANT CUGAT</nm>
        <dir>
          <cv>00123</cv>
          <tv>CL</tv>
          <nv>NC)" + Blanks(23) + R"(</nv>
          <pnp>0012</pnp>
          <plp>A</plp>
          <km>012,50</km>
          <td>PISO ALTO</td>
        </dir>
        <loint>
          <pt>2</pt>
        </loint>
        <pos>
          <dp>28001</dp>
        </pos>
      </df>
      <cony>
        <nom>ANA</nom>
      </cony>
    </spas>
  </inft>
  <exp>
    <cfpa>CONT</cfpa>
    <texp>A001</texp>
    <fac>2008-03-18</fac>
    <expg>
      <aexpg>2007</aexpg>
      <rexpg>0</rexpg>
      <ero>905</ero>
    </expg>
    <expec>
      <aexpec>2008</aexpec>
      <rexpec>AB  12   C</rexpec>
      <eoa>0</eoa>
    </expec>
  </exp>
  <lsf>
    <sft>
      <tit>
        <der>
          <cdr>CA</cdr>
          <pct>050,50</pct>
        </der>
        <idps>
          <nif>00000000T</nif>
          <cii>00000123</cii>
          <nom>MARTINEZ PEREZ ANA</nom>
        </idps>
        <df>
          <loine>
            <cp>28</cp>
            <cm>079</cm>
          </loine>
          <cmc>079</cmc>
          <np>MADRID</np>
          <nm>MADRID</nm>
          <dir>
            <tv>AV</tv>
            <nv>DE LA PAZ</nv>
            <pnp>0010</pnp>
            <snp>0012</snp>
            <slp>B</slp>
            <km>123,45</km>
          </dir>
          <loint>
            <es>1</es>
            <pt>001</pt>
            <pu>A</pu>
          </loint>
          <pos>
            <dp>00000</dp>
            <ac>00012</ac>
          </pos>
        </df>
        <idcbf>
          <nifcb>B12345678</nifcb>
          <nomcb>COMUNIDAD X</nomcb>
        </idcbf>
      </tit>
      <exp>
        <fac>2008-03-15</fac>
        <expg>
          <aexpg>2007</aexpg>
          <rexpg>0</rexpg>
          <ero>95</ero>
        </expg>
        <expec>
          <aexpec>2008</aexpec>
          <rexpec>         123 </rexpec>
          <eoa>0</eoa>
        </expec>
        <eep>2009</eep>
      </exp>
    </sft>
    <sft>
      <tit>
        <der>
          <cdr>  </cdr>
          <pct>000,00</pct>
        </der>
        <idps>
          <nom>NC)" + Blanks(58) +
                                 R"(</nom>
        </idps>
        <df/>
      </tit>
      <exp>
        <eep>0000</eep>
      </exp>
    </sft>
  </lsf>
</bij>
)";
    EXPECT_EQ(blocks.Map(), expected);
    EXPECT_STREQ(blocks.mo_.recordLabel.c_str(), "54 - TITULAR");
}

// A property whose block fields are blank: `dcbl` hangs on `ivb` alone, `cony` on `nom (1)` alone, and
// every always-present group stays, empty where nothing fills it; no holder still gives `lsf` and the
// holders' label.
TEST(BijBlocks, BlankPropertyWithoutHolders) {
    // ero holds ABC, which would fail if it were read as a number. That the mapping ends without
    // an exception shows that the field is left alone once eexp has ruled out its group.
    const std::u16string property = Line({
        {388, u"000000000000"},  // ivb of zeros: no dcbl, whatever follows
        {401, u"2008"},          // eeibi
        {405, u"000000010050"},  // vceei
        {425, u"05"},            // per
        {731, u"12345678Z"},     // nifc without nom (1): no cony
        {808, u"0000"},          // faa of zeros: no fac
        {816, u"0000"},          // eexp of zeros: no expg, rexp and ero not read
        {830, u"ABC"},           // ero
    });
    BijBlocks blocks(property);
    // Blank fields come out in three ways here: `dr` keeps its two blanks, `nt` and `tt` fall back
    // to 0, and `nom` becomes "NC" padded to 60 characters. Fields that are written only when
    // filled, such as `ct` and `nif`, leave no trace.
    const std::string expected = R"(<bij>
  <inft>
    <spas>
      <drsp>
        <dr>  </dr>
        <nt>0</nt>
        <tt>0</tt>
      </drsp>
      <idps>
        <nom>NC)" + Blanks(58) + R"(</nom>
      </idps>
      <df/>
    </spas>
  </inft>
  <exp/>
  <lsf/>
</bij>
)";
    EXPECT_EQ(blocks.Map(), expected);
    EXPECT_STREQ(blocks.mo_.recordLabel.c_str(), "54 - TITULAR");
}

// Lines that end before these blocks' fields give empty fields: the writers without a blank test
// write empty elements, the readers with a default their default, and nothing fails.
TEST(BijBlocks, LinesEndingBeforeTheFields) {
    // Both records are two characters long, just the record type. A field behind the end of its
    // line is an empty text, which is not the same as a blank field: `dr` is an empty element
    // here, but holds two blanks for the blank property above.
    BijBlocks blocks(u"53", {u"54"});
    // The defaults do not depend on how a field is missing: `pct` is 000,00, `eep` is 0000 and
    // `nom` is padded to 60 characters, just as for the blank holder of the first test.
    const std::string expected = R"(<bij>
  <inft>
    <spas>
      <drsp>
        <dr/>
        <nt>0</nt>
        <tt>0</tt>
      </drsp>
      <idps>
        <nom>NC)" + Blanks(58) + R"(</nom>
      </idps>
      <df/>
    </spas>
  </inft>
  <exp/>
  <lsf>
    <sft>
      <tit>
        <der>
          <cdr/>
          <pct>000,00</pct>
        </der>
        <idps>
          <nom>NC)" + Blanks(58) +
                                 R"(</nom>
        </idps>
        <df/>
      </tit>
      <exp>
        <eep>0000</eep>
      </exp>
    </sft>
  </lsf>
</bij>
)";
    EXPECT_EQ(blocks.Map(), expected);
}

// One element per case, looked up by its path below `bij`: which blank test, default and variant
// each reader of these blocks uses. Holder cases map one TITULAR line (record type "54" unless the
// case writes column 1) after a blank property.
TEST(BijBlocks, EachReaderKeepsItsTestAndDefault) {
    // One row sets a few fields in one of the two records and looks at one element of the result.
    // expected is optional because a missing element and an element with an empty text are
    // different outcomes, which a plain string could not tell apart.
    struct Case {
        const char* what;
        bool inHolder;
        std::vector<Placed> values;
        std::string_view path;
        std::optional<std::string> expected;  // nullopt: no such element
    };
    const std::optional<std::string> kAbsent;
    // Many rows fill a second field only to open the group that holds the tested one: ivb
    // 000000000001 opens `dcbl`, tv CL opens `dir`, eexp 2007 opens `expg`. Other rows leave the
    // opening field blank or zero and put a bad value such as 1A behind it, to show that it is not
    // read. Short numbers are cut from the left and not aligned: pct 12 gives "12,", because the
    // comma follows the first three characters and no decimals are left. For ct, a mix of zeros
    // and blanks counts as empty.
    const Case cases[] = {
        // dcbl hangs on ivb alone; its leaves follow their own tests.
        {"blank ivb: no dcbl whatever follows",
         false,
         {{400, u"V"}, {401, u"2008"}, {405, u"000000010050"}, {425, u"05"}},
         "inft/dcbl",
         kAbsent},
        {"ivb ending after ten characters", false, {{388, u"0000012345"}}, "inft/dcbl/vb", "0000012345,"},
        {"vceei of zeros: no vcr",
         false,
         {{388, u"000000000001"}, {405, u"000000000000"}},
         "inft/dcbl/vcr",
         kAbsent},
        {"eeibi 0008 keeps four digits",
         false,
         {{388, u"000000000001"}, {401, u"0008"}},
         "inft/dcbl/evcr",
         "0008"},
        {"ert of zeros: no ert", false, {{388, u"000000000001"}, {417, u"0000"}}, "inft/dcbl/ert", kAbsent},
        {"per 00: no per", false, {{388, u"000000000001"}, {425, u"00"}}, "inft/dcbl/per", kAbsent},
        {"cpvb 0: no cvb", false, {{388, u"000000000001"}, {400, u"0"}}, "inft/dcbl/cvb", kAbsent},
        // spas
        {"ct of zeros and blanks: no ct", false, {{434, u"0 00"}}, "inft/spas/drsp/ct", kAbsent},
        {"ntit read as an integer", false, {{429, u"0120"}}, "inft/spas/drsp/nt", "120"},
        {"cii of zeros: no cii", false, {{523, u"00000000"}}, "inft/spas/idps/cii", kAbsent},
        {"nif of zeros: no nif", false, {{454, u"000000000"}}, "inft/spas/idps/nif", kAbsent},
        {"nom (1) of zeros: no cony whatever nifc holds",
         false,
         {{731, u"12345678Z"}, {740, u"000"}},
         "inft/spas/cony",
         kAbsent},
        {"cony nif from nifc",
         false,
         {{731, u"12345678Z"}, {740, u"ANA"}},
         "inft/spas/cony/nif",
         "12345678Z"},
        // df of spas
        {"cprov 00: no loine", false, {{531, u"00"}, {561, u"019"}}, "inft/spas/df/loine", kAbsent},
        {"blank cmine: no loine", false, {{531, u"08"}}, "inft/spas/df/loine", kAbsent},
        {"cmine of zeros: no loine", false, {{531, u"08"}, {561, u"000"}}, "inft/spas/df/loine", kAbsent},
        {"cmc keeps its zeros", false, {{558, u"001"}}, "inft/spas/df/cmc", "001"},
        {"nem 2 gives nem", false, {{604, u"ENTIDAD"}}, "inft/spas/df/nem", "ENTIDAD"},
        {"km (1) shorter than its field", false, {{639, u"CL"}, {679, u"12"}}, "inft/spas/df/dir/km", "12,"},
        {"km (1) of zeros: no km", false, {{639, u"CL"}, {679, u"00000"}}, "inft/spas/df/dir/km", kAbsent},
        {"blank tv: no dir, cvp (1) not read",
         false,
         {{634, u"1A"}, {644, u"CALLE"}},
         "inft/spas/df/dir",
         kAbsent},
        {"tv of zeros: no dir", false, {{639, u"00"}, {644, u"CALLE"}}, "inft/spas/df/dir", kAbsent},
        {"snp (1) and sl (1)",
         false,
         {{639, u"CL"}, {674, u"0012"}, {678, u"B"}},
         "inft/spas/df/dir/slp",
         "B"},
        {"pu (1) alone gives loint", false, {{693, u"B"}}, "inft/spas/df/loint/pu", "B"},
        {"bq (1) and es (1) of zeros: no loint",
         false,
         {{684, u"0000"}, {688, u"00"}},
         "inft/spas/df/loint",
         kAbsent},
        {"cpos (1) and acorr of zeros: no pos",
         false,
         {{721, u"00000"}, {726, u"00000"}},
         "inft/spas/df/pos",
         kAbsent},
        {"blank cpos (1) with acorr: dp 00000", false, {{726, u"00123"}}, "inft/spas/df/pos/dp", "00000"},
        {"blank cpos (1) with acorr: ac", false, {{726, u"00123"}}, "inft/spas/df/pos/ac", "00123"},
        {"cpos (1) 00000 with acorr: pos",
         false,
         {{721, u"00000"}, {726, u"1"}},
         "inft/spas/df/pos/dp",
         "00000"},
        {"cpos (1) with blank acorr: no ac", false, {{721, u"28001"}}, "inft/spas/df/pos/ac", kAbsent},
        // exp of the property
        {"faa 0001 with 01 01: no fac", false, {{808, u"00010101"}}, "exp/fac", kAbsent},
        {"blank faa: no fac", false, {{812, u"0318"}}, "exp/fac", kAbsent},
        {"cac of zeros: no cfpa", false, {{800, u"0000"}}, "exp/cfpa", kAbsent},
        {"ero 007 written as 7", false, {{816, u"2007"}, {830, u"007"}}, "exp/expg/ero", "7"},
        {"blank ero written as 0", false, {{816, u"2007"}}, "exp/expg/ero", "0"},
        {"rexp kept with its zeros",
         false,
         {{816, u"2007"}, {822, u"00001234"}},
         "exp/expg/rexpg",
         "00001234"},
        {"blank eexp: no expg", false, {{822, u"00001234"}}, "exp/expg", kAbsent},
        {"reo of thirteen blanks kept", false, {{833, u"2008"}}, "exp/expec/rexpec", std::string(13, ' ')},
        {"eoe written unchanged", false, {{833, u"2008"}, {850, u"007"}}, "exp/expec/eoa", "007"},
        {"eeo of zeros: no expec", false, {{833, u"0000"}, {837, u"AB"}}, "exp/expec", kAbsent},
        // holder records
        {"a holder line of another record type is mapped",
         true,
         {{1, u"99"}},
         "lsf/sft/tit/der/pct",
         "000,00"},
        {"pct 10000", true, {{55, u"10000"}}, "lsf/sft/tit/der/pct", "100,00"},
        {"pct of zeros", true, {{55, u"00000"}}, "lsf/sft/tit/der/pct", "000,00"},
        {"pct shorter than its field", true, {{55, u"12"}}, "lsf/sft/tit/der/pct", "12,"},
        {"holder nif of zeros: no nif", true, {{60, u"000000000"}}, "lsf/sft/tit/idps/nif", kAbsent},
        {"holder cii of zeros: no cii", true, {{129, u"00000000"}}, "lsf/sft/tit/idps/cii", kAbsent},
        {"nifcb without nomcb: no idcbf", true, {{337, u"B12345678"}}, "lsf/sft/tit/idcbf", kAbsent},
        {"nomcb of zeros: no idcbf",
         true,
         {{337, u"B12345678"}, {346, u"0000"}},
         "lsf/sft/tit/idcbf",
         kAbsent},
        {"holder cp 00: no loine", true, {{137, u"00"}, {167, u"079"}}, "lsf/sft/tit/df/loine", kAbsent},
        {"holder blank cmi: no loine", true, {{137, u"28"}}, "lsf/sft/tit/df/loine", kAbsent},
        {"holder cmc of zeros: no cmc", true, {{164, u"000"}}, "lsf/sft/tit/df/cmc", kAbsent},
        {"holder nem", true, {{210, u"ENTIDAD"}}, "lsf/sft/tit/df/nem", "ENTIDAD"},
        {"holder blank tvp: no dir, cvp not read",
         true,
         {{240, u"1A"}, {250, u"CALLE"}},
         "lsf/sft/tit/df/dir",
         kAbsent},
        {"holder cvp", true, {{240, u"00034"}, {245, u"CL"}}, "lsf/sft/tit/df/dir/cv", "00034"},
        {"holder blank nvp", true, {{245, u"CL"}}, "lsf/sft/tit/df/dir/nv", "NC" + Blanks(23)},
        {"holder km of zeros: no km",
         true,
         {{245, u"CL"}, {285, u"00000"}},
         "lsf/sft/tit/df/dir/km",
         kAbsent},
        {"holder pl and dne",
         true,
         {{245, u"CL"}, {279, u"A"}, {302, u"ESC 1"}},
         "lsf/sft/tit/df/dir/td",
         "ESC 1"},
        {"holder pt alone gives loint", true, {{296, u"001"}}, "lsf/sft/tit/df/loint/pt", "001"},
        {"holder bq", true, {{290, u"B1"}}, "lsf/sft/tit/df/loint/bq", "B1"},
        {"holder blank cpos and ac of zeros: no pos", true, {{332, u"00000"}}, "lsf/sft/tit/df/pos", kAbsent},
        {"holder cpos with blank ac: dp", true, {{327, u"28001"}}, "lsf/sft/tit/df/pos/dp", "28001"},
        {"holder cpos with blank ac: no ac", true, {{327, u"28001"}}, "lsf/sft/tit/df/pos/ac", kAbsent},
        {"holder faja of zeros: no fac", true, {{410, u"00000315"}}, "lsf/sft/exp/fac", kAbsent},
        {"holder eeja of zeros: no expg", true, {{418, u"0000"}, {432, u"ABC"}}, "lsf/sft/exp/expg", kAbsent},
        {"holder rej", true, {{418, u"2007"}, {424, u"12"}}, "lsf/sft/exp/expg/rexpg", "12"},
        {"holder blank ero written as 0", true, {{418, u"2007"}}, "lsf/sft/exp/expg/ero", "0"},
        {"holder cec", true, {{435, u"2008"}, {452, u"1"}}, "lsf/sft/exp/expec/eoa", "1"},
        {"holder epc 0008 keeps four digits", true, {{455, u"0008"}}, "lsf/sft/exp/eep", "0008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type comes first, so a row that writes column 1 itself overrides it, as later values
        // win in LineOf(); the row with type 99 depends on this.
        std::vector<Placed> holderValues{{1, u"54"}};
        if (c.inHolder) holderValues.insert(holderValues.end(), c.values.begin(), c.values.end());
        // Only one of the two records carries the row's values. In a holder row the property line
        // is all blank, without even its record type; the marker that the constructor puts in
        // front is what makes it the property. In a property row the holder has its type and
        // nothing else.
        const std::u16string property = c.inHolder ? Line({}) : Line(c.values);
        BijBlocks blocks(property, {Line(holderValues)});
        // The rendered text is not used; the run is needed for the tree that Find() searches.
        blocks.Map();
        const platform::dom::Node* node = blocks.Find(c.path);
        if (!c.expected) {
            EXPECT_EQ(node, nullptr) << c.path;
        } else if (node == nullptr) {
            // Tested before the text is read: a missing element would otherwise be used as a null
            // pointer and end the whole program instead of failing one row.
            ADD_FAILURE() << "no " << c.path;
        } else {
            EXPECT_EQ(Narrow(node->Text()), *c.expected) << c.path;
        }
    }
}

// A bad value fails the mapping with the conversion's exception (a parse failure, or a date part out
// of range), under the label of the record whose walk was under way.
TEST(BijBlocks, BadValuesFailWithTheConversionsException) {
    struct Case {
        const char* what;
        bool inHolder;
        // The value that must make the mapping fail.
        Placed bad;
        // A second value in the same record. It opens the group in which the bad field is read, as
        // eeja 2007 does for ero and tv CL for cvp, or completes a date; where neither is needed
        // it is just the record type.
        Placed context;
        // The whole message is compared, so it also pins the type a field is converted to: cii
        // fails as a double, ntit as a long, ero as an int and a year as a dateTime.
        std::u16string_view message;
        const char* label;
    };
    // The message shows how far a value got. A holder's date with a blank month is put together
    // first and fails as '2008-  -15'. A property's year 20X8 fails earlier, as a double, before a
    // date is built. Month 13 and day 32 are proper numbers, so they fail on their range with a
    // message that does not quote the value.
    const Case cases[] = {
        {"holder cii with a letter",
         true,
         {129, u"12A45678"},
         {1, u"54"},
         u"'12A45678' could not be parsed as double",
         "54 - TITULAR"},
        {"holder ero inside expg",
         true,
         {432, u"9X5"},
         {418, u"2007"},
         u"'9X5' could not be parsed as int",
         "54 - TITULAR"},
        {"holder year without month",
         true,
         {410, u"2008  15"},
         {1, u"54"},
         u"'2008-  -15' could not be parsed as dateTime",
         "54 - TITULAR"},
        {"property tt",
         false,
         {433, u"X"},
         {1, u"53"},
         u"'X' could not be parsed as long",
         "53 - BIEN INMUEBLE"},
        {"property year of two digits",
         false,
         {401, u"08"},
         {388, u"000000000001"},
         u"'08' could not be parsed as dateTime",
         "53 - BIEN INMUEBLE"},
        {"property cvp inside dir",
         false,
         {634, u"1A"},
         {639, u"CL"},
         u"'1A' could not be parsed as double",
         "53 - BIEN INMUEBLE"},
        {"property cmc",
         false,
         {558, u"0A1"},
         {1, u"53"},
         u"'0A1' could not be parsed as double",
         "53 - BIEN INMUEBLE"},
        {"property cmine beside a cprov",
         false,
         {561, u"X19"},
         {531, u"08"},
         u"'X19' could not be parsed as double",
         "53 - BIEN INMUEBLE"},
        {"property acorr in the pos chain",
         false,
         {726, u"1-2"},
         {721, u"28001"},
         u"'1-2' could not be parsed as double",
         "53 - BIEN INMUEBLE"},
        {"property ntit",
         false,
         {429, u"12X4"},
         {1, u"53"},
         u"'12X4' could not be parsed as long",
         "53 - BIEN INMUEBLE"},
        {"property faa read as a number",
         false,
         {808, u"20X8"},
         {812, u"0318"},
         u"'20X8' could not be parsed as double",
         "53 - BIEN INMUEBLE"},
        {"property fac month",
         false,
         {808, u"2008"},
         {812, u"1318"},
         u"month out of range",
         "53 - BIEN INMUEBLE"},
        {"holder cmc",
         true,
         {164, u"0A1"},
         {1, u"54"},
         u"'0A1' could not be parsed as double",
         "54 - TITULAR"},
        {"holder cvp inside dir",
         true,
         {240, u"1A"},
         {245, u"CL"},
         u"'1A' could not be parsed as double",
         "54 - TITULAR"},
        {"holder ac in the pos chain",
         true,
         {332, u"A"},
         {1, u"54"},
         u"'A' could not be parsed as double",
         "54 - TITULAR"},
        {"holder fac day", true, {416, u"32"}, {410, u"200803"}, u"day out of range", "54 - TITULAR"},
        {"holder epc",
         true,
         {455, u"20X9"},
         {1, u"54"},
         u"'20X9' could not be parsed as dateTime",
         "54 - TITULAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The columns of the two values do not overlap in any row, so their order does not matter.
        const std::u16string property = c.inHolder ? Line({}) : Line({c.bad, c.context});
        // A property row still gets a holder line, a blank one. The failure has to come before
        // that holder is reached, or the label would no longer be the property's.
        const std::vector<std::u16string> holders = {c.inHolder ? Line({c.bad, c.context}) : Line({})};
        BijBlocks blocks(property, holders);
        blocks.mo_.recordLabel = "53 - BIEN INMUEBLE";  // set by the property walk before these blocks
        try {
            blocks.Map();
            // Reached only if the mapping goes through, which would mean that the reader no longer
            // checks the field.
            ADD_FAILURE() << "no exception";
        } catch (const quorix::Exception& e) {
            EXPECT_EQ(quorix::Exception::GetMessage(e).value, c.message);
        }
        // Compared after the exception has left Map(). For a holder row this shows that the label
        // moved on from the property's, set above, before the bad value was read.
        EXPECT_STREQ(blocks.mo_.recordLabel.c_str(), c.label);
    }
}

}  // namespace
