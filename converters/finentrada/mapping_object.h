#pragma once
// The one state record of a FIN input conversion, as far as the mapping sees it: the label of the record
// being mapped, which the driver's reports print. The mapping receives it by reference, keeps its own
// state per call and writes nothing into it (no FIN input table sets a label). The driver's fields come
// with the driver.

#include <string>

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;  // narrow, code page 1252; starts empty and stays so
};
