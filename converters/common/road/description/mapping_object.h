#pragma once
// The state record of a converter's mapping as far as the road sees it: the label of the record being
// mapped, which the failure reports print. The road makes one for the run and a fresh one for each unit
// of the failing-unit search; the mapping receives it by reference and keeps its own state per call. A
// converter whose mapping keeps more across calls defines a mapping object of its own, in its namespace.

#include <string>

class LabelOnlyMappingObject {
  public:
    LabelOnlyMappingObject() = default;
    LabelOnlyMappingObject(const LabelOnlyMappingObject&) = delete;
    LabelOnlyMappingObject& operator=(const LabelOnlyMappingObject&) = delete;

    // e.g. "41 - EXPEDIENTE"; narrow, code page 1252; empty until a step stores one.
    std::string recordLabel;
};
