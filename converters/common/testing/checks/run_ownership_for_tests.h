#pragma once
// Tests only: a run owns what it names. Neither another user nor a limit of the machine makes a run wait,
// write where that user reads, or blame the wrong file. The run is "nobody"'s, the other user uid 4242
// (the test must be the superuser), on the converter's bundled sample, one table of cases:
//
//   - the other user's lock on the lock file in the user's own folder (a file an earlier run left that
//     others may open, or one of that user's) holds no run: it converts as it does alone, while the
//     user's own process on such a file is waited for, as a conversion; in a folder others may write
//     the run waits for the other user's lock, as for any run there, saying whose process it waits for;
//   - the other user's lock on the user's destination is said as what it is, a lock another process holds;
//   - the folder owner's FIFO held open, or its file, at the destination's name in a folder others may
//     write is refused: nothing is written there;
//   - a descriptor limit from 4 to 12: the run converts as it does alone, or ends with the system's reason;
//   - a current folder longer than the system takes as a path: a work file's name in a folder below it,
//     as the destination or as the source, converts.
//
// Every run has a time limit: a run that is to be refused or to go on never waits.
//
//   QX_RUN_OWNERSHIP_TESTS(kProgram);

#include <gtest/gtest.h>

#include "converters/common/testing/checks/neighbour_for_tests.h"

namespace run_ownership {

void CheckOwnership(const neighbour::Program& program);

}  // namespace run_ownership

#define QX_RUN_OWNERSHIP_TESTS(program)                                                    \
    TEST(RunOwnershipTest, NoOtherUserHoldsTheRunNorTakesItsXmlAndALimitIsNamedAsItself) { \
        run_ownership::CheckOwnership(program);                                            \
    }                                                                                      \
    static_assert(true)
