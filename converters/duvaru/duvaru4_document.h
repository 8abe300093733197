#pragma once
// The text document of the DUVARU4 exchange format: one header line, the expedientes (each opened by a
// line that holds the "@41#" marker the driver writes, with its property pieces opened by "@15#"), and
// the trailer line. The syntax is the process-wide command tree of duvaru4_syntax.h; a document only
// links it and parses with it. The driver sets code page 1252 and byte order 1 before Load.

#include <string>

#include "runtime/text/text_document.h"

namespace DUVARU4 {

class DUVARU4Document : public quorix::text::trel::CTextDocument {
  public:
    // Sets the root command of the static command tree (the same on every construction).
    DUVARU4Document();
    ~DUVARU4Document() override;

    DUVARU4Document(const DUVARU4Document&) = delete;
    DUVARU4Document& operator=(const DUVARU4Document&) = delete;
};

// Loads one of the converter's work files (a path of bytes) in code page 1252.
void LoadWorkFile(DUVARU4Document& document, const std::string& path);

}  // namespace DUVARU4
