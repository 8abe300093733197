#pragma once
// The one state record of a FIN return conversion. The mapping reads and writes only the label of the
// record being mapped, which the driver's reports print when a mapping call fails; every other value
// of a mapping call lives in that call's own state (finretorno_mapping.h).

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;  // e.g. "41 - EXPEDIENTE"; narrow, code page 1252
};
