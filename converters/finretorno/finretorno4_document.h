#pragma once
// The text document of the FINRETORNO4 exchange format as the converter's work files hold it: the header
// line, the tagged lines of the expedientes (each opened by "@41#", its FINCA groups by "@11#", their
// sections by the markers of finretorno4_syntax.h) and the trailer line. The syntax is the process-wide
// command tree of finretorno4_syntax.h; a document only links it and parses with it.

#include <string>

#include "runtime/text/text_document.h"

namespace FINRETORNO4 {

class FINRETORNO4Document : public quorix::text::trel::CTextDocument {
  public:
    // Sets the root command of the static command tree.
    FINRETORNO4Document();
    ~FINRETORNO4Document() override;

    FINRETORNO4Document(const FINRETORNO4Document&) = delete;
    FINRETORNO4Document& operator=(const FINRETORNO4Document&) = delete;
};

// Loads one of the converter's work files (a path of bytes) in code page 1252.
void LoadWorkFile(FINRETORNO4Document& document, const std::string& path);

}  // namespace FINRETORNO4
