/*
 * Flattens a syntax's command tree into nodes linked by index, then follows the body through them
 * line by line. A stack of frames holds the open splits from the outermost to the record that
 * reads next. A line becomes tokens (its markers, its text, its line break), and each token either
 * cuts at a waiting split or falls to that record. Next remembers the outcome by open frames,
 * markers and presence of text, so lines of a known kind need no walk. Lines must come in body
 * order, since each starts from the state the last one left.
 */
#include "converters/common/syntax/record_reading.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/text/marker_run.h"

namespace quorix::layout {

namespace {

using text::trel::CSplitAtDelimiter;
using text::trel::CSplitLines;
using text::trel::CTrelCommand;
using text::trel::CTrelCommandBlock;
using text::trel::CTrelCommandFLF;
using text::trel::CTrelCommandSplitMultiple;
using text::trel::CTrelCommandSplitSingle;

[[noreturn]] void Unknown(const char* what) {
    throw std::logic_error(std::string("the record reading does not know ") + what);
}

// Gives null for a null command too, since dynamic_cast passes null through; BodyOf relies on this
// to test for missing children.
const CSplitLines* LinesOf(const CTrelCommand* command) {
    const auto* split = dynamic_cast<const CTrelCommandSplitSingle*>(command);
    return split != nullptr && split->columnMode == 0 ? dynamic_cast<const CSplitLines*>(split->splitter)
                                                      : nullptr;
}

// The part of a split of lines: the body between the header's line and the trailer's.
const CTrelCommand* BodyOf(const CTrelCommand& root) {
    const CTrelCommand* header = root.sub;
    const CSplitLines* first = LinesOf(header);
    if (dynamic_cast<const CTrelCommandBlock*>(&root) == nullptr || first == nullptr || first->lineCount != 1)
        Unknown("a syntax that does not begin with its header line");
    // The header split's sub is what follows the first line; the split found there, with a line
    // count of -1, has the body as its part and the trailer as its rest.
    const CTrelCommand* trailer = header->sub;
    const CSplitLines* last = LinesOf(trailer);
    if (last == nullptr || last->lineCount != -1) Unknown("a syntax that does not end with its trailer line");
    return static_cast<const CTrelCommandSplitSingle*>(trailer)->second;
}

// A marker ("@", digits, "#") as one number, its length included: markers are equal exactly when their
// keys are. A marker too long for a key (no split's) gets one no delimiter has.
uint64_t MarkerKey(std::string_view marker) {
    constexpr std::size_t kDigitsInKey = 15;
    if (marker.size() - 2 > kDigitsInKey) return UINT64_MAX;
    // Starting from the length keeps leading zeros apart: "@41#" gives 441, "@041#" gives 5041.
    uint64_t key = marker.size();
    for (std::size_t i = 1; i + 1 < marker.size(); ++i)
        key = key * 10 + static_cast<uint64_t>(marker[i] - '0');
    return key;
}

// Tokens besides the delimiters' indexes.
constexpr int32_t kText = -2;
// Both values lie below kLineBreak, so the test token >= kLineBreak in Take lets only the line
// break and delimiter indexes cut.
constexpr int32_t kOtherMarker = -3;

}  // namespace

RecordReading::RecordReading(const CTrelCommand& root, std::span<const RecordLayout> records) {
    nodes_.push_back({});  // 0: no command, which reads nothing
    body_ = Add(BodyOf(root), records);
}

int32_t RecordReading::DelimiterOf(const text::trel::CTextSplitter* splitter, bool& breakInPart) {
    breakInPart = false;
    if (const auto* lines = dynamic_cast<const CSplitLines*>(splitter)) {
        if (lines->lineCount != 1) Unknown("a split of more lines than one");
        breakInPart = !lines->stripLineBreak;
        return kLineBreak;
    }
    const auto* at = dynamic_cast<const CSplitAtDelimiter*>(splitter);
    if (at == nullptr || at->fromEnd) Unknown("this splitter");
    if (at->delimiter == u"\r\n") return kLineBreak;
    if (!text::IsMarker(std::u16string_view(at->delimiter))) Unknown("a delimiter that is no marker");
    const std::string marker(at->delimiter.begin(), at->delimiter.end());  // "@", digits, "#"
    const uint64_t key = MarkerKey(marker);
    // Splits at the same marker share one index, which lets Take hand that marker to the outermost
    // of them that is waiting.
    for (std::size_t i = 0; i < delimiters_.size(); ++i) {
        if (delimiters_[i] == key) return static_cast<int32_t>(i);
    }
    delimiters_.push_back(key);
    return static_cast<int32_t>(delimiters_.size() - 1);
}

int32_t RecordReading::Add(const CTrelCommand* command, std::span<const RecordLayout> records) {
    if (command == nullptr) return 0;
    // Filled as a local and stored after its children, because the recursion below appends to
    // nodes_ and may move its elements.
    Node node;
    if (const auto* flf = dynamic_cast<const CTrelCommandFLF*>(command)) {
        if (flf->headerLine || flf->splitter == nullptr || flf->splitter->lineCount != 1)
            Unknown("a record of more lines than one");
        node.kind = Kind::kRecord;
        for (const RecordLayout& layout : records) {
            if (layout.name == command->name) node.record = &layout;
        }
        if (node.record == nullptr) Unknown("a record without its layout");
    } else if (const auto* repeat = dynamic_cast<const CTrelCommandSplitMultiple*>(command)) {
        if (repeat->columnMode != 0) Unknown("a split in columns");
        node.kind = Kind::kRepeat;
        node.delimiter = DelimiterOf(repeat->splitter, node.breakInPart);
        if (node.delimiter == kLineBreak) Unknown("a repeated split of lines");
        node.sub = Add(repeat->sub, records);
    } else if (const auto* once = dynamic_cast<const CTrelCommandSplitSingle*>(command)) {
        if (once->columnMode != 0) Unknown("a split in columns");
        node.kind = Kind::kOnce;
        node.delimiter = DelimiterOf(once->splitter, node.breakInPart);
        node.second = Add(once->second, records);
        node.sub = Add(once->sub, records);
    } else if (dynamic_cast<const CTrelCommandBlock*>(command) != nullptr) {
        node.kind = Kind::kPass;
        node.sub = Add(command->sub, records);
    } else {
        Unknown("this command");
    }
    nodes_.push_back(node);
    return static_cast<int32_t>(nodes_.size() - 1);
}

RecordReading::Frame RecordReading::Open(int32_t node, bool inRest) const {
    const Node& opened = nodes_[static_cast<std::size_t>(node)];
    // A single split waits for its delimiter only while its part is open; after the cut, the same
    // marker can reach the splits inside the rest.
    const bool cuts = opened.kind == Kind::kRepeat || (opened.kind == Kind::kOnce && !inRest);
    return {node, inRest, cuts ? opened.delimiter : kNoCut};
}

void RecordReading::Descend() {
    if (frames_.empty()) frames_.push_back(Open(body_, false));
    for (;;) {
        // Fetched anew on each turn, since the push below may move the frames. The descent ends at
        // a record, or at node 0 where a command has no child.
        const Frame& frame = frames_.back();
        const Node& node = nodes_[static_cast<std::size_t>(frame.node)];
        int32_t next = 0;
        switch (node.kind) {
            case Kind::kPass:
            case Kind::kRepeat:
                next = node.sub;
                break;
            case Kind::kOnce:
                next = frame.inRest ? node.sub : node.second;
                break;
            case Kind::kRecord:
            case Kind::kNothing:
                return;
        }
        frames_.push_back(Open(next, false));
    }
}

// Example: a repeated split at "@41#" holds a single split of one line, with record A as its part
// and B as its rest. "@41#" cuts the outer split and leads to A; the text falls to A; the line
// break makes A's record and turns the inner split to its rest. A following line without markers
// goes to B, and so do others like it until the next "@41#" leads back to A.
void RecordReading::Take(int32_t token) {
    // Text and markers that are no split's delimiter cut nothing.
    for (std::size_t i = 0; token >= kLineBreak && i < frames_.size(); ++i) {
        if (frames_[i].cutsAt != token) continue;
        const Node& node = nodes_[static_cast<std::size_t>(frames_[i].node)];
        // The part ends here: what its record read of the line is one of its records.
        Close(token == kLineBreak && node.breakInPart);
        // Everything inside the ended part is dropped. A repeated split keeps its frame and opens
        // its sub afresh for the next piece, while a single split moves on to its rest.
        frames_.resize(i + 1);
        if (node.kind == Kind::kOnce) frames_[i] = Open(frames_[i].node, true);
        Descend();
        return;
    }
    const Node& leaf = nodes_[static_cast<std::size_t>(frames_.back().node)];
    if (leaf.kind != Kind::kRecord) return;  // it falls where nothing reads it
    // No open split waits for this break, so the record is made even from an empty line and the
    // frames stay, leaving the next line to the same record.
    if (token == kLineBreak) {
        Close(true);
        return;
    }
    open_.record = leaf.record;
    if (token == kText) {
        // The content flag is left alone here, because Walk sends this token for an empty line as
        // well and sets the flag itself when there is text.
        open_.ofText = true;
    } else {
        open_.afterMarkers = true;
        openHasContent_ = true;
    }
}

// Clears the open record whether or not it was kept. As each line ends with nothing open, the
// frames alone carry over to the next one.
void RecordReading::Close(bool withBreak) {
    if (open_.record != nullptr && (openHasContent_ || withBreak)) made_.push_back(open_);
    open_ = {};
    openHasContent_ = false;
}

void RecordReading::Walk(std::string_view markers, bool withText) {
    made_.clear();
    const char* p = markers.data();
    const char* const end = p + markers.size();
    while (p != end) {
        const std::size_t length = text::MarkerLengthAt(p, end);
        const uint64_t key = MarkerKey(std::string_view(p, length));
        int32_t token = kOtherMarker;
        for (std::size_t i = 0; i < delimiters_.size(); ++i) {
            if (delimiters_[i] == key) token = static_cast<int32_t>(i);
        }
        Take(token);
        p += length;
    }
    Take(kText);
    if (withText && open_.record != nullptr) openHasContent_ = true;
    Take(kLineBreak);
}

int32_t RecordReading::StateOfFrames() {
    // cutsAt needs no comparison, since Open derives it from the node and inRest.
    const auto same = [&](const State& state) {
        return std::ranges::equal(state.frames, frames_, [](const Frame& a, const Frame& b) {
            return a.node == b.node && a.inRest == b.inRest;
        });
    };
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (same(states_[i])) return static_cast<int32_t>(i);
    }
    states_.push_back({frames_, -1, {}});
    return static_cast<int32_t>(states_.size() - 1);
}

