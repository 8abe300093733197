// `lorus`, the rural part of a location, in its urban form (under `lous`) and its rustic forms (under
// `lors`), over the fields of the record that holds it.

#include <utility>

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

// The code `cpaj`: only when given under `lous`; under `lors` with its default, or as it stands.
Step Cpaj(const quorix::MemberInfo& field, LorusForm form) {
    switch (form) {
        case LorusForm::kUrban:
            return TextFieldReader(out(u"cpaj"), field);
        case LorusForm::kRusticCodeDefaulted:
            return TextFieldReader(out(u"cpaj"), field, PaddedNC(5));
        case LorusForm::kRusticCodeAsItStands:
            break;
    }
    return LeafWriter(out(u"cpaj"), field);
}

}  // namespace

// clang-format off
Step Lorus(const LorusFields& in, LorusForm form) {
    const bool urban = form == LorusForm::kUrban;
    Step lorus = ElementBuilder(out(u"lorus"), {
        NumericFieldReader(out(u"cma"), in.cma),
        NumericFieldReader(out(u"czc"), in.czc),
        ElementBuilder(out(u"cpp"), {
            LeafWriter(out(u"cpo"), in.cpo),
            LeafWriter(out(u"cpa"), in.cpa),
        }),
        urban ? TextFieldReader(out(u"npa"), in.npa) : TextFieldReader(out(u"npa"), in.npa, PaddedNC(30)),
        Cpaj(in.cpaj, form),
    });
    if (!urban) return lorus;
    return Guard(Not(All({Zero(in.cpo), Zero(in.cpa)})), std::move(lorus));
}
// clang-format on

}  // namespace finretorno
