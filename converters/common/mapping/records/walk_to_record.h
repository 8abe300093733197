#pragma once
// A walk to a record command, read off the syntax like WalkFrom: a group command that shares the
// record's name is no path to it ("REPARTO" names both the pieces of one distribution line and the
// record among them, so WalkFrom finds two paths and refuses).

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "converters/common/mapping/records/walk.h"

namespace quorix::mapping {

// From the node `levelsUp` levels above a `from` record down to the record command named `record`.
Walk WalkToRecordFrom(const SyntaxTree& syntax, std::u16string_view from, int32_t levelsUp,
                      std::u16string_view record, std::initializer_list<Keep> keeps = {});

}  // namespace quorix::mapping
