#pragma once
// The state record of the PADRON mapping that the road sees: the label of the record being mapped,
// which the failure reports print, and the header's file type, which chooses the stylesheet line. The
// road makes one for the run and a fresh one for each property of the failing-property search; the
// mapping receives it by reference and keeps its own state per call.

#include <string>

namespace padron {

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;   // e.g. "53 - BIEN INMUEBLE"; narrow, code page 1252
    std::string fileTypeCode;  // the header's tfi value; "CDOC" adds the stylesheet
};

}  // namespace padron
