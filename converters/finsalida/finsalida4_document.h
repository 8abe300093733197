#pragma once
// The text document of the FINSALIDA4 exchange format: one header line, the fincas (each opened by a line
// that holds the "@11#" marker the driver writes, its sections cut by the other markers) and the trailer
// line. The syntax is the process-wide command tree of finsalida4_syntax.h; a document only links it and
// parses with it. The road loads the work files into it in code page 1252 (LoadWorkFile).

#include "converters/common/documents/work_file_document.h"
#include "converters/common/syntax/syntax_document.h"
#include "converters/finsalida/finsalida4_syntax.h"

namespace FINSALIDA4 {

using FINSALIDA4Document = SyntaxDocument<&TheSyntax>;
using ::LoadWorkFile;

}  // namespace FINSALIDA4
