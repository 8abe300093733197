#pragma once
// Which record of a syntax reads each line of the body, told one line at a time as the group work file
// holds it: its markers, then its text. The syntax's command tree is walked as its splits cut a document,
// in order: a marker is a split's delimiter where the part it cuts is still open (the outer split first,
// as the outer cut is made first), a line break ends a split's first line, and every other marker and
// every text falls to the record the open parts lead to. So the scan knows, before anything is parsed,
// the record that a line will be read as: a line read by another type's layout is a line the run would
// convert as a record it is not.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/syntax/record_layout.h"
#include "runtime/text/trel_commands.h"

namespace quorix::layout {

class RecordReading {
  public:
    // `root` is the syntax's root: a first line (the header), then all but the last line (the body),
    // then the last (the trailer). `records` are the syntax's layouts, each found by its node's name;
    // both outlive the object. A tree of another shape, or a command the walk does not know, throws
    // std::logic_error.
    RecordReading(const text::trel::CTrelCommand& root, std::span<const RecordLayout> records);

    // A record the syntax makes of a line: of its text (with the markers before it that no split took),
    // or, where a split cuts after some of them, of those markers alone.
    struct Made {
        const RecordLayout* record = nullptr;
        bool afterMarkers = false;  // the record's line begins with markers
        bool ofText = false;        // the record holds the line's text
    };
    // The records made of the body's next line, as the group work file holds it (with its markers), in
    // order; none where its text falls where nothing reads it. Valid until the next call.
    const std::vector<Made>& Next(std::string_view line);

  private:
    enum class Kind : uint8_t { kPass, kOnce, kRepeat, kRecord, kNothing };
    struct Node {
        Kind kind = Kind::kNothing;
        int32_t delimiter = -1;    // an index into delimiters_; -1: the line break
        bool breakInPart = false;  // a split of lines: the part holds its line break
        int32_t second = -1;       // kOnce: the part's node
        int32_t sub = -1;          // kPass, kOnce: the rest's; kRepeat: each piece's
        const RecordLayout* record = nullptr;
    };
    static constexpr int32_t kLineBreak = -1;
    static constexpr int32_t kNoCut = -4;  // no token's
    struct Frame {
        int32_t node;
        bool inRest;     // kOnce: the part was cut, the rest is read
        int32_t cutsAt;  // the token the open split cuts at
    };
    Frame Open(int32_t node, bool inRest) const;

    int32_t Add(const text::trel::CTrelCommand* command, std::span<const RecordLayout> records);
    int32_t DelimiterOf(const text::trel::CTextSplitter* splitter, bool& breakInPart);
    // The token at the outermost open split that waits for it, or at the record the parts lead to.
    void Take(int32_t token);
    // The line the record that the parts lead to has read so far is a record of its own.
    void Close(bool withBreak);
    // Opens the parts below the innermost frame down to the record they lead to.
    void Descend();

    // The walk of one line from the open parts in frames_, which it leaves as the line leaves them.
    void Walk(std::string_view markers, bool withText);
    // The open parts as one of the states_, found or added.
    int32_t StateOfFrames();

    std::vector<Node> nodes_;
    std::vector<uint64_t> delimiters_;  // the markers the splits cut at, by their keys
    int32_t body_ = -1;
    std::vector<Frame> frames_;

    // A body's lines lead through few sets of open parts, and the tagging writes few runs of markers:
    // each line after the first of its kind is read from what the walk made of that one.
    struct Step {
        std::string markers;
        bool withText = true;
        int32_t next = 0;
        std::vector<Made> made;
    };
    struct State {
        std::vector<Frame> frames;
        int32_t plainStep = -1;  // the step of a line of text without markers
        std::vector<int32_t> markedSteps;
    };
    static constexpr std::size_t kMostSteps = 4096;  // beyond, a line is walked again
    std::vector<State> states_;
    std::vector<Step> steps_;
    int32_t state_ = -1;
    // The record line that the record the parts lead to is reading, if any.
    Made open_;
    bool openHasContent_ = false;  // markers or text: without them, only a line break makes a record
    std::vector<Made> made_;
};

}  // namespace quorix::layout
