#pragma once
// A walk: the path of node names from the node a step receives down to one record type. Walks are
// read off the converter's syntax tree (each command makes one level of nodes, named like it), so a
// table never restates the tree; a level may keep each node it visits in a current-record slot.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/step.h"

namespace quorix::text::trel {
class CTrelCommand;
}

namespace quorix::mapping {

// One level of a walk: the children named like `member`; with `store`, each child visited is kept
// in that current-record slot before going down.
struct Level {
    const MemberInfo* member = nullptr;
    RecordSlot store = kNoSlot;
};

struct Walk {
    Walk() = default;
    // A walk given level by level, for a tree that no syntax describes (tests).
    explicit Walk(std::vector<Level> levels) : levels(std::move(levels)) {}

    std::vector<Level> levels;
    std::string problem;  // why the walk could not be read off the syntax; empty when it was
};

// The syntax tree and the input member rows that name its nodes (group and record rows).
struct SyntaxTree {
    const text::trel::CTrelCommand& root;
    std::span<const MemberInfo> names;
};

// Keeps the node `levelsUp` levels above the record (0: the record itself) in `slot`.
struct Keep {
    int32_t levelsUp = 0;
    RecordSlot slot = kNoSlot;
};

// From the document's top node to the records named `record`.
Walk WalkTo(const SyntaxTree& syntax, std::u16string_view record, std::initializer_list<Keep> keeps = {});
// From the node `levelsUp` levels above a `from` record down to the records named `record`.
Walk WalkFrom(const SyntaxTree& syntax, std::u16string_view from, int32_t levelsUp,
              std::u16string_view record, std::initializer_list<Keep> keeps = {});

}  // namespace quorix::mapping
