#include "converters/padron/padron4_document.h"

#include "converters/padron/padron4_syntax.h"
#include "runtime/text/text_file_path.h"

namespace PADRON4 {

PADRON4Document::PADRON4Document() {
    rootCommand = &TheSyntax().root;
}

PADRON4Document::~PADRON4Document() = default;

void LoadWorkFile(PADRON4Document& document, const std::string& path) {
    document.codePage = 1252;
    document.byteOrder = 1;
    document.Load(quorix::text::trel::WidenPath(path));
}

}  // namespace PADRON4
