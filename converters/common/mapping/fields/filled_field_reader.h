#pragma once
// A field brought back to its width: the text, whose trailing blanks the store removed, with the start
// of a fill text in front (kLeft: "12" in "000000" gives "000012") or behind it (kRight: "AB" gives
// "AB    "), the fill cut as SubstringXPath(fill, 1, width - length) with width the fill's length.
// Written unless the field is trim-blank.

#include <cstdint>
#include <string>

#include "converters/common/mapping/core/mapping_steps.h"

namespace quorix::mapping {

enum class FillSide : uint8_t { kLeft, kRight };

Step FilledFieldReader(const Element& element, const MemberInfo& field, std::u16string fill, FillSide side);

}  // namespace quorix::mapping
