/*
 * Adds three number fields of a record and writes the total as one integer element. When one of
 * the three fields is missing, nothing is written.
 */
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/step_families.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping::detail {

void RunCountSum(const Step& step, In* record, Out* parent) {
    const text::CTextNode* first = text::FindChild(record, *step.fields[0]);
    const text::CTextNode* second = text::FindChild(record, *step.fields[1]);
    const text::CTextNode* third = text::FindChild(record, *step.fields[2]);
    if (first == nullptr || second == nullptr || third == nullptr) return;
    // Added in field order; a blank count reads as 0.
    double sum = text::ReadNodeDouble(first);
    sum += text::ReadNodeDouble(second);
    sum += text::ReadNodeDouble(third);
    // Converted once, after the addition, so 1.5, 1.5 and 1 reach toLong as 4.0 and not as three
    // parts.
    const int64_t total = step.toLong(sum);
    WriteInt64(parent, step.element, total);
}

}  // namespace quorix::mapping::detail
