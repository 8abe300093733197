// `cabecera`: the header record (CABECERA) and the trailer counts (COLA). Every element walks its
// record from the header document's top node itself; the first walk to reach each record type sets
// its label.

#include "converters/padron/double_to_long.h"
#include "converters/padron/mapping/padron_tables.h"

namespace padron {

using namespace quorix::mapping;

// clang-format off
const Step& Cabecera() {
    // The tree is built on the first call and then shared, so nothing in it may depend on one
    // input file; values that belong to a run, such as the file type code, go to the mapping
    // object instead.
    static const Step step = [] {
        // List order is both output order and failure order: the CABECERA elements are mapped
        // before the counts, so a bad year is reported under the header's label and a bad count
        // under the trailer's. `dfi` is held to 39 characters: the constant takes 16, so a `dcf`
        // of 39 keeps its first 23. `cubi` adds three counts and tests `nbiu` and `nbir` for
        // presence; 12, 3 and a blank `nbibice` give 15.
        return ElementBuilder(out(u"cabecera"), {
            ElementBuilder(out(u"ieg"), {
                RecordIterator(WalkCabecera(), TextFieldReader(out(u"teg"), cab(u"teg"), u"G"), u"01 - CABECERA"),
                ElementBuilder(out(u"ceg"), {
                    RecordIterator(WalkCabecera(), Has(cab(u"ceg")), LeafWriter(out(u"cde"), cab(u"ceg"))),
                }),
                RecordIterator(WalkCabecera(), TextFieldReader(out(u"neg"), cab(u"ngc"), PaddedNC(27))),
            }),
            ElementBuilder(out(u"ifi"), {
                RecordIterator(WalkCabecera(), DateAssembly(out(u"ffi"), cab(u"fgfa"), cab(u"fgfm"), cab(u"fgfd"), DateVariant::kHeader)),
                RecordIterator(WalkCabecera(), TimeAssembly(out(u"hfi"), cab(u"hgfh"), cab(u"hgfm"), cab(u"hgfs"))),
                RecordIterator(WalkCabecera(), TextFieldReaderStoring(out(u"tfi"), cab(u"tfi"), PaddedNC(4), kFileTypeCode)),
                ComposedConstant(out(u"dfi"), WalkCabecera(), cab(u"dcf"), kDcfExists, u" ", u"{ZEM_PAD_180309}", 39),
                RecordIterator(WalkCabecera(), TrimFieldReader(out(u"nfi"), cab(u"nfi"))),
            }),
            RecordIterator(WalkCabecera(), TrimFieldReader(out(u"ced"), cab(u"ced"))),
            ElementBuilder(out(u"dpad"), {
                RecordIterator(WalkCabecera(), YearFieldReader(out(u"epad"), cab(u"ep"))),
                RecordIterator(WalkCabecera(), TrimFieldReader(out(u"com"), cab(u"com"))),
            }),
            RecordIterator(WalkCola(), All({Has(cola(u"nbiu")), Has(cola(u"nbir"))}),
                           CountSum(out(u"cubi"), cola(u"nbiu"), cola(u"nbir"), cola(u"nbibice"), quorix::DoubleToLong), u"90 - COLA"),
            RecordIterator(WalkCola(), All({Has(cola(u"ntu")), Has(cola(u"ntru"))}),
                           CountSum(out(u"cutit"), cola(u"ntu"), cola(u"ntru"), cola(u"ntitbices"), quorix::DoubleToLong)),
        });
    }();
    return step;
}
// clang-format on

}  // namespace padron
