/*
 * Runs the two families that walk to records through ForEachRecord: one hands each accepted record
 * to its single next step, the other only notes in a flag that a field was found.
 */
#include "converters/common/mapping/record_walk.h"
#include "converters/common/mapping/run_step.h"
#include "converters/common/mapping/step_families.h"

namespace quorix::mapping::detail {

void RunRecordIterator(const Step& step, In* input, MappingState& state, Out* parent) {
    ForEachRecord(*step.walk, input, state, step.label, kNoSlot, [&](In* record) {
        // With field lookups, a record goes on only when it has every one of them.
        for (const MemberInfo* field : step.fields) {
            // This leaves only the callback; the walk continues with the next record.
            if (text::FindChild(record, *field) == nullptr) return;
        }
        RunStep(step.children.front(), record, state, parent);
    });
}

void RunExistenceTest(const Step& step, In* input, MappingState& state) {
    state.Flag(step.flag) = false;
    // The flag set in the callback is also the walk's stop flag, so a hit ends the search.
    ForEachRecord(*step.walk, input, state, {}, step.flag, [&](In* record) {
        if (text::FindChild(record, *step.fields.front()) != nullptr) state.Flag(step.flag) = true;
    });
}

}  // namespace quorix::mapping::detail
