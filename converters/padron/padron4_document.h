#pragma once
// The text document of the PADRON4 exchange format: one header line, the properties (each opened by a
// line that starts with the "@53#" marker the driver writes, followed by its holder lines) and the
// trailer line. The syntax is the process-wide command tree of padron4_syntax.h; a document only links it
// and parses with it. The road loads the work files into it in code page 1252 (LoadWorkFile).

#include "converters/common/syntax/syntax_document.h"
#include "converters/padron/padron4_syntax.h"

namespace PADRON4 {

using PADRON4Document = SyntaxDocument<&TheSyntax>;

}  // namespace PADRON4
