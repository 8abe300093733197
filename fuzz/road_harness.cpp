#include "fuzz/road_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "converters/common/testing/road_agreement_for_tests.h"

namespace fuzz_support {
namespace {

namespace fs = std::filesystem;
using road_agreement::Outcome;
using road_agreement::RoadRun;

// One folder per process, removed at exit; held by a pointer that outlives the static destructors.
const fs::path& Scratch() {
    static const fs::path* const directory = [] {
        auto* path = new fs::path(fs::temp_directory_path() / ("qx_fuzz_road_" + std::to_string(getpid())));
        fs::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Scratch(), ignored);
        });
        return path;
    }();
    return *directory;
}

bool Forked() {
    static const bool forked = [] {
        const char* value = std::getenv("QX_ROAD_FUZZ_FORK");
        return value != nullptr && std::string_view(value) == "1";
    }();
    return forked;
}

Outcome Run(const ConverterDescription& converter, std::string_view source, const RoadRun& run,
            const char* name) {
    const fs::path dir = Scratch() / name;
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return Forked() ? road_agreement::RunForked(converter, source, run, dir, 60)
                    : road_agreement::RunInProcess(converter, source, run, dir);
}

// The same size for the same source, from one byte to its length.
int64_t ChunkBytesOf(std::string_view source) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : source) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return static_cast<int64_t>(1 + hash % (source.size() + 1));
}

}  // namespace

int FuzzRoad(const ConverterDescription& converter, const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const Outcome reference = Run(converter, source, road_agreement::OneThreadRun(), "reference");
    // Chunks of 1 byte held in memory, and chunks of a drawn size that wait in the group's work file from
    // the first on.
    for (const int64_t chunkBytes : {int64_t{1}, ChunkBytesOf(source)}) {
        const RoadRun other{0, RoadShape{.chunkBytes = chunkBytes,
                                         .heldGroupBytes = chunkBytes == 1 ? RoadShape().heldGroupBytes : 0}};
        const std::string differences =
            road_agreement::Differences(reference, Run(converter, source, other, "other"));
        if (!differences.empty()) {
            std::fprintf(stderr, "FAULT: the run of %s disagrees with the one-thread run:\n%s",
                         road_agreement::Describe(other).c_str(), differences.c_str());
            std::abort();
        }
    }
    return 0;
}

}  // namespace fuzz_support
