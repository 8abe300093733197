/*
 * Tests a value's text against one facet under a whitespace mode. The three length checks go
 * through Length to WhitespaceLength, and the enumeration check goes through WhitespaceEquals. The
 * check objects hold no state, so a result depends on the arguments alone.
 */
#include "runtime/values/facets.h"

#include "runtime/values/numeric_conversions.h"
#include "runtime/values/string_functions.h"

namespace quorix {

// constinit rejects any initializer that would need code at startup, so other static initializers
// may use these objects. Their external linkage comes from the extern declarations in the header.
constinit const FacetCheckType_Success kFacetCheckSuccess;
constinit const FacetCheckType_string_length kFacetCheckStringLength;
constinit const FacetCheckType_string_minLength kFacetCheckStringMinLength;
constinit const FacetCheckType_string_maxLength kFacetCheckStringMaxLength;
constinit const FacetCheckType_string_enumeration kFacetCheckStringEnumeration;

namespace {

// Compared as signed numbers, so that a (malformed) negative facet number is never met by a wrapped length.
int64_t Length(std::u16string_view value, int32_t whitespaceMode) {
    return static_cast<int64_t>(WhitespaceLength(value, whitespaceMode));
}

}  // namespace

size_t WhitespaceLength(std::u16string_view value, int32_t whitespaceMode) {
    // Replacing swaps characters one for one and keeps the length, so only collapsing needs a new
    // text: " a  b " counts 3 collapsed and 6 otherwise.
    if (whitespaceMode == kWhitespaceCollapse) return CollapseWhitespace(value).size();
    return value.size();
}

bool WhitespaceEquals(int32_t whitespaceMode, std::u16string_view value, std::u16string_view text) {
    if (whitespaceMode == kWhitespaceCollapse) return CollapseWhitespace(value) == text;
    if (whitespaceMode == kWhitespaceReplace) {
        // Unequal sizes settle the answer, and equal ones keep text[i] in range below.
        if (value.size() != text.size()) return false;
        for (size_t i = 0; i < value.size(); ++i) {
            // Only the value is normalized. A TAB in the text therefore matches nothing, not even
            // a TAB in the value.
            const char16_t expected = IsXmlWhitespace(value[i]) ? u' ' : value[i];
            if (text[i] != expected) return false;
        }
        return true;
    }
    return value == text;
}

int32_t FacetCheckType_Success::Check(std::u16string_view, const FacetInfo&, int32_t) const {
    return 1;
}

int32_t FacetCheckType_string_length::Check(std::u16string_view value, const FacetInfo& facet,
                                            int32_t whitespaceMode) const {
    return Length(value, whitespaceMode) == facet.number ? 1 : 0;
}

int32_t FacetCheckType_string_minLength::Check(std::u16string_view value, const FacetInfo& facet,
                                               int32_t whitespaceMode) const {
    return Length(value, whitespaceMode) >= facet.number ? 1 : 0;
}

int32_t FacetCheckType_string_maxLength::Check(std::u16string_view value, const FacetInfo& facet,
                                               int32_t whitespaceMode) const {
    // An empty value against the number -1 compares 0 <= -1 and is refused.
    return Length(value, whitespaceMode) <= facet.number ? 1 : 0;
}

int32_t FacetCheckType_string_enumeration::Check(std::u16string_view value, const FacetInfo& facet,
                                                 int32_t whitespaceMode) const {
    // Both answers are nonzero, so a caller cannot use the result as a plain truth value.
    return WhitespaceEquals(whitespaceMode, value, facet.value) ? 3 : 2;
}

}  // namespace quorix
