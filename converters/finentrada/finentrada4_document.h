#pragma once
// The text document of the FINENTRADA4 exchange format as the driver's work files hold it: the header
// line, the tagged expedientes (each level opened by the markers the driver writes) and the trailer line.
// The syntax is the process-wide command tree of finentrada4_syntax.h; a document only links it and
// parses with it. The road loads the work files into it in code page 1252 (LoadWorkFile).

#include "converters/common/documents/work_file_document.h"
#include "converters/common/syntax/syntax_document.h"
#include "converters/finentrada/finentrada4_syntax.h"

namespace FINENTRADA4 {

using FINENTRADA4Document = SyntaxDocument<&TheSyntax>;
using ::LoadWorkFile;

}  // namespace FINENTRADA4
