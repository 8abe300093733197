// `fincacs` of a FINCA record: `fincas` with the identification `idfcat` and the location `dt`, whose
// `locs` holds the urban form `lous` when a street is given and the rustic form `lors` otherwise.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

// The entries are matched by position, and each is a `fin` field, so a swapped pair would still
// compile. The first three, `cvp`, `tv` and `nvp`, are also the ones that `NoStreet` tests.
const DirFields kStreet{fin(u"cvp"), fin(u"tv"), fin(u"nvp"), fin(u"pnp"), fin(u"pl"),
                        fin(u"snp"), fin(u"sl"), fin(u"km"),  fin(u"dne")};

// Shared by the urban and the rustic form: both read the same six fields, and only the `LorusForm`
// passed to `Lorus` differs.
const LorusFields kRural{fin(u"cmoa"), fin(u"czc"), fin(u"cpol"), fin(u"cpar"), fin(u"npar"), fin(u"cpara")};

// No street code, type or name: the rustic form.
Cond NoStreet() {
    // All three must be empty: a `nvp` of "MAYOR" alone selects `lous`, while a record with only
    // `km` filled still gets `lors`, where `kStreet` is not written.
    return All({Zero(fin(u"cvp")), TextBlank(fin(u"tv")), TextBlank(fin(u"nvp"))});
}

}  // namespace

// clang-format off
const Step& Fincacs() {
    // Built on the first call and kept, so the "F" and "R" branches run the same tree and give
    // equal output for equal records.
    static const Step step = [] {
        // Children are listed in output order. `cn` appears only when `bice` equals "BI". The two
        // `NoStreet` guards are opposites, so `locs` gets exactly one form; change them together.
        // `Dff` is reached only if the record has `ssr`, whatever its other surface or centroid
        // fields hold.
        return ElementBuilder(out(u"fincacs"), {
            ElementBuilder(out(u"fincas"), {
                ElementBuilder(out(u"idfcat"), {
                    Guard(Equals(fin(u"bice"), u"BI"), LeafWriter(out(u"cn"), fin(u"bice"))),
                    ElementBuilder(out(u"pc"), {
                        TextFieldReader(out(u"pc1"), fin(u"pcat1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), fin(u"pcat2"), PaddedNC(7)),
                    }),
                    ElementBuilder(out(u"locat"), {
                        LeafWriter(out(u"cd"), fin(u"cd")),
                        LeafWriter(out(u"cmc"), fin(u"cm")),
                    }),
                }),
                ElementBuilder(out(u"dt"), {
                    ElementBuilder(out(u"loine"), {
                        LeafWriter(out(u"cp"), fin(u"cpine")),
                        LeafWriter(out(u"cm"), fin(u"cmine")),
                    }),
                    LeafWriter(out(u"cmc"), fin(u"cmc")),
                    TextFieldReader(out(u"np"), fin(u"np"), PaddedNC(25)),
                    TextFieldReader(out(u"nm"), fin(u"nm"), PaddedNC(40)),
                    TextFieldReader(out(u"nem"), fin(u"nem")),
                    ElementBuilder(out(u"locs"), {
                        Guard(Not(NoStreet()), ElementBuilder(out(u"lous"), {
                            ElementBuilder(out(u"lourb"), {
                                Dir(kStreet, StreetCode::kAsItStands),
                                TextFieldReader(out(u"bl"), fin(u"bq")),
                                NumericFieldReader(out(u"dp"), fin(u"cp")),
                                TextFieldReader(out(u"dm"), fin(u"dm")),
                            }),
                            Lorus(kRural, LorusForm::kUrban),
                        })),
                        Guard(NoStreet(), ElementBuilder(out(u"lors"), {
                            Lorus(kRural, LorusForm::kRusticCodeDefaulted),
                        })),
                    }),
                }),
                Guard(Has(fin(u"ssr")), Call(Dff())),
                Call(Dval()),
            }),
            Call(FincaExp()),
            Call(Tmovb()),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
