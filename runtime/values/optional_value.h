#pragma once
// The optional value of the mapping's optional-value steps: an owned heap copy of a value, or none.

#include <memory>

#include "runtime/values/nullable_string.h"

namespace quorix {

// A new heap copy of the value, text and null flag.
std::unique_ptr<NullableString> CloneNullableString(const NullableString& value);

// A copy of the value held; no value throws quorix::Error "Trying to read NULL value.". A held value
// whose null flag is set is read like any other.
NullableString ReadNonNull(const NullableString* value);

}  // namespace quorix
