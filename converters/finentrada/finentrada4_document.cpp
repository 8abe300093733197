/*
 * Points each new document at the shared syntax tree and loads work files into it as code page
 * 1252 text.
 */
#include "converters/finentrada/finentrada4_document.h"

#include "converters/finentrada/finentrada4_syntax.h"
#include "runtime/text/text_file_path.h"

namespace FINENTRADA4 {

FINENTRADA4Document::FINENTRADA4Document() {
    rootCommand = &TheSyntax().root;
}

FINENTRADA4Document::~FINENTRADA4Document() = default;

void LoadWorkFile(FINENTRADA4Document& document, const std::string& path) {
    // Must be set before Load, which decodes the bytes by it: byte D1 becomes U+00D1.
    document.codePage = 1252;
    document.byteOrder = 1;
    document.Load(quorix::text::trel::WidenPath(path));
}

}  // namespace FINENTRADA4
