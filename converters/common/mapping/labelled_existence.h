#pragma once
// ExistenceTest as the test of a list over a group of records: before each loop over one node's
// records it stores the list's record label (also when no record follows, so that a failure while the
// list is built is reported under it), and it sets the flag at the first record, or at the first that
// has a given field; every level of the walk stops once the flag is set. It never clears the flag:
// the step that calls it does (ExistencePair).

#include <string>

#include "converters/common/mapping/step.h"
#include "converters/common/mapping/walk.h"

namespace quorix::mapping {

// The flag at the first record the walk reaches.
Step LabelledExistenceTest(const Walk& walk, FlagSlot flag, std::u16string label);
// The flag at the first record that has `field`.
Step LabelledExistenceTest(const Walk& walk, const MemberInfo& field, FlagSlot flag, std::u16string label);

}  // namespace quorix::mapping
