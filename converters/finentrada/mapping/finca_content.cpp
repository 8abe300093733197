// The parts of a FINCA record's data that both branches build alike: the cadastral identification, the
// surfaces, the coordinates and the valuation data. The branches differ around them (fincacev.cpp,
// elemf.cpp).

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& FincaIdfcat() {
    static const Step step = [] {
        return ElementBuilder(out(u"idfcat"), {
            TextFieldReader(out(u"cn"), finca(u"bice")),
            ElementBuilder(out(u"pc"), {
                LeafWriter(out(u"pc1"), finca(u"pcat1")),
                LeafWriter(out(u"pc2"), finca(u"pcat2")),
            }),
            ElementBuilder(out(u"locat"), {
                LeafWriter(out(u"cd"), finca(u"cd"), Writer::kLong),
                LeafWriter(out(u"cmc"), finca(u"cm"), Writer::kLong),
            }),
        });
    }();
    return step;
}

const Step& FincaSsf() {
    static const Step step = [] {
        return ElementBuilder(out(u"ssf"), {
            LeafWriter(out(u"ss"), finca(u"sup")),
            LeafWriter(out(u"sct"), finca(u"sct")),
            LeafWriter(out(u"ssr"), finca(u"ssr")),
            LeafWriter(out(u"sbr"), finca(u"sbr")),
            LeafWriter(out(u"sc"), finca(u"scub")),
        });
    }();
    return step;
}

// All three must have content: a zero coordinate or a blank `srs` leaves `cen` out.
const Step& FincaCen() {
    static const Step step = [] {
        return Guard(Not(Any({DecimalAtDefault(finca(u"coorx"), 7, 2, u"0000000,00"),
                                              DecimalAtDefault(finca(u"coory"), 8, 2, u"00000000,00"),
                                              TextBlank(finca(u"srs"))})),
            ElementBuilder(out(u"cen"), {
                ImpliedDecimalConversion(out(u"coordx"), finca(u"coorx"), 7, 2, u"0000000,00", DecimalVariant::kNotDefault),
                ImpliedDecimalConversion(out(u"coordy"), finca(u"coory"), 8, 2, u"00000000,00", DecimalVariant::kNotDefault),
                TextFieldReader(out(u"srs"), finca(u"srs")),
            }));
    }();
    return step;
}

const Step& FincaDval() {
    static const Step step = [] {
        return Guard(Not(Zero(finca(u"apv"), u"0000")), ElementBuilder(out(u"dval"), {
            NumericFieldReader(out(u"aapv"), finca(u"apv"), u"0000", Writer::kYear),
            NumericFieldReader(out(u"cfcvc"), finca(u"cfcvc")),
            TextFieldReader(out(u"cpo"), finca(u"polcat")),
            TrimFieldReader(out(u"mr"), finca(u"imr")),
            TextFieldReader(out(u"iipvc"), finca(u"iipvc")),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
