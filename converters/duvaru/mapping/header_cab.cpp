// `cab`: the header record (CABECERA) and the trailer counts (COLA). Every leaf walks its record from the
// header document's top node itself; the first walk of each record type sets its label. The groups have
// no guard, and `dfi` is written also without a CABECERA record.

#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

// clang-format off
const Step kCab = ElementBuilder(out(u"cab"), {
    ElementBuilder(out(u"ieg"), {
        RecordIterator(kWalkCabecera, LeafWriter(out(u"teg"), cab(u"teg")), u"01 - CABECERA"),
        ElementBuilder(out(u"ceg"), {
            ElementBuilder(out(u"engf"), {
                RecordIterator(kWalkCabecera, LeafWriter(out(u"cd"), cab(u"del"))),
                RecordIterator(kWalkCabecera, LeafWriter(out(u"eng"), cab(u"ent"))),
            }),
        }),
        RecordIterator(kWalkCabecera, LeafWriter(out(u"neg"), cab(u"neg"))),
    }),
    ElementBuilder(out(u"ifi"), {
        RecordIterator(kWalkCabecera, DateAssembly(out(u"ffi"), cab(u"fgfa"), cab(u"fgfm"), cab(u"fgfd"), DateVariant::kHeader)),
        RecordIterator(kWalkCabecera, TimeAssembly(out(u"hfi"), cab(u"hgfh"), cab(u"hgfm"), cab(u"hgfs"))),
        RecordIterator(kWalkCabecera, LeafWriter(out(u"tfi"), cab(u"tfich"))),
        ComposedConstant(out(u"dfi"), kWalkCabecera, cab(u"desc"), kNoSlot, u" ", u"{ZEM_DUVARU_01/07/2008}", 39, ConstantPlace::kBefore),
        RecordIterator(kWalkCabecera, TextFieldReader(out(u"nfi"), cab(u"nfich"))),
    }),
    RecordIterator(kWalkCabecera, NumericFieldReader(out(u"ced"), cab(u"ced"), u"000")),
    ElementBuilder(out(u"iper"), {
        RecordIterator(kWalkCabecera, DateAssembly(out(u"fip"), cab(u"fipa"), cab(u"fipm"), cab(u"fip"), DateVariant::kHeader)),
        RecordIterator(kWalkCabecera, DateAssembly(out(u"ffp"), cab(u"ffpa"), cab(u"ffpm"), cab(u"ffpd"), DateVariant::kHeader)),
    }),
    RecordIterator(kWalkCola, LeafWriter(out(u"cuexp"), cola(u"41"), Writer::kLong), u"90 - COLA"),
    RecordIterator(kWalkCola, LeafWriter(out(u"cubi"), cola(u"15"), Writer::kLong)),
    RecordIterator(kWalkCola, LeafWriter(out(u"cutit"), cola(u"46"), Writer::kLong)),
});
// clang-format on

}  // namespace duvaru
