#include <cmath>

#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"
#include "runtime/values/date_time.h"

namespace quorix::mapping::detail {

namespace {

// first sep second sep third, from the field texts as they stand; empty when a part is missing.
bool Assemble(In* record, const Step& step, char16_t separator, std::u16string& text) {
    const text::CTextNode* first = text::FindChild(record, *step.fields[0]);
    const text::CTextNode* second = text::FindChild(record, *step.fields[1]);
    const text::CTextNode* third = text::FindChild(record, *step.fields[2]);
    if (second == nullptr || third == nullptr) return false;
    text.assign(first->GetValue());
    text.push_back(separator);
    text.append(second->GetValue());
    text.push_back(separator);
    text.append(third->GetValue());
    return true;
}

}  // namespace

void RunDateAssembly(const Step& step, In* record, Out* parent) {
    const text::CTextNode* year = text::FindChild(record, *step.fields[0]);
    if (year == nullptr) return;
    // The year is read as a number even when blank (blank reads as 0), so a year that is no number fails.
    const bool blank = IsTrimBlank(year->GetValue());
    const bool zero = std::ceil(text::ReadNodeDouble(year)) == 0.0;
    std::u16string date;
    if (blank || zero) {
        date = step.defaultText;
    } else if (!Assemble(record, step, u'-', date)) {
        // Without month or day there is no date to write (parsed records always have both).
        return;
    }
    if (step.dateVariant == DateVariant::kSuppressed && date == step.defaultText) return;
    const DateTimeValue value = ParseDateTime(date);
    WriteDateTime(parent, step.element, value);
}

void RunTimeAssembly(const Step& step, In* record, Out* parent) {
    const text::CTextNode* hour = text::FindChild(record, *step.fields[0]);
    if (hour == nullptr) return;
    std::u16string time;
    if (IsTrimBlank(hour->GetValue())) {
        time = step.defaultText;
    } else if (!Assemble(record, step, u':', time)) {
        return;
    }
    const DateTimeValue value = ParseDateTime(time);
    WriteDateTime(parent, step.element, value);
}

}  // namespace quorix::mapping::detail
