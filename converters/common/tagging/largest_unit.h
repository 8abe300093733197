#pragma once
// The bytes of the body's largest unit, as the group extraction copies it: from a tagged line whose
// markers hold the unit's marker up to the next such line or the trailer, line breaks counted. The
// scan tallies them as it tags the source, so that the room a run needs is known before the pipeline
// starts.

#include <cstdint>
#include <string>
#include <string_view>

class LargestUnit {
  public:
    explicit LargestUnit(std::string_view unitMarker) : unitMarker_(unitMarker) {}

    // What the tagging wrote for one source line: `lines` lines, each ended by its line break.
    void Tagged(std::string_view tagged, int64_t lines);

    int64_t Bytes() const { return unit_ > largest_ ? unit_ : largest_; }

  private:
    // One tagged line, without its CR LF.
    void Line(std::string_view line);

    std::string unitMarker_;
    bool opened_ = false;  // a unit's line was met: what follows belongs to a unit
    int64_t unit_ = 0;     // the bytes of the unit being tallied
    int64_t largest_ = 0;  // of the units before it
};
