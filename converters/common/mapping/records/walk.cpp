/*
 * Turns a record name into a walk by searching the syntax's command tree for the path to it and
 * matching each name on that path to an input row. Failures do not throw here: they come back as a
 * walk with a problem text and no levels, which the record loop later refuses to run. A walk can
 * start at the root or part of the way down, and chosen levels can be given a slot that keeps
 * their current node.
 */
#include "converters/common/mapping/records/walk.h"

#include <string>

#include "runtime/text/trel_commands.h"
#include "runtime/values/schema_tables.h"

namespace quorix::mapping {

namespace {

using text::trel::CTrelCommand;
using text::trel::CTrelCommandSplitSingle;

// Quoted: "name". (Built by appending: GCC 12 warns wrongly about "literal" + string here.)
std::string Quoted(std::u16string_view text) {
    std::string quoted(1, '"');
    // Each UTF-16 unit outside ASCII becomes one question mark; the text serves problem messages
    // only.
    for (char16_t c : text) quoted.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    quoted.push_back('"');
    return quoted;
}

// Every path of command names from `command` to a command named `record`.
void FindPaths(const CTrelCommand* command, std::u16string_view record,
               std::vector<std::u16string_view>& path, std::vector<std::vector<std::u16string_view>>& found) {
    if (command == nullptr) return;
    path.push_back(command->name);
    // The search goes on below a match, so a record nested in one of the same name counts as a
    // second path.
    if (command->name == record) found.push_back(path);
    FindPaths(command->sub, record, path, found);
    // A split has a second branch besides `sub`; both lie below the split's own name in the path.
    if (const auto* split = dynamic_cast<const CTrelCommandSplitSingle*>(command))
        FindPaths(split->second, record, path, found);
    // Undoes the push so that sibling branches start from the same prefix.
    path.pop_back();
}

// The first row with the name wins. The result points at the syntax's row, which must outlive any
// walk holding it.
const MemberInfo* NameRow(const SyntaxTree& syntax, std::u16string_view name) {
    for (const MemberInfo& row : syntax.names) {
        if (row.localName == name) return &row;
    }
    return nullptr;
}

Walk Resolve(const SyntaxTree& syntax, std::u16string_view record, size_t skip,
             std::initializer_list<Keep> keeps) {
    Walk walk;
    std::vector<std::u16string_view> path;
    std::vector<std::vector<std::u16string_view>> found;
    FindPaths(&syntax.root, record, path, found);
    // Zero paths and several paths are both refused, as a walk must be unambiguous.
    if (found.size() != 1) {
        walk.problem = "the syntax has " + std::to_string(found.size()) + " paths to " + Quoted(record);
        return walk;
    }
    const std::vector<std::u16string_view>& names = found.front();
    // The path begins with the root's own name, so with a skip of 0 the input must be the node
    // above it.
    for (size_t i = skip; i < names.size(); ++i) {
        const MemberInfo* row = NameRow(syntax, names[i]);
        if (row == nullptr) {
            walk.problem = "no input row names the syntax node " + Quoted(names[i]);
            walk.levels.clear();
            return walk;
        }
        walk.levels.push_back({row, kNoSlot});
    }
    for (const Keep& keep : keeps) {
        // Counted up from the record: with three levels, levelsUp 0 gives index 2, 2 gives index
        // 0, and 3 gives -1, which is refused. Skipped levels are not available.
        const int32_t at = static_cast<int32_t>(walk.levels.size()) - 1 - keep.levelsUp;
        if (keep.levelsUp < 0 || at < 0) {
            walk.problem = "a kept level lies above the walk to " + Quoted(record);
            walk.levels.clear();
            return walk;
        }
        walk.levels[static_cast<size_t>(at)].store = keep.slot;
    }
    return walk;
}

}  // namespace

Walk WalkTo(const SyntaxTree& syntax, std::u16string_view record, std::initializer_list<Keep> keeps) {
    return Resolve(syntax, record, 0, keeps);
}

Walk WalkFrom(const SyntaxTree& syntax, std::u16string_view from, int32_t levelsUp,
              std::u16string_view record, std::initializer_list<Keep> keeps) {
    const Walk start = Resolve(syntax, from, 0, {});
    if (!start.problem.empty()) return start;
    // A `from` path of three names with levelsUp 1 gives depth 2: the walk starts at the second
    // node and drops two names.
    const int32_t startDepth = static_cast<int32_t>(start.levels.size()) - levelsUp;
    Walk whole = Resolve(syntax, record, 0, {});
    if (!whole.problem.empty()) return whole;
    // Strictly less, so at least one level remains to walk.
    bool below = startDepth > 0 && startDepth < static_cast<int32_t>(whole.levels.size());
    // Comparing row pointers is enough, as equal names resolve to the same row.
    for (int32_t i = 0; below && i < startDepth; ++i)
        below = whole.levels[static_cast<size_t>(i)].member == start.levels[static_cast<size_t>(i)].member;
    if (!below) {
        Walk walk;
        walk.problem = Quoted(record) + " does not lie below " + Quoted(from);
        return walk;
    }
    // Resolved again because kept levels must be counted on the shortened walk.
    return Resolve(syntax, record, static_cast<size_t>(startDepth), keeps);
}

}  // namespace quorix::mapping
