#pragma once
// The text document of the FINENTRADA4 exchange format as the driver's work files hold it: the header
// line, the tagged expedientes (each level opened by the markers the driver writes) and the trailer
// line. The syntax is the process-wide command tree of finentrada4_syntax.h; a document only links it
// and parses with it. The driver sets code page 1252 before Load.

#include <string>

#include "runtime/text/text_document.h"

namespace FINENTRADA4 {

class FINENTRADA4Document : public quorix::text::trel::CTextDocument {
  public:
    // Sets the root command and writes the links of the static command tree (the same on every
    // construction).
    FINENTRADA4Document();
    ~FINENTRADA4Document() override;

    FINENTRADA4Document(const FINENTRADA4Document&) = delete;
    FINENTRADA4Document& operator=(const FINENTRADA4Document&) = delete;
};

// Loads one of the converter's work files (a path of bytes) in code page 1252.
void LoadWorkFile(FINENTRADA4Document& document, const std::string& path);

}  // namespace FINENTRADA4
