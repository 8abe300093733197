// `cabecera`: one per header record (CABECERA), with the trailer counts (COLA) walked from the header
// document's first split, once per count.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/common/mapping/values/file_identifier_composer.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

namespace {
// A COLA count as a 64-bit integer; 0 for a blank field.
Step Count(const Element& element, const quorix::MemberInfo& field, std::u16string label = {}) {
    // COLA lies beside CABECERA and not below it, so the step first goes back to the split node
    // they share. `WalkCabecera` fills that slot, which is why a count has to stay inside its
    // iterator.
    return FromRecord(
        kHeaderSplit,
        RecordIterator(WalkCola(), TrimFieldReader(element, field, u"0", Writer::kLong), label));
}
}  // namespace

// clang-format off
const Step& Cabecera() {
    // The table is built once, and the order of the nested steps is the order of the elements in
    // the output. The guard on `iper` looks at the start year `fipa` alone: when it is zero the
    // end date `ffp` goes too, whatever its fields hold. Of the three counts only the first,
    // `cufin`, passes the label "90 - COLA".
    static const Step step = [] {
        return RecordIterator(WalkCabecera(), ElementBuilder(out(u"cabecera"), {
            ElementBuilder(out(u"ieg"), {
                TextFieldReader(out(u"teg"), cab(u"teg"), u"G"),
                ElementBuilder(out(u"ceg"), {
                    TrimFieldReader(out(u"cd"), cab(u"ger"), u"0"),
                }),
                TextFieldReader(out(u"neg"), cab(u"neg"), PaddedNC(27)),
            }),
            ElementBuilder(out(u"ifi"), {
                DateAssembly(out(u"ffi"), cab(u"fgfa"), cab(u"fgfm"), cab(u"fgfd"), DateVariant::kHeader),
                TimeAssembly(out(u"hfi"), cab(u"hgfh"), cab(u"hgfm"), cab(u"hgfs")),
                TextFieldReader(out(u"tfi"), cab(u"tfi"), PaddedNC(4)),
                FileIdentifierComposer(out(u"dfi"), cab(u"dcf"), u"{ZEM_FINS_16112007}", 39),
                TextFieldFilter(out(u"nfi"), cab(u"nfi"), 21),
            }),
            NumericFieldReader(out(u"ced"), cab(u"ced")),
            Guard(Not(Zero(cab(u"fipa"))), ElementBuilder(out(u"iper"), {
                DateAssembly(out(u"fip"), cab(u"fipa"), cab(u"fipm"), cab(u"fipd"), DateVariant::kSuppressed),
                DateAssembly(out(u"ffp"), cab(u"ffpa"), cab(u"ffpm"), cab(u"ffpd"), DateVariant::kSuppressed),
            })),
            Count(out(u"cufin"), cola(u"11"), u"90 - COLA"),
            Count(out(u"cubi"), cola(u"15")),
            Count(out(u"cutit"), cola(u"46")),
        }), u"01 - CABECERA");
    }();
    // The reference stays valid for the whole run, so other tables and the table check can keep
    // the address of this step.
    return step;
}
// clang-format on

}  // namespace finsalida
