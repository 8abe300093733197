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
    // The mapping objects: one a thread, or a fresh one for each chunk (the failing-unit search, so
    // that no unit is mapped on what another left behind).
    enum class Objects { PerThread, PerChunk };
    MapStage(const ConverterDescription& converter, Objects objects = Objects::PerThread)
        : converter_(converter), objects_(objects) {}

    // Never throws: a failure travels with the chunk, for the take stage to meet in order. A chunk that
    // carries one already is not parsed.
    void Map(Chunk& chunk) noexcept;

  private:
    struct ThreadMapping {
        std::unique_ptr<MappingRun> mapping;
        quorix::text::TextNodeRegistry registry;
        size_t textBefore = 0;  // the text and saved sizes of the chunk this thread mapped before
        size_t savedBefore = 0;
    };

    void ParseAndMap(Chunk& chunk);

    const ConverterDescription& converter_;
    const Objects objects_;
    oneapi::tbb::enumerable_thread_specific<ThreadMapping> mappings_;
};
