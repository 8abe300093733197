#pragma once
// The pipeline's join stage, serial and in order: a group's saved chunks held (in memory, or past a few
// megabytes in the group's work file) until its last one, then its progress line and its join into the
// destination.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converters/common/files/destination_file.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/road/converter_description.h"
#include "converters/common/road/destination_join.h"
#include "converters/common/road/pipeline_chunks.h"

class JoinStage {
  public:
    // Called once a group is joined.
    using Joined = std::function<void(const GroupTicket& group)>;
    JoinStage(DestinationJoin& join, DestinationFile& destination, const RunTexts& texts,
              const std::string& groupXml, int64_t heldGroupBytes, Joined joined)
        : join_(join),
          destination_(destination),
          texts_(texts),
          groupXml_(groupXml),
          mostHeld_(static_cast<size_t>(std::max<int64_t>(heldGroupBytes, 0))),
          joined_(std::move(joined)) {}
    ~JoinStage();
    JoinStage(const JoinStage&) = delete;
    JoinStage& operator=(const JoinStage&) = delete;

    // False once the pipeline is to stop: at a group that failed before it touched the destination, or
    // whose join failed.
    bool Take(Chunk& chunk);

    // What stopped it: the group, and the join's failure where its join failed.
    struct Stop {
        std::shared_ptr<const GroupTicket> group;
        std::exception_ptr joinFailure;
    };
    const Stop& Stopped() const { return stop_; }
    // The stopped group's saved chunks dropped and its work file emptied, as before any group.
    void Abandon();

  private:
    void StartGroup();
    bool Keep(Chunk& chunk);
    bool Spill();
    void CloseSpill();
    void Join(const Chunk& last);

    DestinationJoin& join_;
    DestinationFile& destination_;
    const RunTexts& texts_;
    const std::string& groupXml_;
    const size_t mostHeld_;
    const Joined joined_;
    Stop stop_;
    int spillDescriptor_ = -1;          // the group's work file, once the group is spilled: written
    LineWriter saved_;                  // through `saved_` and read back through the same descriptor
    std::vector<size_t> savedLengths_;  // the chunks' saved documents in the group work file, in order
    std::vector<std::string> held_;     // or in memory, while the group is small enough
    size_t heldBytes_ = 0;
    bool spilled_ = false;
};
