#pragma once
// The text document of the FINRETORNO4 exchange format as the converter's work files hold it: the header
// line, the tagged lines of the expedientes (each opened by "@41#", its FINCA groups by "@11#", their
// sections by the markers of finretorno4_syntax.h) and the trailer line. The syntax is the process-wide
// command tree of finretorno4_syntax.h; a document only links it and parses with it. The road loads the
// work files into it in code page 1252 (LoadWorkFile).

#include "converters/common/documents/work_file_document.h"
#include "converters/common/syntax/syntax_document.h"
#include "converters/finretorno/finretorno4_syntax.h"

namespace FINRETORNO4 {

using FINRETORNO4Document = SyntaxDocument<&TheSyntax>;
using ::LoadWorkFile;

}  // namespace FINRETORNO4
