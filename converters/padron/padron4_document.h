#pragma once
// The text document of the PADRON4 exchange format: one header line, the properties (each opened by a
// line that starts with the "@53#" marker the driver writes, followed by its holder lines) and the trailer
// line. The syntax is the process-wide command tree of padron4_syntax.h; a document only links it and
// parses with it. The road loads the work files in code page 1252.

#include "runtime/text/text_document.h"

namespace PADRON4 {

class PADRON4Document : public quorix::text::trel::CTextDocument {
  public:
    // Sets the root command and writes the links of the static command tree (the same on every
    // construction).
    PADRON4Document();
    ~PADRON4Document() override;

    PADRON4Document(const PADRON4Document&) = delete;
    PADRON4Document& operator=(const PADRON4Document&) = delete;
};

}  // namespace PADRON4
