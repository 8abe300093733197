/*
 * Removes at most one trailing newline; empty or unbroken text returns unchanged.
 */
#include "converters/common/testing/driver_texts.h"

namespace qx_testing {

std::string WithoutLineBreak(const std::string& line) {
    return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace qx_testing
