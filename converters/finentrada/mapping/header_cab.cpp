// `cab`: the header record (CABECERA) and the trailer counts (COLA). Every leaf walks to its record from
// the header document's top node itself, so it gives one element per record that has its field.

#include "converters/finentrada/mapping/finentrada_tables.h"

namespace finentrada {

using namespace quorix::mapping;

namespace {
// The identifier of the documents this converter writes; `dfi` carries it with the start of `dcf`.
constexpr char16_t kFileIdentifier[] = u"{ZEM_FINE_06112008}";
}  // namespace

// clang-format off
const Step& Cab() {
    static const Step step = [] {
        return ElementBuilder(out(u"cab"), {
            ElementBuilder(out(u"ieg"), {
                RecordIterator(WalkCabecera(), LeafWriter(out(u"teg"), cab(u"teg"))),
                ElementBuilder(out(u"ceg"), {
                    ElementBuilder(out(u"engf"), {
                        RecordIterator(WalkCabecera(), LeafWriter(out(u"cd"), cab(u"cegd"), Writer::kLong)),
                        RecordIterator(WalkCabecera(), LeafWriter(out(u"eng"), cab(u"cegec"))),
                    }),
                }),
                RecordIterator(WalkCabecera(), LeafWriter(out(u"neg"), cab(u"neg"))),
            }),
            ElementBuilder(out(u"ifi"), {
                RecordIterator(WalkCabecera(), DateAssembly(out(u"ffi"), cab(u"fgfa"), cab(u"fgfm"), cab(u"fgfd"), DateVariant::kHeader)),
                RecordIterator(WalkCabecera(), TimeAssembly(out(u"hfi"), cab(u"hgfh"), cab(u"hgfm"), cab(u"hgfs"))),
                RecordIterator(WalkCabecera(), LeafWriter(out(u"tfi"), cab(u"tfi"))),
                ComposedConstant(out(u"dfi"), WalkCabecera(), cab(u"dcf"), kDcfExists, u" ", kFileIdentifier, 39, ConstantPlace::kBefore),
                RecordIterator(WalkCabecera(), TextFieldReader(out(u"nfi"), cab(u"nfi"))),
            }),
            RecordIterator(WalkCabecera(), NumericFieldReader(out(u"ced"), cab(u"ced"))),
            ElementBuilder(out(u"iper"), {
                RecordIterator(WalkCabecera(), DateAssembly(out(u"fip"), cab(u"fipa"), cab(u"fipm"), cab(u"fipd"), DateVariant::kHeader)),
                RecordIterator(WalkCabecera(), DateAssembly(out(u"ffp"), cab(u"ffpa"), cab(u"ffpm"), cab(u"ffpd"), DateVariant::kHeader)),
            }),
            RecordIterator(WalkCola(), LeafWriter(out(u"cuexp"), cola(u"41"), Writer::kLong)),
            RecordIterator(WalkCola(), LeafWriter(out(u"cufin"), cola(u"11"), Writer::kLong)),
            RecordIterator(WalkCola(), LeafWriter(out(u"cubi"), cola(u"15"), Writer::kLong)),
            RecordIterator(WalkCola(), LeafWriter(out(u"cutit"), cola(u"46"), Writer::kLong)),
        });
    }();
    return step;
}
// clang-format on

}  // namespace finentrada
