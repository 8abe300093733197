#pragma once
// The record tagging: every source line goes into the body work file with the markers that the
// converter's syntax splits on in front of it. A converter's tagging rule may write a line's markers,
// insert lines of its own or cut a line into several; the group loop counts what it wrote.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "converters/common/files/line_writer.h"

// The body work file as the tagging writes it.
class TaggedBody {
  public:
    TaggedBody(LineWriter& out, std::string_view unitMarker) : out_(out), unitMarker_(unitMarker) {}

    // One line of the body: the markers, then the text.
    void WriteLine(std::string_view markers, std::string_view text);

    // The lines written so far.
    int64_t Lines() const { return lines_; }
    // True once a line was written with the unit's marker.
    bool UnitOpened() const { return unitOpened_; }

    // The line just tagged belongs to no record of the kind `owner` names (e.g. "BIEN INMUEBLE" for a
    // record of a property's blocks with no property before it in its unit): the run refuses it.
    void RefuseRecord(std::string_view owner) { refusedOwner_ = owner; }
    // The owner named for the line just tagged, if any; cleared by the call.
    std::string TakeRefusedOwner() { return std::exchange(refusedOwner_, {}); }

  private:
    LineWriter& out_;
    std::string unitMarker_;
    int64_t lines_ = 0;
    bool unitOpened_ = false;
    std::string refusedOwner_;
};

// Each line of what the tagging wrote for one source line (`lines` lines, each ended by CR LF, the line
// itself last), to `take` without its break. A source line holds no LF: a lone tagged line needs no
// search for its end.
template <typename Take>
void ForEachTaggedLine(std::string_view tagged, int64_t lines, Take&& take) {
    for (int64_t index = 1; !tagged.empty(); ++index) {
        const std::size_t end = lines == 1 ? tagged.size() - 1 : tagged.find('\n');
        std::string_view one = tagged.substr(0, end);
        tagged = end == std::string_view::npos ? std::string_view() : tagged.substr(end + 1);
        if (one.ends_with('\r')) one.remove_suffix(1);
        take(one, index == lines);
    }
}

// A converter's tagging rule; one object per run, so that it may remember the lines before.
class TaggingRule {
  public:
    virtual ~TaggingRule() = default;
    // Writes the tagged form of one source line, the line itself last (after any line of the rule's
    // own). Every non-empty line arrives, in order, the header and the trailer included: an empty line
    // is no record, and is not tagged.
    virtual void Tag(std::string_view line, TaggedBody& body) = 0;
};
