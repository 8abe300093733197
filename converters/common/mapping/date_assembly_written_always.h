#pragma once
// DateAssembly in the form that a row always writes: whenever the record has the year field, the
// element is written, with the date of the year, month and day fields (4, 2, 2), or "0001-01-01" when
// the year is blank or zero and also when the record lacks the month or the day, so that a date is
// never taken from anything but the record's own fields.

#include "converters/common/mapping/step.h"

namespace quorix::mapping {

Step DateAssemblyWrittenAlways(const Element& element, const MemberInfo& year, const MemberInfo& month,
                               const MemberInfo& day);

}  // namespace quorix::mapping
