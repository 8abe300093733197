#pragma once
// The text document of the FINSALIDA4 exchange format: one header line, the fincas (each opened by a
// line that holds the "@11#" marker the driver writes, its sections cut by the other markers) and the
// trailer line. The syntax is the process-wide command tree of finsalida4_syntax.h; a document only
// links it and parses with it. The driver sets code page 1252 before Load.

#include <string>

#include "runtime/text/text_document.h"

namespace FINSALIDA4 {

class FINSALIDA4Document : public quorix::text::trel::CTextDocument {
  public:
    // Sets the root command of the static command tree (the same on every construction).
    FINSALIDA4Document();
    ~FINSALIDA4Document() override;

    FINSALIDA4Document(const FINSALIDA4Document&) = delete;
    FINSALIDA4Document& operator=(const FINSALIDA4Document&) = delete;
};

// Loads one of the converter's work files (a path of bytes) in code page 1252.
void LoadWorkFile(FINSALIDA4Document& document, const std::string& path);

}  // namespace FINSALIDA4
