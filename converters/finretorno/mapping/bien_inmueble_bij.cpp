// `bij`, the entry of a BIEN INMUEBLE record: the property `bi` with its identification, its location
// head and the blocks behind it, then the tax data, the movement and the property's lists, which read
// its piece from the branch's slot. The additional identification `idad` exists only for a property
// number that is not zero, its registry data `nfr` only for a province or a finca number.

#include "converters/common/mapping/fields/filled_field_reader.h"
#include "converters/common/mapping/records/existence_pair.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Step Bij(const BijForm& form) {
    return ElementBuilder(out(u"bij"), {
        ElementBuilder(out(u"bi"), {
            ElementBuilder(out(u"idcat"), {
                TextFieldReader(out(u"cn"), bien(u"cn"), u"NC"),
                ElementBuilder(out(u"rc"), {
                    TextFieldReader(out(u"pc1"), bien(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), bien(u"pc2"), PaddedNC(7)),
                    LeafWriter(out(u"car"), bien(u"car")),
                    LeafWriter(out(u"cc1"), bien(u"cc1")),
                    LeafWriter(out(u"cc2"), bien(u"cc2")),
                }),
                ElementBuilder(out(u"locat"), {
                    LeafWriter(out(u"cd"), bien(u"cd")),
                    LeafWriter(out(u"cmc"), bien(u"cmc")),
                }),
            }),
            Guard(Not(Zero(bien(u"nfbi"))), ElementBuilder(out(u"idad"), {
                LeafWriter(out(u"nfbi"), bien(u"nfbi")),
                TextFieldReader(out(u"iia"), bien(u"idayun")),
                Guard(Not(All({TextBlank(bien(u"cp")), TextBlank(bien(u"nfinc (1)"))})), ElementBuilder(out(u"nfr"), {
                    ElementBuilder(out(u"rp"), {
                        LeafWriter(out(u"cp"), bien(u"cp")),
                        TrimFieldReader(out(u"crp"), bien(u"crp"), PaddedNC(5)),
                    }),
                    TrimFieldReader(out(u"sc"), bien(u"secc"), u"NC"),
                    FilledFieldReader(out(u"fr"), bien(u"nfinc (1)"), u"000000", FillSide::kLeft),
                    TextFieldReader(out(u"sfr"), bien(u"nsubf")),
                })),
            })),
            ElementBuilder(out(u"dt"), {
                ElementBuilder(out(u"loine"), {
                    LeafWriter(out(u"cp"), bien(u"cpine")),
                    LeafWriter(out(u"cm"), bien(u"cmine")),
                }),
                LeafWriter(out(u"cmc"), bien(u"cmc2")),
                TextFieldReader(out(u"np"), bien(u"np"), PaddedNC(25)),
                TextFieldReader(out(u"nm"), bien(u"nm"), PaddedNC(40)),
                TextFieldReader(out(u"nem"), bien(u"nem")),
                Call(MapLocsF()),
            }),
            Guard(Has(bien(u"vcat")), Call(MapDebiF())),
            Call(form.rep),
        }),
        Guard(Has(bien(u"vcibi")), Call(MapInftF())),
        Call(MapExpBijF()),
        FromRecord(form.piece, Sequence({
            Call(form.lsf),
            ExistencePair(form.lcbiExists, Call(form.hasLcbi), Call(form.mapLcbi)),
        })),
    });
}
// clang-format on

const Step& MapBijF() {
    static const Step step = [] {
        return Bij({kCurrentBienInmuebleGroupF, MapRepF(), MapLsfF(), kLcbiFExists, HasLcbiF(), MapLcbiF()});
    }();
    return step;
}

}  // namespace finretorno
