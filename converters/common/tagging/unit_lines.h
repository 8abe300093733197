#pragma once
// How a unit's lines after its first reach the group work file; the plain form copies them whole. A
// converter's form may cut a line into several (a REPARTO line into its head and shares) and tell the
// line right after the unit's first (its partner) from the others.

#include <string_view>

#include "converters/common/files/line_writer.h"

class UnitLines {
  public:
    virtual ~UnitLines() = default;
    virtual void StartUnit() {}
    virtual void Copy(std::string_view line, LineWriter& out) { out.WriteLine(line); }
    // Takes the line as Copy would, and tells where a line that Copy makes of it, no line of the
    // unit's own (a REPARTO share), would begin with a marker's characters: such a line would read as a
    // tagged one. Empty markers when none would.
    struct MadeLineMarkers {
        std::string_view markers;
        std::string_view record;  // what the made line is read as, e.g. "PORCENTAJES REPARTO"
    };
    virtual MadeLineMarkers MarkerTextOfMadeLine(std::string_view) { return {}; }
};
