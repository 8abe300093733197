/*
 * Finds the one path from the syntax root to a record command and returns the part of it that
 * starts at an ancestor of another record. The start comes from WalkTo, the target from a search
 * of the command tree that counts only record commands; the two paths are compared level by level,
 * by name. The names left below the start are then turned into input rows, and last the kept
 * levels get their slots. A failure comes back as a Walk whose `problem` is set, so callers test
 * that before using the levels.
 */
#include "converters/common/mapping/records/walk_to_record.h"

#include <string>
#include <vector>

#include "runtime/text/trel_commands.h"
#include "runtime/values/schema_tables.h"

namespace quorix::mapping {

namespace {

using text::trel::CTrelCommand;
using text::trel::CTrelCommandFLF;
using text::trel::CTrelCommandSplitSingle;

// For messages only: a UTF-16 unit outside ASCII becomes one '?', so a surrogate pair gives two.
std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

// Every path of command names from `command` to a record command named `record`.
void FindRecordPaths(const CTrelCommand* command, std::u16string_view record,
                     std::vector<std::u16string_view>& path,
                     std::vector<std::vector<std::u16string_view>>& found) {
    // A missing branch ends the recursion here, so callers pass `sub` and `second` unchecked.
    if (command == nullptr) return;
    path.push_back(command->name);
    // The cast is what tells a record from a group of the same name; the name alone would count
    // both.
    if (command->name == record && dynamic_cast<const CTrelCommandFLF*>(command) != nullptr)
        found.push_back(path);
    FindRecordPaths(command->sub, record, path, found);
    // A single split has two branches, and leaving out `second` would lose the records on that
    // side.
    if (const auto* split = dynamic_cast<const CTrelCommandSplitSingle*>(command))
        FindRecordPaths(split->second, record, path, found);
    // Undoes the push above, so that a sibling branch starts from the parent's path again.
    path.pop_back();
}

// The first row with the name wins. The result points into `syntax.names`, so those rows must
// outlive any walk built from them.
const MemberInfo* NameRow(const SyntaxTree& syntax, std::u16string_view name) {
    for (const MemberInfo& row : syntax.names) {
        if (row.localName == name) return &row;
    }
    return nullptr;
}

Walk Problem(std::string what) {
    Walk walk;
    walk.problem = std::move(what);
    return walk;
}

}  // namespace

Walk WalkToRecordFrom(const SyntaxTree& syntax, std::u16string_view from, int32_t levelsUp,
                      std::u16string_view record, std::initializer_list<Keep> keeps) {
    const Walk start = WalkTo(syntax, from);
    if (!start.problem.empty()) return start;
    std::vector<std::u16string_view> path;
    std::vector<std::vector<std::u16string_view>> found;
    FindRecordPaths(&syntax.root, record, path, found);
    // None and several are both refused: with two paths the choice would be a guess.
    if (found.size() != 1)
        return Problem("the syntax has " + std::to_string(found.size()) + " paths to the record \"" +
                       Narrow(record) + "\"");
    const std::vector<std::u16string_view>& names = found.front();
    // With `from` at depth 3 and levelsUp 1, the first 2 names are the shared prefix and the walk
    // begins at names[2]. A start depth of 0 is refused, as is one that leaves no name to walk.
    const int32_t startDepth = static_cast<int32_t>(start.levels.size()) - levelsUp;
    bool below = startDepth > 0 && startDepth < static_cast<int32_t>(names.size());
    for (int32_t i = 0; below && i < startDepth; ++i)
        below = start.levels[static_cast<size_t>(i)].member->localName == names[static_cast<size_t>(i)];
    if (!below) {
        // Appended in turn: a text put before a temporary (an insert at 0) makes GCC 12 warn, wrongly, of an
        // overlap.
        std::string what = "\"";
        what += Narrow(record);
        what += "\" does not lie below \"";
        what += Narrow(from);
        what += '"';
        return Problem(std::move(what));
    }
    Walk walk;
    for (size_t i = static_cast<size_t>(startDepth); i < names.size(); ++i) {
        const MemberInfo* row = NameRow(syntax, names[i]);
        if (row == nullptr) return Problem("no input row names the syntax node \"" + Narrow(names[i]) + "\"");
        walk.levels.push_back({row, kNoSlot});
    }
    for (const Keep& keep : keeps) {
        // Counted from the record upwards: in a walk of 3 levels, levelsUp 0 is index 2 and
        // levelsUp 2 is index 0; 3 gives -1 and is refused.
        const int32_t at = static_cast<int32_t>(walk.levels.size()) - 1 - keep.levelsUp;
        if (keep.levelsUp < 0 || at < 0)
            return Problem("a kept level lies above the walk to \"" + Narrow(record) + "\"");
        walk.levels[static_cast<size_t>(at)].store = keep.slot;
    }
    return walk;
}

}  // namespace quorix::mapping
