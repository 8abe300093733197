#pragma once
// The text document of the DUVARU4 exchange format: one header line, the expedientes (each opened by a
// line that holds the "@41#" marker the driver writes, with its property pieces opened by "@15#"), and
// the trailer line. The syntax is the process-wide command tree of duvaru4_syntax.h; a document only
// links it and parses with it. The road loads the work files into it in code page 1252 (LoadWorkFile).

#include "converters/common/documents/work_file_document.h"
#include "converters/common/syntax/syntax_document.h"
#include "converters/duvaru/duvaru4_syntax.h"

namespace DUVARU4 {

using DUVARU4Document = SyntaxDocument<&TheSyntax>;
using ::LoadWorkFile;

}  // namespace DUVARU4
