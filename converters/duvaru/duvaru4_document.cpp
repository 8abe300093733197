/*
 * Links the shared syntax tree into each new document and loads work files in code page 1252, set
 * before Load decodes the bytes.
 */
#include "converters/duvaru/duvaru4_document.h"

#include "converters/duvaru/duvaru4_syntax.h"
#include "runtime/text/text_file_path.h"

namespace DUVARU4 {

DUVARU4Document::DUVARU4Document() {
    rootCommand = &TheSyntax().root;
}

DUVARU4Document::~DUVARU4Document() = default;

void LoadWorkFile(DUVARU4Document& document, const std::string& path) {
    document.codePage = 1252;
    document.byteOrder = 1;
    document.Load(quorix::text::trel::WidenPath(path));
}

}  // namespace DUVARU4
