#pragma once
// The take stage of a group converted alone, on one thread, after it failed in the pipeline: each
// chunk's saved document goes into the group's work file as it comes, as one document, and the group's
// failure is the one one thread meets first. Nothing of the group is held, and nothing is joined: the
// road joins the group's work file once the group is through.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "converters/common/documents/line_join.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/pipeline/pipeline_adapter.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"

class GroupAloneStage {
  public:
    explicit GroupAloneStage(const ConverterDescription& converter) : converter_(converter) {}
    ~GroupAloneStage();
    GroupAloneStage(const GroupAloneStage&) = delete;
    GroupAloneStage& operator=(const GroupAloneStage&) = delete;

    // Stops the pipeline only at a want of memory, which ends the run where it is met: else the read
    // stage reads the one group whole (or up to a failed read), so that a failure met later in one
    // thread's order is still met.
    void Take(Chunk& chunk, const PipelineStop& stop);

    const GroupTicket& Group() const { return *group_; }
    // What one thread meets first: a failed read before any parse, a parse before any mapping, the
    // earlier chunk's first; none where the group converted.
    const std::exception_ptr& Failure() const { return failure_; }
    // The group's document, written whole where it converted: read back through this descriptor.
    int Document() const { return descriptor_; }
    // Where the pipeline ended by a throw: the group's document as far as it was written, kept for a
    // look at the failure. A write that fails here is not reported: the failure met first is.
    void CloseDocument() { document_.Close(); }

  private:
    void Add(Chunk& chunk);
    // Keeps the failure being handled where one thread meets it before the one kept; the group's
    // document is then not written, as one thread leaves it, but after a want of memory, after which
    // nothing is written: it stays as far as it was.
    void Met(int order);

    const ConverterDescription& converter_;
    std::shared_ptr<const GroupTicket> group_;
    std::exception_ptr failure_;
    int failureOrder_ = 0;
    int descriptor_ = -1;
    LineWriter document_;
    std::optional<ChunkDocumentsJoin> chunks_;
};
