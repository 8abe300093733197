// `cabecera`: the header record (CABECERA) and the trailer counts (COLA). Every element walks its
// record from the header document's top node itself; the first walk to reach each record type sets
// its label.

#include "converters/padron/double_to_long.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping/padron_walks.h"
#include "converters/padron/mapping/property_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace cab = in::cab;
namespace cola = in::cola;

// clang-format off
const Step kCabecera = ElementBuilder(out::cabecera, {
    ElementBuilder(out::ieg, {
        RecordIterator(kWalkCabecera, TextFieldReader(out::teg, cab::teg, u"G"), u"01 - CABECERA"),
        ElementBuilder(out::ceg, {
            RecordIterator(kWalkCabecera, {&cab::ceg}, LeafWriter(out::cde, cab::ceg)),
        }),
        RecordIterator(kWalkCabecera, TextFieldReader(out::neg, cab::ngc, PaddedNC(27))),
    }),
    ElementBuilder(out::ifi, {
        RecordIterator(kWalkCabecera, DateAssembly(out::ffi, cab::fgfa, cab::fgfm, cab::fgfd, DateVariant::kHeader)),
        RecordIterator(kWalkCabecera, TimeAssembly(out::hfi, cab::hgfh, cab::hgfm, cab::hgfs)),
        RecordIterator(kWalkCabecera, TextFieldReaderStoring(out::tfi, cab::tfi, PaddedNC(4), kFileTypeCode)),
        ComposedConstant(out::dfi, kWalkCabecera, cab::dcf, kDcfExists, u" ", u"{ZEM_PAD_180309}", 39),
        RecordIterator(kWalkCabecera, TrimFieldReader(out::nfi, cab::nfi)),
    }),
    RecordIterator(kWalkCabecera, TrimFieldReader(out::ced, cab::ced)),
    ElementBuilder(out::dpad, {
        RecordIterator(kWalkCabecera, YearFieldReader(out::epad, cab::ep)),
        RecordIterator(kWalkCabecera, TrimFieldReader(out::com, cab::com)),
    }),
    RecordIterator(kWalkCola, {&cola::nbiu, &cola::nbir},
                   CountSum(out::cubi, cola::nbiu, cola::nbir, cola::nbibice, quorix::DoubleToLong), u"90 - COLA"),
    RecordIterator(kWalkCola, {&cola::ntu, &cola::ntru},
                   CountSum(out::cutit, cola::ntu, cola::ntru, cola::ntitbices, quorix::DoubleToLong)),
});
// clang-format on

}  // namespace padron
