// The shared parts of addresses and domiciles (`loine`, `dir`, `loint`), the address `dt` of a FINCA
// or BIEN INMUEBLE record, and the finca's instance of it.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/fields/empty_text_field_reader.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
Step LoineBlock(const quorix::MemberInfo& cp, const quorix::MemberInfo& cm) {
    return ElementBuilder(out(u"loine"), {
        TrimFieldReader(out(u"cp"), cp, u"0"),
        TrimFieldReader(out(u"cm"), cm, u"0"),
    });
}

Step DirBlock(const DirFields& in, Step cv) {
    return ElementBuilder(out(u"dir"), {
        std::move(cv),
        TextFieldReader(out(u"tv"), in.tv, PaddedNC(5)),
        TextFieldReader(out(u"nv"), in.nv, PaddedNC(25)),
        NumericFieldReader(out(u"pnp"), in.pnp),
        TextFieldFilter(out(u"plp"), in.plp, 1),
        NumericFieldReader(out(u"snp"), in.snp),
        TextFieldFilter(out(u"slp"), in.slp, 1),
        ImpliedDecimalConversion(out(u"km"), in.km, 3, 2, u"000,00", DecimalVariant::kNotDefault),
        TextFieldFilter(out(u"td"), in.td, 25),
    });
}

Cond LointBlank(const quorix::MemberInfo& bq, const quorix::MemberInfo& es, const quorix::MemberInfo& pt,
                const quorix::MemberInfo& pu) {
    return All({PaddedBlank(bq, 4), PaddedBlank(es, 2), PaddedBlank(pt, 3), PaddedBlank(pu, 3)});
}

Step Loint(const quorix::MemberInfo& bq, const quorix::MemberInfo& es, const quorix::MemberInfo& pt,
           const quorix::MemberInfo& pu) {
    return ElementBuilder(out(u"loint"), {
        TextFieldFilter(out(u"bq"), bq, 4),
        TextFieldFilter(out(u"es"), es, 2),
        TextFieldFilter(out(u"pt"), pt, 3),
        TextFieldFilter(out(u"pu"), pu, 3),
    });
}

// `locs` holds exactly one form: both guards test the one location condition.
Step DtBlock(const DtFields& in) {
    const Cond noStreet = All({Zero(in.cvp), TextBlank(in.dir.tv), TextBlank(in.dir.nv)});
    return ElementBuilder(out(u"dt"), {
        LoineBlock(in.cp, in.cm),
        TrimFieldReader(out(u"cmc"), in.cmc, u"0"),
        TextFieldReader(out(u"np"), in.np, PaddedNC(25)),
        TextFieldReader(out(u"nm"), in.nm, PaddedNC(40)),
        in.nem,
        ElementBuilder(out(u"locs"), {
            Guard(Not(noStreet), ElementBuilder(out(u"lous"), {
                ElementBuilder(out(u"lourb"), {
                    DirBlock(in.dir, in.cv),
                    in.afterDir,
                    NumericFieldReader(out(u"dp"), in.dp),
                    TextFieldFilter(out(u"dm"), in.dm, 2),
                }),
                in.lousLorus,
            })),
            Guard(noStreet, ElementBuilder(out(u"lors"), {
                in.lorsLorus,
            })),
        }),
    });
}

// The finca's address: `nem` only when not blank, the block `bl` after `dir`, and `lorus` in the
// street form when `czc` is not zero. In the rural form `cpa` falls back to "0" only for an empty
// field, so a blank `cpar` is written as its blanks.
const Step& FincaDt() {
    static const Step step = [] {
        return DtBlock({
            fin(u"cpine"), fin(u"cmine"), fin(u"cmc"), fin(u"np"), fin(u"nm"),
            TextFieldReader(out(u"nem"), fin(u"nem")),
            fin(u"cvp"),
            TrimFieldReader(out(u"cv"), fin(u"cvp"), u"0"),
            {fin(u"tv"), fin(u"nvp"), fin(u"pnp"), fin(u"pl"), fin(u"snp"), fin(u"sl"), fin(u"km"), fin(u"dne")},
            TextFieldFilter(out(u"bl"), fin(u"bq"), 4),
            fin(u"cp"), fin(u"dm"),
            Guard(Not(Zero(fin(u"czc"))), ElementBuilder(out(u"lorus"), {
                NumericFieldReader(out(u"cma"), fin(u"cmoa")),
                NumericFieldReader(out(u"czc"), fin(u"czc")),
                ElementBuilder(out(u"cpp"), {
                    TrimFieldReader(out(u"cpo"), fin(u"cpol"), u"0"),
                    TrimFieldReader(out(u"cpa"), fin(u"cpar"), u"0"),
                }),
                TextFieldFilter(out(u"npa"), fin(u"npar"), 30),
                NumericFieldReader(out(u"cpaj"), fin(u"cpara")),
            })),
            ElementBuilder(out(u"lorus"), {
                NumericFieldReader(out(u"cma"), fin(u"cmoa")),
                NumericFieldReader(out(u"czc"), fin(u"czc")),
                ElementBuilder(out(u"cpp"), {
                    TrimFieldReader(out(u"cpo"), fin(u"cpol"), u"0"),
                    EmptyTextFieldReader(out(u"cpa"), fin(u"cpar"), u"0"),
                }),
                TextFieldReader(out(u"npa"), fin(u"npar"), PaddedNC(30)),
                TextFieldReader(out(u"cpaj"), fin(u"cpara"), PaddedNC(5)),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
