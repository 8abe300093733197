#pragma once
// The state record of the FIN output mapping that the road sees: the label of the record being mapped,
// which the failure reports print. The road makes one for the run and a fresh one for each finca of the
// failing-finca search; the mapping receives it by reference and keeps its own state per call.

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;  // e.g. "11 - FINCA"; narrow, code page 1252
};
