#pragma once
// The two optional blocks of an `exp`, the same for a property and for a holder over their own fields:
// `expg` when its year field is not zero, and `expec` likewise.

#include "converters/common/mapping/mapping_steps.h"
#include "runtime/values/schema_tables.h"

namespace padron {

// `expg`: year, reference, office (written as an integer).
quorix::mapping::Step ExpgBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
                                const quorix::MemberInfo& office);
// `expec`: year, reference (blank when zero), office.
quorix::mapping::Step ExpecBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
                                 const quorix::MemberInfo& office);

}  // namespace padron
