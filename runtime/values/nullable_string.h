#pragma once
// The runtime's basic value: UTF-16 text plus a flag that tells an absent value from the empty text.

#include <string>
#include <string_view>

namespace quorix {

struct NullableString {
    std::u16string value;
    bool isNull = false;

    NullableString() = default;
    // A null pointer gives the absent value; any other pointer a present copy.
    NullableString(const char16_t* text) : value(text ? text : u""), isNull(text == nullptr) {}  // NOLINT
    NullableString(std::u16string text) : value(std::move(text)) {}                              // NOLINT
    NullableString(std::u16string_view text) : value(text) {}                                    // NOLINT

    static NullableString Null() { return NullableString(static_cast<const char16_t*>(nullptr)); }

    friend bool operator==(const NullableString&, const NullableString&) = default;
};

}  // namespace quorix
