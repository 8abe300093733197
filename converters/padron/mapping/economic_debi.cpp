// `debi`: the property's economic data, amounts with implied decimals written as cut (leading zeros
// kept), the two numbers as their field text.

#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"
#include "converters/padron/mapping/padron_steps.h"
#include "converters/padron/mapping/property_steps.h"

namespace padron {

using namespace quorix::mapping;
namespace bi = in::bi;

// clang-format off
const Step kDebi = ElementBuilder(out::debi, {
    YearFieldReader(out::avc, bi::epc),
    ImpliedDecimalConversion(out::vcat, bi::vcat, 10, 2, u"0,0", DecimalVariant::kAlways),
    ImpliedDecimalConversion(out::vcs, bi::vcsu, 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
    ImpliedDecimalConversion(out::vcc, bi::vcc, 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
    ImpliedDecimalConversion(out::bl, bi::bl, 10, 2, u"0000000000,00", DecimalVariant::kNotDefault),
    TextFieldReader(out::uso, bi::uso),
    TextFieldReader(bi::cb, FromRecord(kCurrentProperty, ElementBuilder(out::bru, {
        ImpliedDecimalConversion(out::bvc, bi::imp, 10, 2, u"0,0", DecimalVariant::kAlways),
        LeafWriter(out::bcl, bi::cb),
    }))),
    NumericFieldReader(out::sfc, bi::sup, u"0"),
    NumericFieldReader(out::sfs, bi::sups, u"0"),
    ImpliedDecimalConversion(out::cpt, bi::cpr, 3, 6, u"000,000000", DecimalVariant::kNotDefault),
});
// clang-format on

}  // namespace padron
