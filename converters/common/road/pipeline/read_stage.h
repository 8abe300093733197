#pragma once
// The pipeline's read stage, serial and in order: the next chunk of whole units from where the
// extraction stands, a group's first or the next piece of the group being read.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "converters/common/road/source/group_extraction.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"

class ReadStage {
  public:
    // Groups of up to `groupSize` units, read in chunks that end after the unit that brings them to
    // `chunkBytes`; `more`: a group follows where the extraction stands.
    // `oneGroup`: the reading ends after the group that follows.
    ReadStage(GroupExtraction& extraction, const HeaderAndTrailer& lines, int32_t groupSize,
              int64_t chunkBytes, bool more, bool oneGroup = false)
        : extraction_(extraction),
          lines_(lines),
          groupSize_(groupSize),
          chunkBytes_(chunkBytes),
          oneGroup_(oneGroup),
          more_(more),
          spare_(std::make_shared<Chunk>()),
          spareGroup_(std::make_shared<GroupTicket>()) {}

    // Null once the body is done; never throws. A chunk that cannot be read is its group's last,
    // carrying the failure, and the reading ends with it.
    ChunkRef Next() noexcept;

  private:
    ChunkRef NewChunk();
    // The chunk that carries the failure of a chunk that could not be made, in the group that was read.
    ChunkRef Failed(ChunkRef chunk, bool first) noexcept;

    GroupExtraction& extraction_;
    const HeaderAndTrailer& lines_;
    const int32_t groupSize_;
    const int64_t chunkBytes_;
    const bool oneGroup_;
    bool more_;                           // a group follows the last one read
    std::shared_ptr<GroupTicket> group_;  // the group whose chunks are being read; null between groups
    size_t textBefore_ = 0;               // the text of the chunk read before
    // Made with the stage, for the one failure after which it reads nothing: a chunk or a group's ticket
    // that there is no room to make.
    ChunkRef spare_;
    std::shared_ptr<GroupTicket> spareGroup_;
};
