#pragma once
// The road every converter's conversion takes: check and prepare the source, tag its records, map the
// header on its own, then the units in groups, each group parsed, mapped, saved and joined into the
// destination on its own, so that memory stays bounded by a few chunks of a group.

#include <cstdint>
#include <functional>
#include <string>

#include "converters/common/road/description/converter_description.h"

// Where a run stands, for a test that holds it there.
enum class RoadStep {
    SourcePrepared,  // the work files of the source's preparation written, the header not mapped yet
    GroupJoined,     // a group joined into the destination
};

// How the road cuts the body; what a run writes does not depend on it.
struct RoadShape {
    // A group is read in chunks of whole units, each ending after the unit that brings its bytes to
    // this many; a group of fewer bytes is one chunk.
    int64_t chunkBytes = int64_t{256} << 10;
    // A group of several chunks: their saved documents wait for the last in memory up to this many
    // bytes, and from there on in the group's work file, so that a group of any size holds no more.
    // Where an allocation can fail (memory_bound.h) they are held in memory only where the room the
    // run finds holds them.
    int64_t heldGroupBytes = int64_t{8} << 20;
    // Tests only: called as the run reaches each step below, on whichever thread reaches it; a test
    // holds the run there to meet it with another process, never by timing.
    std::function<void(RoadStep)> reached = nullptr;
};

// One whole conversion of a source text file into one XML document. Throws VevedIz with the codes 2 to
// 5, MalformedSourceError for a refused source, SourceFileError for a source that is not a regular file,
// is another user's in a folder others may write, changed or could not be read, WorkFileError for a work
// file, DestinationFileError for a destination another run writes or that changed; every other failure
// outside the two mapping calls, and an internal error inside them, passes to the caller. The run holds the
// current folder's lock from its start to its end.
void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destinationPath, const RoadShape& shape = RoadShape());
