/*
 * Walks the graph of steps and conditions under the roots and collects a text for each fault
 * instead of stopping at the first. Visit asks a node to check itself; the node then calls back
 * into the reporting methods here and into Visit for what it holds. The set of seen nodes and the
 * problem list are shared by all roots of a CheckTables call, so a table reached from two roots is
 * reported once.
 */
#include "converters/common/mapping/core/table_check.h"

#include <string>

#include "runtime/values/schema_tables.h"

namespace quorix::mapping {

namespace {

// Gives an empty name for a null row.
std::string Name(const MemberInfo* member) {
    std::string name;
    if (member != nullptr)
        for (char16_t c : member->localName) name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return name;
}

}  // namespace

void TableCheck::Visit(const Step& step) {
    // A step reached twice (a called table) is checked once; this also ends a cycle of calls.
    if (!seen_.insert(&step.Node()).second) return;
    step.Node().Check(*this);
}

// Conditions share seen_ with the steps, keyed by node address, so a condition node used in
// several places is checked once.
void TableCheck::Visit(const Cond& condition) {
    if (!seen_.insert(&condition.Node()).second) return;
    condition.Node().Check(*this);
}

// The missing row is tested first because the other message needs its name; an element therefore
// yields at most one problem.
void TableCheck::LeafElement(const Element& element, const char* family) {
    if (element.member == nullptr) {
        Problem(std::string(family) + " writes no element");
    } else if (element.content == nullptr) {
        Problem(std::string(family) + " writes \"" + Name(element.member) + "\" without a content row");
    }
}

void TableCheck::GroupElement(const Element& element, const char* family) {
    if (element.member == nullptr) {
        Problem(std::string(family) + " builds no element");
    } else if (element.content != nullptr) {
        Problem(std::string(family) + " builds \"" + Name(element.member) + "\" with a content row");
    }
}

// A row with an empty local name counts as unset too.
void TableCheck::FieldSet(const MemberInfo* field, const char* family) {
    if (field == nullptr || field->localName.empty()) Problem(std::string(family) + " reads no field");
}

void TableCheck::WalkSet(const Walk* walk, const char* family) {
    if (walk == nullptr) {
        Problem(std::string(family) + " has no walk");
        // The checks below read through the pointer.
        return;
    }
    if (!walk->problem.empty()) Problem(std::string(family) + ": " + walk->problem);
    // A walk that carries its own problem text is not also reported as empty, so one cause gives
    // one line.
    if (walk->levels.empty() && walk->problem.empty()) Problem(std::string(family) + " has an empty walk");
    for (const Level& level : walk->levels) {
        if (level.member == nullptr) Problem(std::string(family) + " walks a level without a name");
        // kNoSlot marks a level that keeps no record; any other value, negative ones included,
        // must lie within the record count.
        if (level.store != kNoSlot) RecordSlotUsed(level.store, family);
    }
}

void TableCheck::RecordSlotUsed(RecordSlot slot, const char* family) {
    SlotUsed(slot, counts_.records, "record", family);
}
void TableCheck::FlagUsed(FlagSlot flag, const char* family) {
    SlotUsed(flag, counts_.flags, "flag", family);
}
void TableCheck::TextUsed(TextTarget target, const char* family) {
    SlotUsed(target, counts_.texts, "text", family);
}

// Valid slots run from 0 to count - 1, so slot 2 with a count of 2 is reported as "slot 2 of 2",
// and a count of 0 refuses every slot.
void TableCheck::SlotUsed(int32_t slot, int32_t count, const char* kind, const char* family) {
    if (slot < 0 || slot >= count)
        Problem(std::string(family) + " uses " + kind + " slot " + std::to_string(slot) + " of " +
                std::to_string(count));
}

void TableCheck::Problem(std::string what) {
    problems_.push_back(std::move(what));
}
// A fixed text is built in place: moved in as a temporary, GCC 12 at -O3 with LTO takes the move's
// short-string copy for a 35-byte text and warns of an overread that cannot happen.
void TableCheck::Problem(const char* what) {
    problems_.emplace_back(what);
}

// The root pointers must not be null. Problems come in the order in which the depth-first walk
// meets them.
std::vector<std::string> CheckTables(const std::vector<const Step*>& roots, const SlotCounts& counts) {
    TableCheck check(counts);
    for (const Step* root : roots) check.Visit(*root);
    return check.Problems();
}

}  // namespace quorix::mapping
