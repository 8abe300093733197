#pragma once
// Tests only: where two texts first differ, for a failure's message.

#include <string>
#include <string_view>

namespace qx_testing {

// The bytes with line ends and other control bytes escaped.
std::string Printable(std::string_view bytes);

// The sizes, the first differing byte and its line, and a few bytes of each from a little before.
std::string FirstDifference(std::string_view reference, std::string_view other);

}  // namespace qx_testing
