// The surfaces `dff` (figures `ssf`, centroid `cen`) and the values `dval` of a FINCA record. Each
// group exists when one of the fields of its chain carries a value; the chains test their fields in
// this order, so the first field that is no number is the one that fails.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

Cond SurfacesZero() {
    return All({Zero(fin(u"sup")), Zero(fin(u"sct")), Zero(fin(u"ssr")), Zero(fin(u"scub"))});
}
Cond CentroidZero() {
    return All({DecimalAtDefault(fin(u"coorx"), 7, 2, u"0000000,00"),
                DecimalAtDefault(fin(u"coory"), 8, 2, u"00000000,00"), TextBlank(fin(u"srs"))});
}

}  // namespace

// clang-format off
const Step& Dff() {
    static const Step step = [] {
        return Guard(Not(All({SurfacesZero(), CentroidZero()})), ElementBuilder(out(u"dff"), {
            Guard(Not(SurfacesZero()), ElementBuilder(out(u"ssf"), {
                NumericFieldReader(out(u"ss"), fin(u"sup")),
                NumericFieldReader(out(u"sct"), fin(u"sct")),
                NumericFieldReader(out(u"ssr"), fin(u"ssr")),
                NumericFieldReader(out(u"sbr"), fin(u"sbr")),
                NumericFieldReader(out(u"sc"), fin(u"scub")),
            })),
            Guard(Not(CentroidZero()), ElementBuilder(out(u"cen"), {
                ImpliedDecimalConversion(out(u"coordx"), fin(u"coorx"), 7, 2, u"0000000,00", DecimalVariant::kNotDefault),
                ImpliedDecimalConversion(out(u"coordy"), fin(u"coory"), 8, 2, u"00000000,00", DecimalVariant::kNotDefault),
                TextFieldReader(out(u"srs"), fin(u"srs")),
            })),
        }));
    }();
    return step;
}

const Step& Dval() {
    static const Step step = [] {
        return Guard(Not(All({Zero(fin(u"apv")), Zero(fin(u"cfcvc"))})), ElementBuilder(out(u"dval"), {
            LeafWriter(out(u"aapv"), fin(u"apv"), Writer::kYear),
            LeafWriter(out(u"cfcvc"), fin(u"cfcvc")),
            TextFieldReader(out(u"cpo"), fin(u"polcat"), PaddedNC(3)),
            TextFieldReader(out(u"mr"), fin(u"imr"), u"N"),
            TextFieldReader(out(u"iipvc"), fin(u"iipvc")),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
