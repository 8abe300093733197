#pragma once
// What the scheduler allocates for the road's pipelines on its own, taken before the run holds anything.
// A task that a pipeline spawns is counted as on its way before it is put in its thread's slot, and the
// slot's task pool is allocated as the first task is put there: a pool that cannot be had loses the
// task, and the pipeline waits for it for ever. So each slot of the pipelines' arena gets its pool now,
// from a thread that comes to it within a short while (none is waited for longer), and the arena of
// a group read alone (one thread, whose pipeline spawns nothing) is made and entered now, not once a
// group failed and memory may be spent.

#include <oneapi/tbb/task_arena.h>

// The pipelines' arena, each of its slots that a thread comes to given its task pool, and the one-thread
// arena made.
void TakeSchedulerRoom(oneapi::tbb::task_arena& pipelines, oneapi::tbb::task_arena& oneThread);
