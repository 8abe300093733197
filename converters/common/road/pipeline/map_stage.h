#pragma once
// The pipeline's map stage, any number of chunks at once: each chunk parsed and mapped into a document
// of its own, saved to bytes; its tree and document end there. The body mapping keeps nothing from one
// call to the next: each thread maps its chunks on a mapping object of its own, and registers their
// nodes in a registry of its own, which the chunk's tree leaves as it ends.

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <cstddef>
#include <memory>

#include "converters/common/road/description/converter_description.h"
#include "converters/common/road/description/mapping_run.h"
#include "converters/common/road/pipeline/pipeline_chunks.h"
#include "runtime/text/node_registry.h"

class MapStage {
  public:
    explicit MapStage(const ConverterDescription& converter) : converter_(converter) {}

    // A failure travels with the chunk, and the group's later chunks are not mapped: the join stage meets
    // it in order.
    void Map(Chunk& chunk);

  private:
    struct ThreadMapping {
        std::unique_ptr<MappingRun> mapping;
        quorix::text::TextNodeRegistry registry;
        size_t textBefore = 0;  // the text and saved sizes of the chunk this thread mapped before
        size_t savedBefore = 0;
    };

    void MapOnThread(Chunk& chunk, FailedIn& stage);

    const ConverterDescription& converter_;
    oneapi::tbb::enumerable_thread_specific<ThreadMapping> mappings_;
};
