/*
 * Points a new document at the shared syntax tree instead of building one, and loads a work file
 * as code page 1252 text into it.
 */
#include "converters/finretorno/finretorno4_document.h"

#include "converters/finretorno/finretorno4_syntax.h"
#include "runtime/text/text_file_path.h"

namespace FINRETORNO4 {

FINRETORNO4Document::FINRETORNO4Document() {
    rootCommand = &TheSyntax().root;
}

FINRETORNO4Document::~FINRETORNO4Document() = default;

void LoadWorkFile(FINRETORNO4Document& document, const std::string& path) {
    document.codePage = 1252;
    document.byteOrder = 1;
    document.Load(quorix::text::trel::WidenPath(path));
}

}  // namespace FINRETORNO4
