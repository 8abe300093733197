#include "converters/common/mapping/blank_tests.h"

#include <cmath>

#include "runtime/values/numeric_conversions.h"

namespace quorix::mapping {

namespace {
// The characters that collapsing whitespace removes at the ends.
bool IsCollapsible(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
}  // namespace

bool IsTextBlank(std::u16string_view text) {
    for (char16_t c : text) {
        if (c != u'0' && !IsCollapsible(c)) return false;
    }
    return true;
}

bool IsTrimBlank(std::u16string_view text) {
    for (char16_t c : text) {
        if (!IsCollapsible(c)) return false;
    }
    return true;
}

bool IsZero(std::u16string_view text, std::u16string_view whenBlank) {
    // A NaN rounds up to NaN, which is not 0. Comparing the number with 0 gives the same outcome as
    // comparing its formatted text with "0" (negative zero formats as "0").
    return std::ceil(ParseDouble(IsTrimBlank(text) ? whenBlank : text)) == 0.0;
}

}  // namespace quorix::mapping
