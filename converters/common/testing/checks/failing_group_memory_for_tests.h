#pragma once
// Tests only: a group that fails is read again within the memory the pipeline holds. A group of many
// large units with a refused one converts its failure report in little more than the clean group's peak
// memory, and under an address-space limit that the clean source converts in, the refused unit is still
// the one reported: the failing-unit search runs with nothing of the group held, so that no unit it
// tries fails for want of memory, and names no unit it did not find failing. Held to one CPU and free.
//
//   TEST(PadronFailingGroupMemory, ...) { bad_input::CheckFailingGroupMemory(kProgram, kFormat); }

#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"

namespace bad_input {

void CheckFailingGroupMemory(const Program& program, const Format& format);

}  // namespace bad_input
