#pragma once
// A RecordIterator whose records map to nothing: the walk only sets its label (once per last-level
// loop, as RecordIterator does), for records the document carries but does not write.

#include <string>

#include "converters/common/mapping/core/mapping_steps.h"

namespace quorix::mapping {

Step EmptyRecordIterator(const Walk& walk, std::u16string label);
Step EmptyRecordIterator(const Walk&& walk, std::u16string label) = delete;

}  // namespace quorix::mapping
