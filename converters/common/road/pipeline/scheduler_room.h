#pragma once
// What the scheduler allocates for the road's pipelines on its own, taken before the pipelines hold anything.
// A task that a pipeline spawns is counted as on its way before it is put in its thread's slot, and the
// slot's task pool is allocated as the first task is put there: a pool that cannot be had loses the
// task, and the pipeline waits for it for ever. So each slot of the pipelines' arena gets its pool now,
// from a thread that comes to it within a short while (none is waited for longer). A pipeline of one
// thread (a group read alone, a run left on its own thread) enters no arena at all (pipeline_adapter.h).
//
// A slot that no thread came to within the while has no pool, and a thread that comes later, to any free
// slot, would allocate it there at its first spawn. Where an allocation can fail (memory_bound.h) no such
// slot is used: the pipelines run on the run's own thread, in the one-thread arena. Where none can fail the
// pipelines' arena is used as it is: a pool asked for there is had.
//
// Checked with oneTBB 2021.8 (Debian 12's), on which the room's test runs. What the above relies on
// there: arena_slot::spawn calls prepare_task_pool, which allocates a slot's pool at its first spawn
// (allocate_task_pool, through cache_aligned_allocate, which throws std::bad_alloc); the pool stays with
// its slot until the arena ends (arena::free_arena calls free_task_pool), and grows only where more than
// 48 tasks wait in it (the pipelines hold at most eight items); and arena::occupy_free_slot gives a
// worker that enters the arena any free slot of the workers' (the one it had last tried first), so that
// which slots are used cannot be chosen.

#include <oneapi/tbb/task_arena.h>

// Each slot of `pipelines` that a thread comes to given its task pool; returns the arena the run's
// pipelines use: `pipelines`, or `oneThread` where `allocationsCanFail` and a slot has no pool.
oneapi::tbb::task_arena& TakeSchedulerRoom(oneapi::tbb::task_arena& pipelines,
                                           oneapi::tbb::task_arena& oneThread, bool allocationsCanFail);
