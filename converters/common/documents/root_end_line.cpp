/*
 * Tests a line for the root end tag by comparing its clamped prefix; zero means equal.
 */
#include "converters/common/documents/root_end_line.h"

int32_t IsRootEndLine(std::string_view text, std::string_view rootEndTag) {
    return text == rootEndTag ? 0 : 1;
}

bool BeginsWithRootEnd(std::string_view line, std::string_view rootEndTag) {
    return IsRootEndLine(line.substr(0, rootEndTag.size()), rootEndTag) == 0;
}
