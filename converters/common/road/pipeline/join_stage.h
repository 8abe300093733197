#pragma once
// The pipeline's join stage, serial and in order: a group's saved chunks held (in memory, or past a few
// megabytes in the group's work file) until its last one, then its progress line and its join into the
// destination.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converters/common/documents/line_join.h"
#include "converters/common/files/destination_file.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/destination/destination_join.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"

class JoinStage {
  public:
    // What the stage does with the groups it takes.
    enum class Mode {
        // Every group into the destination; the pipeline stops at a group that failed before it touched
        // the destination, which is then read again alone.
        Join,
        // One group read again alone, from its input work file: its failure is met where one thread meets
        // it, after every chunk of the group was parsed.
        Alone,
        // One group whose join failed, read again for the files it leaves: its saved chunks written as
        // one document into the group's work file; nothing is printed or joined.
        LeaveFiles,
    };

    // Called once a group is joined.
    using OnJoined = std::function<void(const GroupTicket& group)>;
    JoinStage(Mode mode, DestinationJoin& join, DestinationFile& destination,
              const ConverterDescription& converter, int64_t heldGroupBytes, OnJoined joined)
        : mode_(mode),
          join_(join),
          destination_(destination),
          converter_(converter),
          mostHeld_(static_cast<size_t>(std::max<int64_t>(heldGroupBytes, 0))),
          joined_(std::move(joined)) {}
    ~JoinStage();
    JoinStage(const JoinStage&) = delete;
    JoinStage& operator=(const JoinStage&) = delete;

    // False once the pipeline is to stop: at a group that failed, or whose join failed.
    bool Take(Chunk& chunk);

    // What stopped it: the group; the failure of its reading, parse or mapping (for a group read alone:
    // Mode::Join reads the group again instead), and where; or the join's failure where its join failed.
    struct Stop {
        std::shared_ptr<const GroupTicket> group = nullptr;
        std::exception_ptr failure = nullptr;
        FailedIn failedIn = FailedIn::Nothing;
        std::exception_ptr joinFailure = nullptr;
    };
    const Stop& Stopped() const { return stop_; }
    // The groups joined: their units, and whether a group follows the last of them.
    struct Done {
        int64_t groups = 0;
        int64_t units = 0;
        bool followed = false;
    };
    const Done& Joined() const { return done_; }
    // The stopped group's saved chunks dropped and its work file emptied, as before any group.
    void Abandon();

  private:
    void StartGroup();
    // What the group holds dropped after its failure, for a group read alone.
    void DropGroup();
    // Keeps the chunk's saved document; throws where it cannot (no memory, a work file not written).
    void Keep(Chunk& chunk);
    void Spill();
    void CloseSpill();
    void Join(const Chunk& last);
    bool TakeAlone(Chunk& chunk);
    bool TakeToLeave(Chunk& chunk);

    const Mode mode_;
    DestinationJoin& join_;
    DestinationFile& destination_;
    const ConverterDescription& converter_;
    const size_t mostHeld_;
    const OnJoined joined_;
    Stop stop_;
    Done done_;
    int spillDescriptor_ = -1;          // the group's work file, once the group is spilled: written
    LineWriter saved_;                  // through `saved_` and read back through the same descriptor
    std::vector<size_t> savedLengths_;  // the chunks' saved documents in the group work file, in order
    std::vector<std::string> held_;     // or in memory, while the group is small enough
    size_t heldBytes_ = 0;
    bool spilled_ = false;
    std::optional<ChunkDocumentsJoin> leftDocument_;  // Mode::LeaveFiles: the group's document, into saved_
};
