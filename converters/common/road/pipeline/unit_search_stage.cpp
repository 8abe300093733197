#include "converters/common/road/pipeline/unit_search_stage.h"

#include "converters/common/errors/mapping_guard.h"

void UnitSearchStage::Take(Chunk& chunk, const PipelineStop& stop) {
    ++position_;
    if (!chunk.failure) return;
    std::string label;  // a unit that fails before its mapping, on a fresh object: none yet
    try {
        std::rethrow_exception(chunk.failure);
    } catch (const MappingFailure& mapping) {
        label = mapping.recordLabel;
    } catch (...) {
    }
    if (FailsWithRuntimeException([&] { RethrowStagesOwn(chunk.failure); })) {
        found_ = FailingUnit{position_, std::move(label)};
        stop();
    }
}
