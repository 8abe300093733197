#pragma once
// The pipeline's read stage, serial and in order: the next chunk of whole units from where the
// extraction stands, a group's first or the next piece of the group being read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "converters/common/files/line_writer.h"
#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"
#include "converters/common/road/source/group_extraction.h"

// What the read stage reads.
struct GroupReading {
    // Groups of up to this many units, read in chunks that end after the unit that brings them to
    // `chunkBytes` (0: a group is one chunk).
    int32_t groupSize = 0;
    int64_t chunkBytes = 0;
    // Every group to the body's end (0), or this many exactly, past the body's end too: the failing-unit
    // search maps the empty groups there, as one thread does.
    int64_t groups = 0;
    // A work file that each group's text is copied into before it is read, made new for each group
    // (empty: none): the input of a group converted alone, a unit's of the search.
    std::string copy;
    // Where given, each group's progress line, printed once the group is copied, as one thread's
    // extraction prints it: a group converted alone.
    const RunTexts* progress = nullptr;
};

class ReadStage {
  public:
    // `more`: a group follows where the extraction stands.
    ReadStage(GroupExtraction& extraction, const HeaderAndTrailer& lines, GroupReading reading, bool more)
        : extraction_(extraction),
          lines_(lines),
          reading_(std::move(reading)),
          more_(more),
          spare_(std::make_shared<Chunk>()),
          spareGroup_(std::make_shared<GroupTicket>()) {}

    // Null once the groups are read; never throws. A chunk that cannot be read is its group's last,
    // carrying its failure (a ReadFailure around a failed read or copy; a want of memory as it is), and
    // the reading ends with it.
    ChunkRef Next() noexcept;

  private:
    ChunkRef NewChunk();
    void Extract(Chunk& chunk);
    // Copies the group that follows into its work file.
    void CopyGroup();
    // The chunk that carries the failure being handled (of a chunk that could not be made: the spare
    // one), in the group that was read.
    ChunkRef Failed(ChunkRef chunk, bool first) noexcept;

    GroupExtraction& extraction_;
    const HeaderAndTrailer& lines_;
    const GroupReading reading_;
    bool more_;  // a group follows the last one read
    int64_t groupsRead_ = 0;
    std::shared_ptr<GroupTicket> group_;  // the group whose chunks are being read; null between groups
    size_t textBefore_ = 0;               // the text of the chunk read before
    // Made with the stage, for the one failure after which it reads nothing: a chunk or a group's ticket
    // that there is no room to make.
    ChunkRef spare_;
    std::shared_ptr<GroupTicket> spareGroup_;
};
