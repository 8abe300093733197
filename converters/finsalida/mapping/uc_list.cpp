// `luccs`: one `uccs` per UNIDAD CONSTRUCTIVA record of the finca group, each with `ucs` and the
// record's `exp`. `ucs` holds the identification, the address when `cmc (1)` is not zero, and the
// data blocks.

#include "converters/common/mapping/conditions/flag_condition.h"
#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/records/record_existence.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
const Step& Uccs();
}  // namespace

// clang-format off
const Step& Luccs() {
    static const Step step = [] {
        return Sequence({
            ExistenceTest(WalkUnidadConstructiva(), kUnidadesFound, u"13 - UNIDAD CONSTRUCTIVA", LabelWhen::kFirst),
            Guard(FlagIsSet(kUnidadesFound), ElementBuilder(out(u"luccs"), {
                RecordIterator(WalkUnidadConstructiva(), Call(Uccs())),
            })),
        });
    }();
    return step;
}

namespace {
// The address of a building unit: no `locs`, only the street part of `lourb`, and `nem` padded-blank.
const Step& UcDt() {
    static const Step step = [] {
        return Guard(Not(Zero(uc(u"cmc (1)"))), ElementBuilder(out(u"dt"), {
            LoineBlock(uc(u"cpine"), uc(u"cmine")),
            TrimFieldReader(out(u"cmc"), uc(u"cmc (1)"), u"0"),
            TextFieldReader(out(u"np"), uc(u"np"), PaddedNC(25)),
            TextFieldReader(out(u"nm"), uc(u"nm"), PaddedNC(40)),
            TextFieldFilter(out(u"nem"), uc(u"nem"), 30),
            ElementBuilder(out(u"lourb"), {
                DirBlock({uc(u"tv"), uc(u"nv"), uc(u"pnp"), uc(u"pl"), uc(u"snp"), uc(u"sl"), uc(u"km"), uc(u"dne")},
                         TrimFieldReader(out(u"cv"), uc(u"cv"), u"0")),
            }),
        }));
    }();
    return step;
}

const Step& Uccs() {
    static const Step step = [] {
        return ElementBuilder(out(u"uccs"), {
            ElementBuilder(out(u"ucs"), {
                ElementBuilder(out(u"iducat"), {
                    ElementBuilder(out(u"ruc"), {
                        TextFieldReader(out(u"pc1"), uc(u"pc1"), PaddedNC(7)),
                        TextFieldReader(out(u"pc2"), uc(u"pc2"), PaddedNC(7)),
                        TrimFieldReader(out(u"cuc"), uc(u"cuc (1)"), PaddedNC(4)),
                    }),
                    TextFieldReader(out(u"cn"), uc(u"cuc"), u"NC"),
                    ElementBuilder(out(u"locat"), {
                        TrimFieldReader(out(u"cd"), uc(u"cd"), u"0"),
                        TrimFieldReader(out(u"cmc"), uc(u"cmc"), u"0"),
                    }),
                }),
                UcDt(),
                Call(Dfuc()),
                Call(GuardDvuc()),
            }),
            ExpBlock(kUnidadConstructivaExp, ExpForm::kMovr2),
        });
    }();
    return step;
}
}  // namespace
// clang-format on

}  // namespace finsalida