const std::vector<RecordReading::Made>& RecordReading::Next(std::string_view line) {
    if (state_ < 0) {
        Descend();
        state_ = StateOfFrames();
    }
    // Only the markers and whether text follows them affect the walk, so lines with different text
    // share a step. An empty line is not plain and is looked up among the marked steps, with empty
    // markers.
    const std::string_view markers = line.substr(0, text::LeadingMarkersLength(line));
    const bool withText = markers.size() < line.size();
    const bool plain = markers.empty() && withText;
    State* state = &states_[static_cast<std::size_t>(state_)];
    int32_t found = plain ? state->plainStep : -1;
    if (!plain) {
        for (const int32_t step : state->markedSteps) {
            const Step& known = steps_[static_cast<std::size_t>(step)];
            if (known.withText == withText && known.markers.size() == markers.size() &&
                std::string_view(known.markers) == markers) {
                found = step;
                break;
            }
        }
    }
    if (found < 0) {
        // A remembered step moves state_ without touching frames_, so the frames must be restored
        // before walking.
        frames_ = state->frames;
        Walk(markers, withText);
        const int32_t next = StateOfFrames();
        // With the table full, the state still advances but the result is handed out from made_
        // and not stored.
        if (steps_.size() >= kMostSteps) {
            state_ = next;
            return made_;
        }
        steps_.push_back({std::string(markers), withText, next, made_});
        found = static_cast<int32_t>(steps_.size() - 1);
        // Fetched again because StateOfFrames may have added a state and moved the others.
        state = &states_[static_cast<std::size_t>(state_)];
        if (plain) {
            state->plainStep = found;
        } else {
            state->markedSteps.push_back(found);
        }
    }
    const Step& step = steps_[static_cast<std::size_t>(found)];
    state_ = step.next;
    return step.made;
}

}  // namespace quorix::layout
