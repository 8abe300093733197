/*
 * Declares the functions that RunStep calls for the families it does not handle itself; building
 * elements, sequences, calls and the switch to a kept record stay inside RunStep. The parameters
 * show what a family can touch: the step is read-only, the state carries records and flags between
 * steps, and the parent receives output.
 */
#pragma once
// The interpreter's families, one function each; RunStep dispatches to them.

#include "converters/common/mapping/mapping_state.h"
#include "converters/common/mapping/mapping_steps.h"

namespace platform::dom {
// A declaration is enough, since the signatures below use the node only by pointer.
class Node;
}

namespace quorix::mapping::detail {

using Out = platform::dom::Node;
using In = text::CTextNode;

void RunRecordIterator(const Step& step, In* input, MappingState& state, Out* parent);
void RunExistenceTest(const Step& step, In* input, MappingState& state);
void RunGuardChain(const Step& step, In* record, MappingState& state, Out* parent);
void RunTextFieldReader(const Step& step, In* record, MappingState& state, Out* parent);
void RunTrimFieldReader(const Step& step, In* record, MappingState& state, Out* parent);
void RunNumericFieldReader(const Step& step, In* record, MappingState& state, Out* parent);
void RunLeafWriter(const Step& step, In* record, MappingState& state, Out* parent);
void RunImpliedDecimalConversion(const Step& step, In* record, MappingState& state, Out* parent);
// Without a state parameter, such a family depends on its step and the record alone and cannot see
// a flag set earlier.
void RunDateAssembly(const Step& step, In* record, Out* parent);
void RunTimeAssembly(const Step& step, In* record, Out* parent);
void RunYearFieldReader(const Step& step, In* record, Out* parent);
void RunCountSum(const Step& step, In* record, Out* parent);
void RunComposedConstant(const Step& step, In* input, MappingState& state, Out* parent);
void RunZeroBlankReader(const Step& step, In* record, Out* parent);

// Runs the one step that a gate (a reader or test deciding about a group) holds.
void RunGroup(const Step& gate, In* record, MappingState& state, Out* parent);

}  // namespace quorix::mapping::detail
