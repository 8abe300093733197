// WalkElemr: for an expediente whose `tint` is not "V", one `elemr` per BIEN INMUEBLE record with the
// registry block `bicreg` > `idreg` and nothing else. Input: the expediente group. It keeps the record
// in a slot of its own and stores no label.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Elemr() {
    static const Step step = [] {
        return RecordIterator(WalkElemr(), Has(bi(u"tr")),
            FromRecord(kExpedienteRecord, Guard(NotEquals(expte(u"tint"), u"V"),
                FromRecord(kElemrRecord, ElementBuilder(out(u"elemr"), {
                    ElementBuilder(out(u"bicreg"), {
                        ElementBuilder(out(u"idreg"), {
                            ElementBuilder(out(u"locat"), {
                                LeafWriter(out(u"cd"), bi(u"cd")),
                                LeafWriter(out(u"cmc"), bi(u"cmc")),
                            }),
                            Guard(Not(TextBlank(bi(u"pc1"))), ElementBuilder(out(u"rcl"), {
                                LeafWriter(out(u"pc1"), bi(u"pc1")),
                                LeafWriter(out(u"pc2"), bi(u"pc2")),
                                LeafWriter(out(u"car"), bi(u"car")),
                                LeafWriter(out(u"cc1"), bi(u"dc1")),
                                LeafWriter(out(u"cc2"), bi(u"dc2")),
                            })),
                        }),
                    }),
                })))));
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
