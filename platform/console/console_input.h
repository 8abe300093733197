#pragma once
// Reading one console line from standard input, as bytes.

#include <string>

namespace platform::console {

// Reads one whole line of any length into `line` without its line break ("\n", and one "\r" before it).
// Returns false when the input has ended before any character of a line was read.
bool ReadLine(std::string& line);

}  // namespace platform::console
