#pragma once
// The one state record of a DUVARU conversion, as far as the mapping reads and writes it: the label of
// the record type being mapped, which the driver's failure reports print. The mapping receives it by
// reference and keeps every other value in a state of its own per call.

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    // e.g. "41 - EXPEDIENTE"; narrow, code page 1252; empty until a step stores one.
    std::string recordLabel;
};
