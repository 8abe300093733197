#pragma once
// A walk from a node down to the records of one type: one iteration per level over the children
// that bear the level's name, in tree order.

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/records/walk.h"
#include "runtime/text/node_access.h"
#include "runtime/text/text_node.h"

namespace quorix::mapping::detail {

// Calls onRecord(record) for every record the walk reaches. With a label, the label is set once per
// last-level loop, before it (also when no record follows). With a stop flag, every level ends as
// soon as the flag is set.
template <class OnRecord>
void ForEachRecord(const Walk& walk, size_t depth, text::CTextNode* node, MappingState& state,
                   std::u16string_view label, FlagSlot stop, OnRecord& onRecord) {
    const Level& level = walk.levels[depth];
    const bool last = depth + 1 == walk.levels.size();
    if (last && !label.empty()) state.SetRecordLabel(label);
    text::ChildIteration iteration;
    text::FirstChildNamed(node, *level.member, iteration);
    const text::CTextNodeContainer& children = node->GetChildren();
    // The count is read again on every turn, as the steps below may add children to the tree.
    while (iteration.index < children.Count()) {
        text::CTextNode* child = children.ChildAt(static_cast<size_t>(iteration.index));
        if (level.store != kNoSlot) state.CurrentRecord(level.store) = child;
        if (last) {
            onRecord(child);
        } else {
            ForEachRecord(walk, depth + 1, child, state, label, stop, onRecord);
        }
        if (stop != kNoSlot && state.Flag(stop)) return;
        text::NextChildNamed(iteration);
    }
}

template <class OnRecord>
void ForEachRecord(const Walk& walk, text::CTextNode* node, MappingState& state, std::u16string_view label,
                   FlagSlot stop, OnRecord onRecord) {
    // A walk the syntax did not give is a table fault, never an empty result.
    if (!walk.problem.empty()) throw std::logic_error("mapping table: " + walk.problem);
    if (walk.levels.empty()) return;
    ForEachRecord(walk, 0, node, state, label, stop, onRecord);
}

}  // namespace quorix::mapping::detail
