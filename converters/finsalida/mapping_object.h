#pragma once
// The one state record of a FIN output conversion, as the mapping sees it: the label of the record
// type being mapped, which the driver's error report prints. The driver's own fields (the roots of the
// parsed work files, the group offsets, the failing unit's position, the saved header and trailer
// lines) and its operations belong to the driver; the mapping keeps its own state per call.

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;  // e.g. "11 - FINCA"; narrow, code page 1252
};
