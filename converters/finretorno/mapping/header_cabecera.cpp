// `cabecera`: one per CABECERA record of the header document, from its fields and, for the four
// counts, from the COLA record beside it in the header's "Split once".

#include "converters/common/mapping/values/file_identifier_composer.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {
// A trailer count, written as an integer for every COLA record that has the field.
Step Count(const Element& element, const quorix::MemberInfo& field) {
    return FromRecord(kCurrentHeaderSplit, RecordIterator(WalkHeaderCola(), Has(field),
                                                          LeafWriter(element, field, Writer::kLong)));
}
}  // namespace

// clang-format off
const Step& Header() {
    static const Step step = [] {
        return RecordIterator(WalkCabecera(), ElementBuilder(out(u"cabecera"), {
            ElementBuilder(out(u"ieg"), {
                TextFieldReader(out(u"teg"), cab(u"teg"), u"G"),
                ElementBuilder(out(u"ceg"), {
                    LeafWriter(out(u"cd"), cab(u"cegd")),
                }),
                TextFieldReader(out(u"neg"), cab(u"neg"), PaddedNC(27)),
            }),
            ElementBuilder(out(u"ifi"), {
                DateAssembly(out(u"ffi"), cab(u"fgfa"), cab(u"fgfm"), cab(u"fgfd"), DateVariant::kHeader),
                TimeAssembly(out(u"hfi"), cab(u"hgfh"), cab(u"hgfm"), cab(u"hgfs")),
                TextFieldReader(out(u"tfi"), cab(u"tfi"), PaddedNC(4)),
                FileIdentifierComposer(out(u"dfi"), cab(u"dcf"), u"{ZEM_FINR_14112007}", 39),
                TextFieldReader(out(u"nfi"), cab(u"nfi")),
            }),
            NumericFieldReader(out(u"ced"), cab(u"ced")),
            ElementBuilder(out(u"iper"), {
                DateAssembly(out(u"fip"), cab(u"fipa"), cab(u"fipm"), cab(u"fipd"), DateVariant::kHeader),
                DateAssembly(out(u"ffp"), cab(u"ffpa"), cab(u"ffpm"), cab(u"ffpd"), DateVariant::kHeader),
            }),
            Count(out(u"cuexp"), cola(u"41")),
            Count(out(u"cufin"), cola(u"11")),
            Count(out(u"cubi"), cola(u"15")),
            Count(out(u"cutit"), cola(u"46")),
        }), u"01 - CABECERA");
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
