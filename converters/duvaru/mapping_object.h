#pragma once
// The state record of the DUVARU mapping that the road sees: the label of the record being mapped,
// which the failure reports print. The road makes one for the run and a fresh one for each expediente of
// the failing-expediente search; the mapping receives it by reference and keeps its own state per call.

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;  // e.g. "41 - EXPEDIENTE"; narrow, code page 1252
};
