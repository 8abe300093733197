// `suelos` of a SUELO record: the reference and location `idsucat`, the frontage and surfaces `dfsu`
// and the value data `dvs`. The frontage `fach` exists only for a frontage type; its length leaves out
// "000,00", while the two coefficients of `cccsc` are written with their "0,00" default.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
const Step& MapSuelosF() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The SUELO list of the "R" branch calls this same step, so a change here alters
    // the entries of both branches.
    static const Step step = [] {
        // The nesting and order below are those of the output. Plain leaves are written even when
        // blank; text and numeric fields without a default are left out when blank or zero; those
        // with a default always appear. The frontage depends on `tf` alone: type "00" with length
        // "01250" gives no `fach`, while type "FA" with length "00000" gives one without `long`.
        // The two figures of an implied decimal are the digits before and after the comma: 3 and 2
        // turn "01250" into "012,50", 1 and 2 turn "085" into "0,85".
        return ElementBuilder(out(u"suelos"), {
            ElementBuilder(out(u"idsucat"), {
                ElementBuilder(out(u"rsu"), {
                    TextFieldReader(out(u"pc1"), suelo(u"pc1"), PaddedNC(7)),
                    TextFieldReader(out(u"pc2"), suelo(u"pc2"), PaddedNC(7)),
                    LeafWriter(out(u"subp"), suelo(u"car")),
                }),
                ElementBuilder(out(u"locat"), {
                    LeafWriter(out(u"cd"), suelo(u"cd")),
                    LeafWriter(out(u"cmc"), suelo(u"cm")),
                }),
            }),
            ElementBuilder(out(u"dfsu"), {
                Guard(Not(TextBlank(suelo(u"tf"))), ElementBuilder(out(u"fach"), {
                    ImpliedDecimalConversion(out(u"long"), suelo(u"lf"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                    LeafWriter(out(u"tipof"), suelo(u"tf")),
                })),
                NumericFieldReader(out(u"sup"), suelo(u"sups")),
                NumericFieldReader(out(u"fondo"), suelo(u"fond"), u"0", Writer::kLong),
            }),
            ElementBuilder(out(u"dvs"), {
                ElementBuilder(out(u"fpon"), {
                    NumericFieldReader(out(u"cvpv"), suelo(u"cv")),
                    TextFieldReader(out(u"ctvpv"), suelo(u"ctv")),
                    TextFieldReader(out(u"zv"), suelo(u"zv")),
                }),
                TextFieldReader(out(u"zu"), suelo(u"zur")),
                TextFieldReader(out(u"ctv"), suelo(u"ctva")),
                ElementBuilder(out(u"ccvs"), {
                    TextFieldReader(out(u"nfach"), suelo(u"nfach"), u"N"),
                    TextFieldReader(out(u"ilf"), suelo(u"ialf"), u"N"),
                    TextFieldReader(out(u"ifir"), suelo(u"iccfi"), u"N"),
                    TextFieldReader(out(u"ide"), suelo(u"iccde"), u"N"),
                    TextFieldReader(out(u"isdm"), suelo(u"iccsdm"), u"N"),
                    TextFieldReader(out(u"iit"), suelo(u"ccit"), u"N"),
                    TextFieldReader(out(u"ivpp"), suelo(u"iccvpo"), u"N"),
                }),
                ElementBuilder(out(u"cccsc"), {
                    ImpliedDecimalConversion(out(u"vccad"), suelo(u"vade"), 1, 2, u"0,00", DecimalVariant::kAlways),
                    TextFieldReader(out(u"iadf"), suelo(u"iccdf"), u"N"),
                    ImpliedDecimalConversion(out(u"vcccs"), suelo(u"vfacs"), 1, 2, u"0,00", DecimalVariant::kAlways),
                    TextFieldReader(out(u"icce"), suelo(u"iccsce"), u"N"),
                    TextFieldReader(out(u"iccunl"), suelo(u"iccaunl"), u"N"),
                }),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
