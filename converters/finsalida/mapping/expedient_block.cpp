// `exp`, the expediente reference of a record: the type `texp`, the date `fac`, and the two
// expedientes `expg` and `expec`, each written only when its year is not zero. The reference of the
// second expediente is written with every "0" made a blank.

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finsalida/mapping/finsalida_tables.h"

namespace finsalida {

using namespace quorix::mapping;

// clang-format off
Step ExpBlock(const ExpFields& in, ExpForm form) {
    const bool movr = form == ExpForm::kMovr;
    return ElementBuilder(out(u"exp"), {
        movr ? TextFieldReader(out(u"texp"), in.texp, u"NC  ")
             : TextFieldFilter(out(u"texp"), in.texp, 4),
        DateAssembly(out(u"fac"), in.year, in.month, in.day,
                     movr ? DateVariant::kHeader : DateVariant::kSuppressed),
        Guard(Not(Zero(in.expgYear)), ElementBuilder(out(u"expg"), {
            LeafWriter(out(u"aexpg"), in.expgYear, Writer::kYear),
            TrimFieldReader(out(u"rexpg"), in.expgReference, u"0"),
            TrimFieldReader(out(u"ero"), in.expgCode, u"0", Writer::kInt),
        })),
        Guard(Not(Zero(in.expecYear)), ElementBuilder(out(u"expec"), {
            LeafWriter(out(u"aexpec"), in.expecYear, Writer::kYear),
            ZeroBlankReader(out(u"rexpec"), in.expecReference),
            TrimFieldReader(out(u"eoa"), in.expecCode, u"0"),
        })),
    });
}
// clang-format on

}  // namespace finsalida
