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

// What a run takes, where an allocation can fail, beside what it holds as its threads are decided: what
// it holds at once, never a measure of its whole source.
struct RunRoom {
    // On its own thread: what it holds for the whole run (the tables, the header's document, the readers'
    // and writers' buffers, the join: a whole run of a sample takes 3 to 4 MB of data) and what it maps.
    std::size_t own = 0;
    // On each thread, the run's own and each worker beside its stack: the chunk it maps and the one beside
    // it (the pipeline holds at most two a thread), and the allocator's blocks it holds for itself.
    std::size_t mapping = 0;
};

// The room of a run whose chunks end after the unit that brings them to `chunkBytes` (0: a chunk is a
// group, of up to `groupSize` units), whose largest unit has `largestUnitBytes`. A thread takes up to
// about 27 bytes for each byte of its chunk (a FIN output finca of property records; measured on one
// core, whose thread holds two chunks as each does, on units of 0.5 to 8 MB of each record type of each
// format, under an address-space and a data-segment limit alike), of which 28 are counted. The largest
// size where that does not fit.
RunRoom RoomToRun(int64_t chunkBytes, int32_t groupSize, int64_t largestUnitBytes);
