#pragma once
// Tests only: whether libxml2's xmllint reads a file as well-formed XML, run through the child-process
// runner like every other program the tests start.

#include <filesystem>

namespace qx_testing {

// True when xmllint is on the PATH.
bool XmllintFound();

// True when `xmllint --noout` reads the file without an error; false also when xmllint is not found.
bool WellFormedXml(const std::filesystem::path& path);

}  // namespace qx_testing
