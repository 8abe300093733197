#pragma once
// What passes through the road's pipeline: chunks of whole units, each a piece of one group, and the
// ticket that a group's chunks share.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "converters/common/errors/want_of_memory.h"
#include "converters/common/road/source/group_extraction.h"

// A group on its way through the pipeline, shared by its chunks. The read stage fills it in as it reads
// them; it is whole once the group's last chunk is read.
struct GroupTicket {
    GroupExtraction::Place before;  // where the extraction stood before the group
    int64_t units = 0;              // the group's units read so far
    bool followed = false;          // a group follows it
};

// A chunk's failure says by its type which stage met it, as one thread meets a group's failures in that
// order: its reading (the body's, or the copy into a work file), then its parse, then its mapping. The
// reading's and the mapping's own exceptions travel nested in these (std::throw_with_nested); a parse's
// travels as it is, and so does a want of memory met in the reading (room for a unit held whole).
struct ReadFailure {
    virtual ~ReadFailure() = default;
};
struct MappingFailure {
    explicit MappingFailure(std::string label) : recordLabel(std::move(label)) {}
    virtual ~MappingFailure() = default;
    std::string recordLabel;  // the record the mapping was at, for the unit report
};

// Rethrows what the stage met itself: the nested exception of a ReadFailure or a MappingFailure, else
// the failure as it is.
[[noreturn]] inline void RethrowStagesOwn(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ReadFailure& read) {
        std::rethrow_if_nested(read);
        throw;
    } catch (const MappingFailure& mapping) {
        std::rethrow_if_nested(mapping);
        throw;
    }
}

// Whether a failure is a want of memory (want_of_memory.h), the stage's own or nested: no group's fault,
// but the run's end. A group converted again alone would ask the scheduler for more while there is none.
inline bool WantsMemory(const std::exception_ptr& failure) {
    try {
        RethrowStagesOwn(failure);
    } catch (...) {
        return IsWantOfMemory(std::current_exception());
    }
}

// A chunk of whole units of one group.
struct Chunk {
    std::shared_ptr<GroupTicket> group;
    bool first = false;  // the group's first chunk
    bool last = false;   // and its last
    std::string text;    // header line, units, trailer line: what the chunk parses
    std::string saved;   // its saved document
    // What stopped its reading, parse or mapping; the take stage meets it in order.
    std::exception_ptr failure;
};
using ChunkRef = std::shared_ptr<Chunk>;

// The room a chunk's text and its saved document get first, so that they seldom grow into it: a power
// of two, as the scalable allocator keeps the large blocks given back to it by size, and blocks of a few
// sizes are then taken again by the chunks after, where blocks of every size would pile up in it run
// after run.
struct ChunkRoom {
    static size_t RoomFor(size_t bytes) { return bytes == 0 ? 0 : std::bit_ceil(bytes); }

    // A chunk's text: room for a chunk's bytes (a megabyte at most) or for the text before it, whichever
    // is more, and at most for twice a chunk's bytes: a group's last chunk is smaller than the others,
    // and the next group's first would grow out of its size again; after a unit larger than a chunk, the
    // next is most likely a chunk's size again.
    static size_t ForText(int64_t chunkBytes, size_t textBefore) {
        const auto chunk = static_cast<uint64_t>(std::max<int64_t>(chunkBytes, 1));
        const size_t least = std::min<uint64_t>(chunk, uint64_t{1} << 20);
        const size_t most = 2 * std::min<uint64_t>(chunk, std::numeric_limits<size_t>::max() / 2);
        const size_t expected = std::max(textBefore, least);
        return std::min(RoomFor(expected + expected / 16), most);
    }

    // Its saved document: as many bytes per text byte as the chunk before it on the same thread saved.
    static size_t ForSaved(size_t text, size_t textBefore, size_t savedBefore) {
        const double perTextByte =
            textBefore == 0 ? 0 : static_cast<double>(savedBefore) / static_cast<double>(textBefore);
        const auto expected = static_cast<size_t>(perTextByte * static_cast<double>(text));
        return RoomFor(expected + expected / 16);
    }
};
