#pragma once
// The take stage of the failing-unit search: the failed group's units read again one at a time, each a
// group of its own; the first whose reading, parse or mapping fails a record is the failing unit.

#include <cstdint>
#include <optional>
#include <string>

#include "converters/common/road/pipeline/pipeline_adapter.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"

// The failing unit of a group: its position in the group, from 1, and the label of the record its
// mapping was at.
struct FailingUnit {
    int64_t position = 0;
    std::string recordLabel;
};

class UnitSearchStage {
  public:
    // Stops the pipeline at the failing unit; a failure that fails no record is thrown, as it is.
    void Take(Chunk& chunk, const PipelineStop& stop);
    // None where every unit mapped.
    const std::optional<FailingUnit>& Found() const { return found_; }

  private:
    int64_t position_ = 0;
    std::optional<FailingUnit> found_;
};
