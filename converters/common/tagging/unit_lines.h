#pragma once
// How a unit's lines after its first reach the group work file; the plain form copies them whole. A
// converter's form may cut a line into several (a REPARTO line into its head and shares) and tell the
// line right after the unit's first (its partner) from the others.

#include <cstdint>
#include <string_view>

#include "converters/common/files/line_writer.h"

class UnitLines {
  public:
    virtual ~UnitLines() = default;
    virtual void StartUnit() {}
    virtual void Copy(std::string_view line, LineWriter& out) { out.WriteLine(line); }
    // How Copy writes a line: whole (`made` empty), or cut into its head (where `withHead`) and `pieces`
    // lines of the run's own making, no line of the unit's own (a REPARTO line's shares), read as the
    // record `made` names, e.g. "PORCENTAJES REPARTO". `pieceMarkers`: the markers' characters that
    // would begin the first such line that begins with them, which would then read as tagged.
    struct Cut {
        std::string_view made;
        bool withHead = false;
        int32_t pieces = 0;
        std::string_view pieceMarkers;
    };
    // Takes the line as Copy does, and tells how Copy writes it; nothing is written.
    virtual Cut Plan(std::string_view) { return {}; }
};
