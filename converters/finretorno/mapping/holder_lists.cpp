// A property's holders, walked from its piece: the final situation `lsf` (one `sft` per SITUACION
// FINAL record, holder `tit` and movement `exp`) and the communities of property `lcbi` (one `cbi`
// per COMUNIDADES DE BIENES record). In the "F" branch every node where holders are looked for sets
// the property label.

#include <utility>

#include "converters/common/mapping/records/record_existence.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

// Used both by the `lsf` iterator and by the existence test for `lcbi`, so a failure in either
// kind of holder is reported under the same label.
constexpr char16_t kBienInmuebleLabel[] = u"RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)";

// clang-format off
const HolderDfFields kSituacionFinalDf{
    sitf(u"cpine"), sitf(u"cmine"), sitf(u"cmc (1)"), sitf(u"np"), sitf(u"nm"), sitf(u"nem"),
    sitf(u"cvp"), sitf(u"tv"), sitf(u"nv"), sitf(u"pnp"), sitf(u"pl"), sitf(u"snp"), sitf(u"sl"),
    sitf(u"km"), sitf(u"bq"), sitf(u"es"), sitf(u"pl (1)"), sitf(u"pt"), sitf(u"dne"), sitf(u"dpos"),
    sitf(u"ac"),
};
// The fields are matched by position, so two swapped entries still compile and just move a value
// to another element. The slots do not always share the record's names: `nmun` fills the place
// that `nm` has in the other table, and `pl (1)`, not `pl`, feeds `pt` in `loint`.
const HolderDfFields kComunidadDf{
    comb(u"cpine"), comb(u"cmine"), comb(u"cmc"), comb(u"np"), comb(u"nmun"), comb(u"nem"),
    comb(u"cvp"), comb(u"tv"), comb(u"nv"), comb(u"pnp"), comb(u"pl"), comb(u"snp"), comb(u"sl"),
    comb(u"km"), comb(u"bq"), comb(u"es"), comb(u"pl (1)"), comb(u"pt"), comb(u"dne"), comb(u"dpos"),
    comb(u"ac"),
};
// Also positional: type, the three date parts, then two groups of three that feed `expg` and
// `expec`.
const MovementFields kSituacionFinalExp{
    sitf(u"tegc"), sitf(u"facaa"), sitf(u"facmm"), sitf(u"facdd"), sitf(u"aeoa"), sitf(u"reoa"),
    sitf(u"cereoa"), sitf(u"aeoec"), sitf(u"reoec"), sitf(u"cecoes"),
};
// clang-format on

}  // namespace

// clang-format off
Step Lsf(std::u16string label, MovementBlock exp) {
    // `lsf` stands outside the iterator, so a property without holders still gets an empty `lsf`.
    // The share has three whole digits and two decimals: `05000` gives `050,00`, and a blank field
    // gives `000,00`.
    return ElementBuilder(out(u"lsf"), {
        RecordIterator(WalkPieceSituacionesFinales(), ElementBuilder(out(u"sft"), {
            ElementBuilder(out(u"tit"), {
                ElementBuilder(out(u"der"), {
                    LeafWriter(out(u"cdr"), sitf(u"cder")),
                    ImpliedDecimalConversion(out(u"pct"), sitf(u"pct"), 3, 2, u"000,00", DecimalVariant::kAlways),
                }),
                LeafWriter(out(u"ord"), sitf(u"od"), Writer::kLong),
                ElementBuilder(out(u"idpa"), {
                    TextFieldReader(out(u"nif"), sitf(u"nif")),
                    TextFieldReader(out(u"anif"), sitf(u"anif")),
                    TextFieldReader(out(u"nom"), sitf(u"nom"), PaddedNC(60)),
                }),
                HolderDf(kSituacionFinalDf),
                Guard(Has(sitf(u"ct")),
                    Guard(Not(All({TextBlank(sitf(u"nifcy")), TextBlank(sitf(u"nifcb")), TextBlank(sitf(u"ct"))})),
                        ElementBuilder(out(u"iatit"), {
                            TextFieldReader(out(u"nifcy"), sitf(u"nifcy")),
                            TextFieldReader(out(u"nifcb"), sitf(u"nifcb")),
                            TextFieldReader(out(u"ct"), sitf(u"ct")),
                        }))),
            }),
            exp(kSituacionFinalExp),
        }), std::move(label)),
    });
}

// `Lsf` leaves the movement form to its caller; here the callback picks movr2.
const Step& MapLsfF() {
    static const Step step = [] {
        return Lsf(kBienInmuebleLabel, [](const MovementFields& in) {
            return MovementExp(in, MovementForm::kMovr2);
        });
    }();
    return step;
}

// Sets the property label as well as testing, since `LcbiList` passes none to its iterator.
const Step& HasLcbiF() {
    static const Step step = [] {
        return ExistenceTest(WalkPieceComunidades(), comb(u"tr"), kLcbiFExists, kBienInmuebleLabel);
    }();
    return step;
}
// Expects the property piece as input; the "R" branch reuses it by moving to that piece first.
Step LcbiList() {
    return ElementBuilder(out(u"lcbi"), {
        RecordIterator(WalkPieceComunidades(), ElementBuilder(out(u"cbi"), {
            ElementBuilder(out(u"idcbf"), {
                TextFieldReader(out(u"nifcb"), comb(u"nif"), u"000000000"),
                TextFieldReader(out(u"nomcb"), comb(u"denom"), PaddedNC(60)),
            }),
            HolderDf(kComunidadDf),
        })),
    });
}
// `LcbiList` writes `lcbi` before it looks for records, so run this only when `HasLcbiF` holds, or
// a property without communities gets an empty element.
const Step& MapLcbiF() {
    static const Step step = [] {
        return LcbiList();
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
