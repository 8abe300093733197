// A SUELO record's data as both branches write it: the identification `idsucat`, the land data `dfsu`
// and the valuation data `dvs`.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& SueloIdsucat() {
    static const Step step = [] {
        // The names differ between input and output: `car` fills `subp` and `cm` fills `cmc`. The
        // two codes are written as numbers, so 08 comes out as 8, while `pc1` and `pc2` stay text
        // and keep their leading zeros.
        return ElementBuilder(out(u"idsucat"), {
            ElementBuilder(out(u"rsu"), {
                LeafWriter(out(u"pc1"), suelo(u"pc1")),
                LeafWriter(out(u"pc2"), suelo(u"pc2")),
                LeafWriter(out(u"subp"), suelo(u"car")),
            }),
            ElementBuilder(out(u"locat"), {
                LeafWriter(out(u"cd"), suelo(u"cd"), Writer::kLong),
                LeafWriter(out(u"cmc"), suelo(u"cm"), Writer::kLong),
            }),
        });
    }();
    return step;
}

const Step& SueloDfsu() {
    static const Step step = [] {
        // `lf` is cut after three digits, so 01250 gives 012,50. Under `kNotDefault` a value of
        // 00000 equals the default 000,00 and `long` is left out, but `fach` remains because
        // `tipof` is written beside it.
        return ElementBuilder(out(u"dfsu"), {
            ElementBuilder(out(u"fach"), {
                ImpliedDecimalConversion(out(u"long"), suelo(u"lf"), 3, 2, u"000,00", DecimalVariant::kNotDefault),
                LeafWriter(out(u"tipof"), suelo(u"tf")),
            }),
            LeafWriter(out(u"sup"), suelo(u"sups")),
            NumericFieldReader(out(u"fondo"), suelo(u"fond"), u"0", Writer::kLong),
        });
    }();
    return step;
}

// `fpon` is always there here, even when none of its fields has content.
const Step& SueloDvs() {
    static const Step step = [] {
        // Watch the crossed names: input `ctv` goes to `ctvpv` inside `fpon`, while output `ctv`
        // is filled from `ctva`. The two coefficients have one digit before the comma, so 125
        // gives 1,25, and `kAlways` writes them even at 0,00, unlike `long` in `dfsu`. The order
        // of the entries is the order of the elements in the output, so a new leaf must go in at
        // its place and not simply at the end.
        return ElementBuilder(out(u"dvs"), {
            ElementBuilder(out(u"fpon"), {
                NumericFieldReader(out(u"cvpv"), suelo(u"cv")),
                TrimFieldReader(out(u"ctvpv"), suelo(u"ctv")),
                TextFieldReader(out(u"zv"), suelo(u"zv")),
            }),
            LeafWriter(out(u"zu"), suelo(u"zur")),
            LeafWriter(out(u"ctv"), suelo(u"ctva")),
            ElementBuilder(out(u"ccvs"), {
                LeafWriter(out(u"nfach"), suelo(u"nfach")),
                LeafWriter(out(u"ilf"), suelo(u"ialf")),
                LeafWriter(out(u"ifir"), suelo(u"iccfi")),
                LeafWriter(out(u"ide"), suelo(u"iccde")),
                LeafWriter(out(u"isdm"), suelo(u"iccsdm")),
                LeafWriter(out(u"iit"), suelo(u"ccit")),
                LeafWriter(out(u"ivpp"), suelo(u"iccvpo")),
            }),
            ElementBuilder(out(u"cccsc"), {
                ImpliedDecimalConversion(out(u"vccad"), suelo(u"vade"), 1, 2, u"0,00", DecimalVariant::kAlways),
                LeafWriter(out(u"iadf"), suelo(u"iccdf")),
                ImpliedDecimalConversion(out(u"vcccs"), suelo(u"vfacs"), 1, 2, u"0,00", DecimalVariant::kAlways),
                LeafWriter(out(u"icce"), suelo(u"iccsce")),
                LeafWriter(out(u"iccunl"), suelo(u"iccaunl")),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
