// `exp`, the movement block of a FINCA record and of the list entries, in its two types: movr2 leaves
// out what its fields leave blank or zero; movr (the BIEN INMUEBLE entries) writes its leaves with
// their defaults and `expec` unless its year, reference and office are all blank or zero, and only
// when the record has the office field at all.

#include <utility>

#include "converters/common/mapping/conditions/padded_blank.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

// clang-format off
Step MovementExp(const MovementFields& in, MovementForm form) {
    const bool movr = form == MovementForm::kMovr;
    Step expg = ElementBuilder(out(u"expg"), {
        movr ? YearFieldReader(out(u"aexpg"), in.expgYear) : LeafWriter(out(u"aexpg"), in.expgYear, Writer::kYear),
        movr ? TextFieldReader(out(u"rexpg"), in.expgReference, PaddedNC(8)) : TrimFieldReader(out(u"rexpg"), in.expgReference, u"0"),
        movr ? LeafWriter(out(u"ero"), in.expgOffice, Writer::kInt) : TrimFieldReader(out(u"ero"), in.expgOffice, u"0", Writer::kInt),
    });
    Step expec = ElementBuilder(out(u"expec"), {
        movr ? YearFieldReader(out(u"aexpec"), in.expecYear) : LeafWriter(out(u"aexpec"), in.expecYear, Writer::kYear),
        ZeroBlankReader(out(u"rexpec"), in.expecReference),
        TrimFieldReader(out(u"eoa"), in.expecOffice, u"0"),
    });
    return ElementBuilder(out(u"exp"), {
        movr                                 ? LeafWriter(out(u"texp"), in.texp)
        : form == MovementForm::kMovr2Share ? TextFieldFilter(out(u"texp"), in.texp, 4)
                                             : TextFieldReader(out(u"texp"), in.texp),
        movr ? DateAssembly(out(u"fac"), in.facYear, in.facMonth, in.facDay, DateVariant::kWrittenAlways)
             : DateAssembly(out(u"fac"), in.facYear, in.facMonth, in.facDay, DateVariant::kSuppressed),
        movr ? std::move(expg) : Guard(Not(Zero(in.expgYear)), std::move(expg)),
        movr ? Guard(Has(in.expecOffice), Guard(Not(All({Zero(in.expecYear), TextBlank(in.expecReference),
                                                          Zero(in.expecOffice)})), std::move(expec)))
             : Guard(Not(Zero(in.expecYear)), std::move(expec)),
    });
}
// clang-format on

}  // namespace finretorno
