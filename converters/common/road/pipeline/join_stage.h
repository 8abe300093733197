#pragma once
// The pipeline's join stage, serial and in order: a group's saved chunks held (in memory, or past a few
// megabytes in the group's work file) until its last one, then its progress line and its join into the
// destination. It alone decides where the pipeline stops: at a group that failed, before the group
// touches the destination.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converters/common/files/destination_file.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/destination/destination_join.h"
#include "converters/common/road/pipeline/pipeline_adapter.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"

class JoinStage {
  public:
    // Called once a group is joined.
    using OnJoined = std::function<void(const GroupTicket& group)>;
    JoinStage(DestinationJoin& join, DestinationFile& destination, const ConverterDescription& converter,
              int64_t heldGroupBytes, OnJoined joined)
        : join_(join),
          destination_(destination),
          converter_(converter),
          mostHeld_(static_cast<size_t>(std::max<int64_t>(heldGroupBytes, 0))),
          joined_(std::move(joined)) {}
    ~JoinStage();
    JoinStage(const JoinStage&) = delete;
    JoinStage& operator=(const JoinStage&) = delete;

    // A group whose reading failed, or that met a want of memory, ends the run there, as one thread
    // meets it: its failure is thrown (a want of memory as the stage met it). A group whose parse or
    // mapping failed, or whose saved chunks cannot be kept, stops the pipeline with nothing of it held:
    // it is converted again alone. A join's failure is thrown.
    void Take(Chunk& chunk, const PipelineStop& stop);

    // The group it stopped at: one to convert alone, or, where Take threw, the group whose join failed.
    // Null where the groups are done, or a reading failed.
    const std::shared_ptr<const GroupTicket>& Stopped() const { return stopped_; }
    // The groups joined: their units, and whether a group follows the last of them.
    struct Done {
        int64_t groups = 0;
        int64_t units = 0;
        bool followed = false;
    };
    const Done& Joined() const { return done_; }
    // As the pipeline ends, whichever way: a group's saved chunks kept in its work file so far are
    // written there (nothing is where it ended after a join) and the file let go. A write that fails
    // here is not reported: after a throw the failure met first is.
    void Close() { CloseSpill(); }

  private:
    // What the group holds let go, as before any group.
    void ResetGroup();
    void DropGroup();
    // Keeps the chunk's saved document; throws where it cannot (no memory, a work file not written).
    void Keep(Chunk& chunk);
    void Spill();
    void CloseSpill();
    void Join(const Chunk& last);

    DestinationJoin& join_;
    DestinationFile& destination_;
    const ConverterDescription& converter_;
    const size_t mostHeld_;
    const OnJoined joined_;
    std::shared_ptr<const GroupTicket> stopped_;
    Done done_;
    int spillDescriptor_ = -1;          // the group's work file, once the group is spilled: written
    LineWriter saved_;                  // through `saved_` and read back through the same descriptor
    std::vector<size_t> savedLengths_;  // the chunks' saved documents in the group work file, in order
    std::vector<std::string> held_;     // or in memory, while the group is small enough
    size_t heldBytes_ = 0;
    bool spilled_ = false;
};
