// `bi` of a `bicec`, `bij` or `bicf`: the cadastral identification `idcat`, the administrative one `idad`
// with its registry number `nfr`, the location, the economic data and last the representatives of its
// group.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {

// clang-format off
Step PropertyBi(const Step& dt) {
    return ElementBuilder(out(u"bi"), {
        Call(BiIdcat()),
        Guard(Has(bien(u"cpine")),
            Guard(Not(All({Zero(bien(u"cp")), TextBlank(bien(u"secc")), TextBlank(bien(u"idayun"))})), ElementBuilder(out(u"idad"), {
                TextFieldReader(out(u"iia"), bien(u"idayun")),
                Guard(Has(bien(u"secc")),
                    Guard(Not(All({Zero(bien(u"cp")), TextBlank(bien(u"secc"))})), ElementBuilder(out(u"nfr"), {
                        ElementBuilder(out(u"rp"), {
                            LeafWriter(out(u"cp"), bien(u"cp")),
                            LeafWriter(out(u"crp"), bien(u"crp")),
                        }),
                        LeafWriter(out(u"sc"), bien(u"secc")),
                        LeafWriter(out(u"fr"), bien(u"nfinc (1)")),
                        TextFieldReader(out(u"sfr"), bien(u"nsubf")),
                    }))),
            }))),
        Call(dt),
        Call(Debi()),
        FromRecord(kCurrentBienInmuebleGroup, Call(RepLoop())),
    });
}
// clang-format on

}  // namespace

// The "F" branch's `bi` differs only in its location's `dt`.
const Step& Bi() {
    static const Step step = [] { return PropertyBi(BiDt()); }();
    return step;
}
const Step& BiF() {
    static const Step step = [] { return PropertyBi(BiDtF()); }();
    return step;
}

// clang-format off
const Step& BiIdcat() {
    static const Step step = [] {
        return ElementBuilder(out(u"idcat"), {
            LeafWriter(out(u"cn"), bien(u"cn")),
            ElementBuilder(out(u"rc"), {
                LeafWriter(out(u"pc1"), bien(u"pc1")),
                LeafWriter(out(u"pc2"), bien(u"pc2")),
                LeafWriter(out(u"car"), bien(u"car")),
                LeafWriter(out(u"cc1"), bien(u"cc1")),
                LeafWriter(out(u"cc2"), bien(u"cc2")),
            }),
            ElementBuilder(out(u"locat"), {
                LeafWriter(out(u"cd"), bien(u"cd"), Writer::kLong),
                LeafWriter(out(u"cmc"), bien(u"cmc"), Writer::kLong),
            }),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
