#pragma once
// The text document of a converter's exchange format: it parses with the format's process-wide command
// tree (`theSyntax()`, made on first use) and only links it. The road loads the work files into it in
// code page 1252 (LoadWorkFile).

#include "runtime/text/text_document.h"

template <auto theSyntax>
class SyntaxDocument final : public quorix::text::trel::CTextDocument {
  public:
    SyntaxDocument() { rootCommand = &theSyntax().root; }
    ~SyntaxDocument() override = default;

    SyntaxDocument(const SyntaxDocument&) = delete;
    SyntaxDocument& operator=(const SyntaxDocument&) = delete;
};
