/*
 * Links each document to the root of the shared syntax, and loads a work file with code page 1252
 * and the byte order set before the load.
 */
#include "converters/finsalida/finsalida4_document.h"

#include "converters/finsalida/finsalida4_syntax.h"
#include "runtime/text/text_file_path.h"

namespace FINSALIDA4 {

FINSALIDA4Document::FINSALIDA4Document() {
    rootCommand = &TheSyntax().root;
}

FINSALIDA4Document::~FINSALIDA4Document() = default;

void LoadWorkFile(FINSALIDA4Document& document, const std::string& path) {
    document.codePage = 1252;
    document.byteOrder = 1;
    document.Load(quorix::text::trel::WidenPath(path));
}

}  // namespace FINSALIDA4
