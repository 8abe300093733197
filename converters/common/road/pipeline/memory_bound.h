#pragma once
// Where the process's allocations can fail for want of room, rather than succeed and have the kernel
// kill a process later: under a finite address-space limit (RLIMIT_AS, `ulimit -v`), which counts every
// mapping; under a finite data-segment limit (RLIMIT_DATA, `ulimit -d`), which since Linux 4.7 counts
// every writable private mapping (the heap, the threads' stacks); or under the kernel's strict overcommit
// (vm.overcommit_memory = 2), which charges every writable private mapping against the machine's commit
// limit as it is made. There a run takes no more
// than the room it finds: its threads (thread_allowance.h) and the scheduler's slots (scheduler_room.h).

#include <cstddef>
#include <cstdint>

bool AllocationsCanFail();

// Whether the process can take `bytes` more now, as each bound counts them: a writable private mapping
// of that size, made and let go, no page of it touched.
bool RoomToTake(std::size_t bytes);

// a + b, or the largest size where that does not fit.
inline std::size_t SaturatedSum(std::size_t a, std::size_t b) {
    return a + b < a ? static_cast<std::size_t>(-1) : a + b;
}

// What a run may take from its start on, where an allocation can fail, for a source of `sourceBytes`:
// what it holds for the whole of it (the scheduler's state, the tables, the header's document, the
// readers' and writers' buffers), and what the units it holds side by side take: together never more
// than the source, and a unit being mapped about 30 bytes for each of its own at most (a FIN format's
// property records; measured on units of 0.5 to 8 MB of each record type of each format), of which 40
// are counted. The largest size where that does not fit.
std::size_t RunRoom(int64_t sourceBytes);
