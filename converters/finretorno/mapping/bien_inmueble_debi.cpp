// `debi`, the economic data of a BIEN INMUEBLE record: there when the year of the cadastral value or
// the value itself is not zero. The amounts carry two implied decimals (the share `cpt` six) and are
// written as cut, leading zeros kept; an amount, a year or a surface of zero is left out, while the
// year `avc` and the value `vcat` are always written.

#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

constexpr char16_t kNoAmount[] = u"0000000000,00";

// An amount of twelve digits, written only when not zero.
Step Amount(const Element& element, const quorix::MemberInfo& field) {
    return Guard(Not(Zero(field)),
                 ImpliedDecimalConversion(element, field, 10, 2, kNoAmount, DecimalVariant::kAlways));
}

}  // namespace

// clang-format off
const Step& MapDebiF() {
    static const Step step = [] {
        return Guard(Not(All({Zero(bien(u"avcbl")), Zero(bien(u"vcat"))})), ElementBuilder(out(u"debi"), {
            Amount(out(u"pvd"), bien(u"pvc")),
            TextFieldReader(out(u"opvd"), bien(u"opv")),
            Amount(out(u"pav"), bien(u"pav")),
            NumericFieldReader(out(u"afv"), bien(u"afv"), u"0", Writer::kYear),
            TextFieldReader(out(u"itp"), bien(u"itp")),
            TextFieldReader(out(u"noe"), bien(u"noedo")),
            LeafWriter(out(u"avc"), bien(u"avcbl"), Writer::kYear),
            ImpliedDecimalConversion(out(u"vcat"), bien(u"vcat"), 10, 2, kNoAmount, DecimalVariant::kAlways),
            Amount(out(u"vcs"), bien(u"vcs")),
            Amount(out(u"vcc"), bien(u"vcc")),
            Amount(out(u"bl"), bien(u"bl")),
            TextFieldReader(out(u"uso"), bien(u"uso")),
            Guard(Not(All({Zero(bien(u"vcbe")), TextBlank(bien(u"clbe"))})), ElementBuilder(out(u"bru"), {
                ImpliedDecimalConversion(out(u"bvc"), bien(u"vcbe"), 10, 2, kNoAmount, DecimalVariant::kAlways),
                LeafWriter(out(u"bcl"), bien(u"clbe")),
            })),
            NumericFieldReader(out(u"sfc"), bien(u"seca")),
            NumericFieldReader(out(u"sfs"), bien(u"sfpc")),
            Guard(Not(Zero(bien(u"cpt"))), ImpliedDecimalConversion(out(u"cpt"), bien(u"cpt"), 3, 6, u"000,000000", DecimalVariant::kAlways)),
            NumericFieldReader(out(u"ant"), bien(u"aabi"), u"0", Writer::kYear),
        }));
    }();
    return step;
}
// clang-format on

}  // namespace finretorno
