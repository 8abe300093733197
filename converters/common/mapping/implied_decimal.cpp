#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping::detail {

void RunImpliedDecimalConversion(const Step& step, In* record, MappingState& state, Out* parent) {
    text::CTextNode* field = text::FindChild(record, *step.fields.front());
    if (field == nullptr) return;
    const std::u16string_view text = field->GetValue();
    // The one-based substrings (1, n) and (n + 1, m), clipped at the end of the text; with whole
    // positive bounds they are plain slices, so nothing is copied unless the value is written.
    const size_t n = static_cast<size_t>(step.integerDigits);
    const size_t m = static_cast<size_t>(step.fractionDigits);
    const std::u16string_view integerPart = text.substr(0, n);
    const std::u16string_view fractionPart = text.size() > n ? text.substr(n, m) : std::u16string_view();
    // Blank when the value with its whitespace collapsed is ",": both parts empty or blank.
    const bool blank = IsTrimBlank(integerPart) && IsTrimBlank(fractionPart);
    std::u16string value;
    if (!blank) {
        value.reserve(integerPart.size() + 1 + fractionPart.size());
        value.append(integerPart).append(u",").append(fractionPart);
    }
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
