#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping::detail {

void RunImpliedDecimalConversion(const Step& step, In* record, MappingState& state, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    const std::u16string_view text = field->GetValue();
    const std::u16string integerPart = SubstringXPath(text, 1.0, step.integerDigits);
    const std::u16string fractionPart = SubstringXPath(text, step.integerDigits + 1.0, step.fractionDigits);
    // Blank when the value with its whitespace collapsed is ",": both parts empty or blank.
    const bool blank = IsTrimBlank(integerPart) && IsTrimBlank(fractionPart);
    std::u16string value;
    if (!blank) value = Concat(Concat(integerPart, u","), fractionPart);
    const std::u16string& chosen = blank ? step.defaultText : value;
    const bool write = step.decimalVariant == DecimalVariant::kAlways || chosen != step.defaultText;
    if (!write) return;
    if (step.element.member == nullptr) {
        RunGroup(step, record, state, parent);
    } else {
        WriteText(parent, step.element, NullableString(chosen));
    }
}

}  // namespace quorix::mapping::detail
