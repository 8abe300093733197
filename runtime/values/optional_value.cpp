/*
 * Copies a text value to the heap and reads it back by value, throwing Error before a null pointer
 * is dereferenced.
 */
#include "runtime/values/optional_value.h"

#include "runtime/values/exception.h"

namespace quorix {

std::unique_ptr<NullableString> CloneNullableString(const NullableString& value) {
    return std::make_unique<NullableString>(value);
}

NullableString ReadNonNull(const NullableString* value) {
    if (value == nullptr) throw Error(NullableString(u"Trying to read NULL value."));
    return *value;
}

}  // namespace quorix
