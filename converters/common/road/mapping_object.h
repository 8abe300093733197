#pragma once
// The state record of a converter's mapping as far as the road sees it: the label of the record being
// mapped, which the failure reports print. The road makes one for the run and a fresh one for each unit
// of the failing-unit search; the mapping receives it by reference and keeps its own state per call. A
// converter whose mapping keeps more across calls defines its own (a program holds one converter).

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    // e.g. "41 - EXPEDIENTE"; narrow, code page 1252; empty until a step stores one.
    std::string recordLabel;
};
