#pragma once
// The state record of the PADRON mapping: the label of the record being mapped, which the failure
// reports print, the header's file type, which chooses the stylesheet line, and the few values that the
// mapping steps hand to each other. The road makes one for the run and a fresh one for each property of
// the failing-property search; the mapping receives it by reference.

#include <string>

namespace quorix::text {
class CTextNode;
}

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    std::string recordLabel;   // e.g. "53 - BIEN INMUEBLE"; narrow, code page 1252
    std::string fileTypeCode;  // the header's tfi value; "CDOC" adds the stylesheet

    // --- mapping state ---
    // Current records that one mapping step hands to the steps below it. State that the mapping
    // steps add goes in this section only.
    quorix::text::CTextNode* currentPropertyGroup = nullptr;  // the property group's node
    quorix::text::CTextNode* currentProperty = nullptr;       // its BIEN INMUEBLE record
    quorix::text::CTextNode* currentTitular = nullptr;        // the TITULAR record being mapped
    bool dcfExists = false;  // existence flag of the header's `dcf`, read by its default chooser
    // --- end of mapping state ---
};
