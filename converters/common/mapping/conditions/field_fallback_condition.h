#pragma once
// A field test that reads a fixed text in place of a field the record lacks (the fallback chooser), so
// that the condition is never absent.

#include <string>

#include "converters/common/mapping/conditions/condition.h"

namespace quorix::mapping {

// `test` on the record's `field`, or on `missingText` when the record has no such field.
Cond OnFieldOr(const MemberInfo& field, FieldTest test, std::u16string missingText);

}  // namespace quorix::mapping
