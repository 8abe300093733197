#pragma once
// Tests only: a neighbour in a folder shared with other users, who puts a link or a FIFO at the name of
// one of the run's work files or of the folder's lock file. The neighbour is the superuser (the test
// process), the run "nobody"'s, and the link leads to a file of nobody's outside the folder (the user's
// own file) or to a name there that does not exist yet:
//
//   - in a sticky folder of another user's, where the run may not remove what stands there, the run
//     stops before it writes, exit 1, naming the work file; what stands there, and what a link leads
//     to, stay as they were, and so does the destination;
//   - in a folder without the sticky bit, or in the run's own sticky folder, the name is replaced: the
//     run gives what it gives alone, its destination and the work files it leaves alike;
//   - at the lock file's name, in any of those folders, no lock is had: the run says so once, then
//     converts as it does alone, and leaves what stands there as it was.
//
// And a neighbour who keeps putting links back at every one of those names while the run converts, time
// after time, in a folder without the sticky bit: each run converts as it does alone or stops naming a
// work file, and the user's file never changes. Every run has a time limit: a FIFO is never waited on.
//
// And a third user, neither the run's nor the shared folder's owner, at the destination's and the
// source's names: what it puts there is never opened, and its link put back in a loop never followed.
// Skipped unless the test runs as the superuser (two users are needed).
//
//   QX_NEIGHBOUR_TESTS(kProgram);

#include <gtest/gtest.h>

#include <cstddef>

#include "converters/common/road/description/converter_description.h"

namespace neighbour {

// A converter's built program, its description, its bundled sample, and a record of the sample that
// the mapping refuses once ten columns from `failingColumn` hold letters (so that the failing unit's
// file is written).
struct Program {
    const char* binary;
    const ConverterDescription& converter;
    const char* sample;
    const char* failingType;
    std::size_t failingColumn;
};

// A link to the user's file, a link to a missing name and a FIFO, each at every work file's name and at
// the lock file's, in a sticky folder of another user's, in a folder without the sticky bit and in the
// run's own sticky folder.
void CheckTakenNames(const Program& program);

// Links put back at every name in a tight loop while the program converts a few dozen times.
void CheckLinksPutBack(const Program& program);

// Another user's link to a file of the user's, file (held open and written meanwhile), hard link and
// FIFO (read meanwhile) at the destination's and at the source's name, in shared folders (sticky and
// not) of a third user's, are never opened: the run stops before it writes or empties anything,
// saying what stands there and whose it is; so is the user's own hard link at the destination's name
// there (its other name the user's file elsewhere). The user's own link and file there, the user's own
// hard link at the source's, and the folder owner's link, convert as the run alone, and so do the
// user's own in the user's own folder.
void CheckNamesTakenByAnother(const Program& program);

// Another user puts its link back at the destination's name in a tight loop while the program
// converts, in both shared folders: the user's file never changes.
void CheckLinksPutBackAtTheDestination(const Program& program);

}  // namespace neighbour

#define QX_NEIGHBOUR_TESTS(program)                                                  \
    TEST(NeighbourTest, ANameTakenInASharedFolderIsNeverWrittenThroughNorWaitedOn) { \
        neighbour::CheckTakenNames(program);                                         \
    }                                                                                \
    TEST(NeighbourTest, LinksPutBackDuringTheRunsAreNeverWrittenThrough) {           \
        neighbour::CheckLinksPutBack(program);                                       \
    }                                                                                \
    TEST(NeighbourTest, AnotherUsersNamesAtTheDestinationAndSourceAreNeverOpened) {  \
        neighbour::CheckNamesTakenByAnother(program);                                \
    }                                                                                \
    TEST(NeighbourTest, AnotherUsersLinkPutBackAtTheDestinationIsNeverFollowed) {    \
        neighbour::CheckLinksPutBackAtTheDestination(program);                       \
    }                                                                                \
    static_assert(true)
