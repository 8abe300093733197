// `lbics`: one `bij` per BIEN INMUEBLE record of the finca group, with `bi` (identification, address,
// economic data, representatives), the tax data, the expediente and the final situation. The
// communities of property are walked for their label and written nowhere.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/fields/filled_field_reader.h"
#include "converters/common/mapping/records/empty_record_iterator.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
const Step& Bi();
}  // namespace

// clang-format off
const Step& Lbics() {
    static const Step step = [] {
        return ElementBuilder(out(u"lbics"), {
            FromRecord(kFincaGroup, RecordIterator(WalkBienInmueble(), Call(Bij()), kPropertyLabel)),
        });
    }();
    return step;
}

const Step& Bij() {
    static const Step step = [] {
        return ElementBuilder(out(u"bij"), {
            Call(Bi()),
            Call(Inft()),
            ExpBlock(kBienInmuebleExp, ExpForm::kMovr),
            ElementBuilder(out(u"lsf"), {
                FromRecord(kPropertyPiece, RecordIterator(WalkSituacionFinal(), Call(Sft()), kPropertyLabel)),
            }),
            FromRecord(kPropertyPiece, EmptyRecordIterator(WalkComunidades(), kPropertyLabel)),
        });
    }();
    return step;
}

namespace {
// `idad` when `nfbi` is not zero; its `nfr` when `nfinc` is not padded-blank, with the finca number
// filled with zeros in front and the sub-finca with blanks behind, both to six characters.
const Step& Bi() {
    static const Step step = [] {
        return ElementBuilder(out(u"bi"), {
            ElementBuilder(out(u"idcat"), {
                TextFieldReader(out(u"cn"), bi(u"cn"), u"UR"),
                ElementBuilder(out(u"rc"), {
                    TextFieldReader(out(u"pc1"), bi(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), bi(u"pc2"), PaddedNC(7)),
                    TrimFieldReader(out(u"car"), bi(u"car"), u"0"),
                    TrimFieldReader(out(u"cc1"), bi(u"dc1"), u"0"),
                    TrimFieldReader(out(u"cc2"), bi(u"dc2"), u"0"),
                }),
                ElementBuilder(out(u"locat"), {
                    TrimFieldReader(out(u"cd"), bi(u"cd"), u"0"),
                    TrimFieldReader(out(u"cmc"), bi(u"cmc"), u"0"),
                }),
            }),
            Guard(Not(Zero(bi(u"nfbi"))), ElementBuilder(out(u"idad"), {
                TrimFieldReader(out(u"nfbi"), bi(u"nfbi"), u"0"),
                TextFieldFilter(out(u"iia"), bi(u"idayun"), 15),
                Guard(Not(PaddedBlank(bi(u"nfinc"), 6)), ElementBuilder(out(u"nfr"), {
                    ElementBuilder(out(u"rp"), {
                        TrimFieldReader(out(u"cp"), bi(u"cp")),
                        TrimFieldReader(out(u"crp"), bi(u"rp"), PaddedNC(5)),
                    }),
                    TrimFieldReader(out(u"sc"), bi(u"sc"), u"NC"),
                    FilledFieldReader(out(u"fr"), bi(u"nfinc"), u"000000", FillSide::kLeft),
                    FilledFieldReader(out(u"sfr"), bi(u"nsubf"), u"      ", FillSide::kRight),
                })),
            })),
            Call(BiDt()),
            Call(Debi()),
            FromRecord(kPropertyPiece, RecordIterator(WalkRepresentante(), Call(Rep()), kPropertyLabel)),
        });
    }();
    return step;
}
}  // namespace

// The property's address: `nem` padded-blank, `cv` "NC" for a blank `cvp`, the floor data `loint`
// after `dir`, and `lorus` in the street form when `cpol` is not zero.
const Step& BiDt() {
    static const Step step = [] {
        return DtBlock({
            bi(u"cpine"), bi(u"cmine"), bi(u"cmc (1)"), bi(u"np"), bi(u"nm"),
            TextFieldFilter(out(u"nem"), bi(u"nem"), 30),
            bi(u"cvp"),
            TrimFieldReader(out(u"cv"), bi(u"cvp"), u"NC"),
            {bi(u"tvp"), bi(u"nvp"), bi(u"pnp"), bi(u"pl"), bi(u"snp"), bi(u"sl"), bi(u"km"), bi(u"dne")},
            Guard(Not(LointBlank(bi(u"bq"), bi(u"es"), bi(u"plant"), bi(u"pu"))),
                  Loint(bi(u"bq"), bi(u"es"), bi(u"plant"), bi(u"pu"))),
            bi(u"cpos"), bi(u"dm"),
            Guard(Not(Zero(bi(u"cpol"))), ElementBuilder(out(u"lorus"), {
                NumericFieldReader(out(u"cma"), bi(u"cma")),
                NumericFieldReader(out(u"czc"), bi(u"czc")),
                ElementBuilder(out(u"cpp"), {
                    TrimFieldReader(out(u"cpo"), bi(u"cpol"), u"0"),
                    TrimFieldReader(out(u"cpa"), bi(u"cpar"), u"0"),
                }),
                TextFieldFilter(out(u"npa"), bi(u"npar"), 30),
                TextFieldFilter(out(u"cpaj"), bi(u"cparaj"), 5),
            })),
            ElementBuilder(out(u"lorus"), {
                NumericFieldReader(out(u"cma"), bi(u"cma")),
                NumericFieldReader(out(u"czc"), bi(u"czc")),
                ElementBuilder(out(u"cpp"), {
                    TrimFieldReader(out(u"cpo"), bi(u"cpol"), u"0"),
                    TrimFieldReader(out(u"cpa"), bi(u"cpar"), u"0"),
                }),
                TextFieldReader(out(u"npa"), bi(u"npar"), PaddedNC(30)),
                TrimFieldReader(out(u"cpaj"), bi(u"cparaj"), u"0"),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
