// `cab`: the header record (CABECERA) and the trailer counts (COLA). Every leaf walks its record from the
// header document's top node itself; the first walk of each record type sets its label. The groups have
// no guard, and `dfi` is written also without a CABECERA record.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step& Cab() {
    static const Step step = [] {
        return ElementBuilder(out(u"cab"), {
            ElementBuilder(out(u"ieg"), {
                RecordIterator(WalkCabecera(), LeafWriter(out(u"teg"), cab(u"teg")), u"01 - CABECERA"),
                ElementBuilder(out(u"ceg"), {
                    ElementBuilder(out(u"engf"), {
                        RecordIterator(WalkCabecera(), LeafWriter(out(u"cd"), cab(u"del"))),
                        RecordIterator(WalkCabecera(), LeafWriter(out(u"eng"), cab(u"ent"))),
                    }),
                }),
                RecordIterator(WalkCabecera(), LeafWriter(out(u"neg"), cab(u"neg"))),
            }),
            ElementBuilder(out(u"ifi"), {
                RecordIterator(WalkCabecera(), DateAssembly(out(u"ffi"), cab(u"fgfa"), cab(u"fgfm"), cab(u"fgfd"), DateVariant::kHeader)),
                RecordIterator(WalkCabecera(), TimeAssembly(out(u"hfi"), cab(u"hgfh"), cab(u"hgfm"), cab(u"hgfs"))),
                RecordIterator(WalkCabecera(), LeafWriter(out(u"tfi"), cab(u"tfich"))),
                ComposedConstant(out(u"dfi"), WalkCabecera(), cab(u"desc"), kNoSlot, u" ", u"{ZEM_DUVARU_01/07/2008}", 39, ConstantPlace::kBefore),
                RecordIterator(WalkCabecera(), TextFieldReader(out(u"nfi"), cab(u"nfich"))),
            }),
            RecordIterator(WalkCabecera(), NumericFieldReader(out(u"ced"), cab(u"ced"), u"000")),
            ElementBuilder(out(u"iper"), {
                RecordIterator(WalkCabecera(), DateAssembly(out(u"fip"), cab(u"fipa"), cab(u"fipm"), cab(u"fip"), DateVariant::kHeader)),
                RecordIterator(WalkCabecera(), DateAssembly(out(u"ffp"), cab(u"ffpa"), cab(u"ffpm"), cab(u"ffpd"), DateVariant::kHeader)),
            }),
            RecordIterator(WalkCola(), LeafWriter(out(u"cuexp"), cola(u"41"), Writer::kLong), u"90 - COLA"),
            RecordIterator(WalkCola(), LeafWriter(out(u"cubi"), cola(u"15"), Writer::kLong)),
            RecordIterator(WalkCola(), LeafWriter(out(u"cutit"), cola(u"46"), Writer::kLong)),
        });
    }();
    return step;
}
// clang-format on

}  // namespace duvaru
