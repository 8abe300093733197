// The finca's identification `idfcat`, physical data `dff` and values `dval`. The physical data are
// left out when the coordinates are at their defaults, `srs` is blank and the four surfaces are zero;
// `sbr` takes no part in that test, so it is never written alone.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {

Cond CoordinatesEmpty() {
    return All({DecimalAtDefault(fin(u"coorx"), 7, 2, u"0000000,00"),
                DecimalAtDefault(fin(u"coory"), 8, 2, u"00000000,00"), TextBlank(fin(u"srs"))});
}

Cond SurfacesZero() {
    return All({Zero(fin(u"sup")), Zero(fin(u"sct")), Zero(fin(u"ssr")), Zero(fin(u"scub"))});
}

}  // namespace

// clang-format off
const Step& FincaIdentification() {
    static const Step step = [] {
        return ElementBuilder(out(u"idfcat"), {
            Guard(LiteralMatch(fin(u"bice"), u"BI"), LeafWriter(out(u"cn"), fin(u"bice"))),
            ElementBuilder(out(u"pc"), {
                TextFieldReader(out(u"pc1"), fin(u"pcat1"), PaddedNC(7)),
                TextFieldReader(out(u"pc2"), fin(u"pcat2"), PaddedNC(7)),
            }),
            ElementBuilder(out(u"locat"), {
                TrimFieldReader(out(u"cd"), fin(u"cd"), u"0"),
                TrimFieldReader(out(u"cmc"), fin(u"cm"), u"0"),
            }),
        });
    }();
    return step;
}

// The guard runs its members in the order coorx, coory, srs, sup, sct, ssr, scub: a surface that is
// no number fails there, before anything of `dff` exists.
const Step& FincaPhysicalData() {
    static const Step step = [] {
        return Guard(Not(All({
                DecimalAtDefault(fin(u"coorx"), 7, 2, u"0000000,00"),
                DecimalAtDefault(fin(u"coory"), 8, 2, u"00000000,00"),
                TextBlank(fin(u"srs")),
                Zero(fin(u"sup")), Zero(fin(u"sct")), Zero(fin(u"ssr")), Zero(fin(u"scub")),
            })),
            ElementBuilder(out(u"dff"), {
                Guard(Not(SurfacesZero()), ElementBuilder(out(u"ssf"), {
                    NumericFieldReader(out(u"ss"), fin(u"sup")),
                    NumericFieldReader(out(u"sct"), fin(u"sct")),
                    NumericFieldReader(out(u"ssr"), fin(u"ssr")),
                    NumericFieldReader(out(u"sbr"), fin(u"sbr")),
                    NumericFieldReader(out(u"sc"), fin(u"scub")),
                })),
                Guard(Not(CoordinatesEmpty()), ElementBuilder(out(u"cen"), {
                    ImpliedDecimalConversion(out(u"coordx"), fin(u"coorx"), 7, 2, u"0000000,00", DecimalVariant::kNotDefault),
                    ImpliedDecimalConversion(out(u"coordy"), fin(u"coory"), 8, 2, u"00000000,00", DecimalVariant::kNotDefault),
                    TextFieldReader(out(u"srs"), fin(u"srs")),
                })),
            }));
    }();
    return step;
}

const Step& FincaValues() {
    static const Step step = [] {
        return Guard(Not(Zero(fin(u"apv"))), ElementBuilder(out(u"dval"), {
            LeafWriter(out(u"aapv"), fin(u"apv"), Writer::kYear),
            TrimFieldReader(out(u"cfcvc"), fin(u"cfcvc"), u"0"),
            TextFieldReader(out(u"cpo"), fin(u"polcat"), PaddedNC(3)),
            TextFieldReader(out(u"mr"), fin(u"imr"), u"N"),
            NumericFieldReader(out(u"iipvc"), fin(u"iipvc")),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finsalida
