// The remaining branch: an expediente whose `tinter` is neither "V" nor "F" gets one `elemr` per BIEN
// INMUEBLE record of all its FINCA groups, in order, with the record's registry identification `bicreg`
// alone; nothing of its FINCA, SUELO, UNIDAD CONSTRUCTIVA or CONSTRUCCION records is read. The walk runs
// for every expediente, and the test for every record it reaches.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

// clang-format off
const Step& ElemrLoop() {
    static const Step step = [] {
        return RecordIterator(WalkBienInmuebleR(),
            FromRecord(kCurrentExpediente, Guard(Not(Any({Equals(expe(u"tinter"), u"V"), Equals(expe(u"tinter"), u"F")})),
                ElementBuilder(out(u"elemr"), {
                    FromRecord(kCurrentBienInmuebleGroupR, RecordIterator(WalkBienInmuebleInGroup(),
                        ElementBuilder(out(u"bicreg"), {
                            ElementBuilder(out(u"idreg"), {
                                ElementBuilder(out(u"locat"), {
                                    LeafWriter(out(u"cd"), bien(u"cd"), Writer::kLong),
                                    LeafWriter(out(u"cmc"), bien(u"cmc"), Writer::kLong),
                                }),
                                Guard(Not(TextBlank(bien(u"pc1"))), ElementBuilder(out(u"rcl"), {
                                    LeafWriter(out(u"pc1"), bien(u"pc1")),
                                    LeafWriter(out(u"pc2"), bien(u"pc2")),
                                    TrimFieldReader(out(u"car"), bien(u"car")),
                                    TextFieldReader(out(u"cc1"), bien(u"cc1")),
                                    TextFieldReader(out(u"cc2"), bien(u"cc2")),
                                })),
                            }),
                        }))),
                }))));
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
