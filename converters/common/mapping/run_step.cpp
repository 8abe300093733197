/*
 * Interprets a tree of steps: RunStep picks the code for a step's family, and steps that hold
 * others come back to it for them. Input node, mapping state and output parent are handed down the
 * recursion; a family changes one of them for what lies below it, as the element builder does with
 * the parent and the from-record step with the input. Steps run in table order, so what one leaves
 * in the state is there for those after it.
 */
#include "converters/common/mapping/run_step.h"

#include "converters/common/mapping/step_families.h"
#include "runtime/xml/xml_output.h"

namespace quorix::mapping {

namespace {

// Each child gets the same input and parent; only the shared state carries something from one
// child to the next.
void RunChildren(const Step& step, text::CTextNode* input, MappingState& state, platform::dom::Node* parent) {
    for (const Step& child : step.children) RunStep(child, input, state, parent);
}

}  // namespace

void RunStep(const Step& step, text::CTextNode* input, MappingState& state, platform::dom::Node* parent) {
    using namespace detail;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a family added without a case here.
    switch (step.family) {
        case Family::kElementBuilder:
            // The element exists whenever its builder runs; guards in front of it decide that.
            RunChildren(step, input, state, AddChildElement(parent, *step.element.member));
            return;
        case Family::kSequence:
            RunChildren(step, input, state, parent);
            return;
        case Family::kCall:
            // The target runs as if it stood here, with the caller's input, state and parent, so
            // one step can serve several places in a table.
            RunStep(*step.target, input, state, parent);
            return;
        case Family::kFromRecord:
            // The children read from the kept record instead of the current input. An empty slot
            // skips them all and writes nothing.
            if (text::CTextNode* record = state.CurrentRecord(step.record))
                RunChildren(step, record, state, parent);
            return;
        case Family::kRecordIterator:
            RunRecordIterator(step, input, state, parent);
            return;
        case Family::kExistenceTest:
            // This family is not handed the output parent; the state is what it has to pass its
            // finding on.
            RunExistenceTest(step, input, state);
            return;
        case Family::kGuardChain:
            RunGuardChain(step, input, state, parent);
            return;
        case Family::kTextFieldReader:
            RunTextFieldReader(step, input, state, parent);
            return;
        case Family::kTrimFieldReader:
            RunTrimFieldReader(step, input, state, parent);
            return;
        case Family::kNumericFieldReader:
            RunNumericFieldReader(step, input, state, parent);
            return;
        case Family::kLeafWriter:
            RunLeafWriter(step, input, state, parent);
            return;
        case Family::kImpliedDecimalConversion:
            RunImpliedDecimalConversion(step, input, state, parent);
            return;
        case Family::kDateAssembly:
            RunDateAssembly(step, input, parent);
            return;
        case Family::kTimeAssembly:
            RunTimeAssembly(step, input, parent);
            return;
        case Family::kYearFieldReader:
            RunYearFieldReader(step, input, parent);
            return;
        case Family::kCountSum:
            RunCountSum(step, input, parent);
            return;
        case Family::kComposedConstant:
            RunComposedConstant(step, input, state, parent);
            return;
        case Family::kZeroBlankReader:
            RunZeroBlankReader(step, input, parent);
            return;
    }
}

namespace detail {
// Defined beside RunStep because it recurses into it. Only the first child runs, and front() on an
// empty list is undefined, so a gate must hold a step before it gets here.
void RunGroup(const Step& gate, In* record, MappingState& state, Out* parent) {
    RunStep(gate.children.front(), record, state, parent);
}
}  // namespace detail

}  // namespace quorix::mapping
