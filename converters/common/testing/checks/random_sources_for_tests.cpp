#include "converters/common/testing/checks/random_sources_for_tests.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "converters/common/testing/road_agreement_for_tests.h"
#include "platform/testing/files/test_files.h"

namespace random_sources {

namespace fs = std::filesystem;

namespace {

// The elements named `name` in an XML text.
int64_t ElementsNamed(std::string_view xml, std::string_view name) {
    int64_t count = 0;
    const std::string open = "<" + std::string(name);
    for (size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at + 1)) {
        const size_t after = at + open.size();
        if (after < xml.size() && (xml[after] == '>' || xml[after] == '/' || xml[after] == ' ')) ++count;
    }
    return count;
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Three of the largest unit's bytes (a thousand at least): the most a drawn size reaches.
uint64_t ThreeUnitsBytes(const Source& source) {
    return static_cast<uint64_t>(std::max<int64_t>(source.unitBytes, 1000)) * 3;
}

// The other run's chunk size, from the seed alone: 1 byte in a quarter of the sources, otherwise from 1
// byte to three of the largest unit's bytes.
int64_t DrawChunkBytes(uint64_t seed, const Source& source) {
    const uint64_t r = Mix(seed ^ 0xC4A3F00Dull);
    if (r % 4 == 0) return 1;
    return static_cast<int64_t>(1 + (r >> 8) % ThreeUnitsBytes(source));
}

// How much of a group the other run holds in memory, from the seed alone: nothing in a third of the
// sources (every chunk waits in the group's work file), up to three of the largest unit's bytes in
// another third (the group goes there partway), otherwise the road's own bound.
int64_t DrawHeldGroupBytes(uint64_t seed, const Source& source) {
    const uint64_t r = Mix(seed ^ 0x5EEDB0A7ull);
    if (r % 3 == 0) return 0;
    if (r % 3 == 1) return static_cast<int64_t>(1 + (r >> 8) % ThreeUnitsBytes(source));
    return RoadShape().heldGroupBytes;
}

struct Settings {
    uint64_t count = 0;
    uint64_t firstSeed = 1;
    fs::path keep;
    bool list = false;
};

Settings SettingsFromEnvironment(uint64_t defaultCount) {
    Settings s;
    s.count = defaultCount;
    if (const char* n = std::getenv("QX_RANDOM_SOURCES"); n != nullptr && *n != '\0')
        s.count = std::strtoull(n, nullptr, 10);
    if (const char* seed = std::getenv("QX_RANDOM_SEED"); seed != nullptr && *seed != '\0') {
        s.firstSeed = std::string_view(seed) == "time"
                          ? static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
                          : std::strtoull(seed, nullptr, 10);
    }
    const char* keep = std::getenv("QX_RANDOM_SOURCES_KEEP");
    s.keep = keep != nullptr && *keep != '\0' ? fs::path(keep) : fs::current_path();
    const char* list = std::getenv("QX_RANDOM_SOURCES_LIST");
    s.list = list != nullptr && std::string_view(list) == "1";
    return s;
}

std::string ThisProgram() {
    std::error_code ignored;
    const fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    return ignored ? std::string("<test program>") : self.string();
}

// The line of a listed source: its size and shape, the other run's, the reference's exit, and how long
// the source took to make and both runs to convert it.
void ListSource(uint64_t seed, const Source& source, const road_agreement::RoadRun& other, int status,
                std::chrono::steady_clock::time_point generating,
                std::chrono::steady_clock::time_point converting) {
    const auto ms = [](auto from, auto to) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
    };
    const auto done = std::chrono::steady_clock::now();
    std::printf(
        "seed %llu: %zu bytes, %s; chunkBytes %lld, heldGroupBytes %lld; exit %d; made in %lld ms, "
        "both runs %lld ms\n",
        static_cast<unsigned long long>(seed), source.bytes.size(), source.summary.c_str(),
        static_cast<long long>(other.shape.chunkBytes), static_cast<long long>(other.shape.heldGroupBytes),
        status, ms(generating, converting), ms(converting, done));
}

// What a failing source broke: the exit its generator meant, one element for each unit, the agreement.
std::string WhatFailed(const Source& source, const road_agreement::Comparison& c,
                       const road_agreement::RoadRun& other, bool meant, int64_t elements,
                       std::string_view unitElement) {
    std::string what;
    if (!meant)
        what += "the reference exits with " + std::to_string(c.reference.status) + ", its generator meant " +
                std::to_string(source.expectedStatus) + "\n";
    if (elements != source.units)
        what += "the reference's destination holds " + std::to_string(elements) + " <" +
                std::string(unitElement) + "> for " + std::to_string(source.units) + " units\n";
    if (!c.differences.empty())
        what += "the run of " + road_agreement::Describe(other) + " disagrees with the reference (" +
                road_agreement::Describe(road_agreement::OneThreadRun()) + "):\n" + c.differences;
    return what;
}

// The line after the sources: how many, their seeds, the references' exits, the failing ones, the time.
void PrintSummary(std::string_view name, const Settings& settings, const std::map<int, uint64_t>& statuses,
                  uint64_t failing, const std::string& seeds, double seconds) {
    std::string outcomes;
    for (const auto& [status, count] : statuses)
        outcomes += " " + std::to_string(count) + " exit " + std::to_string(status) + ";";
    std::printf("%.*s: %llu sources, seeds %llu to %llu:%s %llu failing%s; %.1f s\n",
                static_cast<int>(name.size()), name.data(), static_cast<unsigned long long>(settings.count),
                static_cast<unsigned long long>(settings.firstSeed),
                static_cast<unsigned long long>(settings.firstSeed + settings.count - 1), outcomes.c_str(),
                static_cast<unsigned long long>(failing),
                seeds.empty() ? "" : (" (seeds" + seeds + ")").c_str(), seconds);
}

}  // namespace

// Runs the settings' sources of `generate` through `converter`; `name` names the kept folders. Besides
// the agreement: a source meant to convert gives one `unitElement` under the body list for each unit.
void CheckRandomSources(const ConverterDescription& converter, std::string_view name, Generator generate,
                        std::string_view unitElement, uint64_t defaultCount) {
    const Settings settings = SettingsFromEnvironment(defaultCount);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    const auto started = std::chrono::steady_clock::now();
    std::map<int, uint64_t> statuses;  // the references' exit statuses
    uint64_t failing = 0;
    std::string seeds;                  // the failing ones
    constexpr uint64_t kDetailed = 10;  // failing sources told in full and kept
    for (uint64_t i = 0; i < settings.count; ++i) {
        const uint64_t seed = settings.firstSeed + i;
        const auto generating = std::chrono::steady_clock::now();
        const Source source = generate(seed);
        const auto converting = std::chrono::steady_clock::now();
        const road_agreement::RoadRun other{0, RoadShape{.chunkBytes = DrawChunkBytes(seed, source),
                                                         .heldGroupBytes = DrawHeldGroupBytes(seed, source)}};
        qx_testing::ScratchFolder scratch;
        const road_agreement::Comparison c =
            road_agreement::CompareForked(converter, source.bytes, other, scratch.path());
        ++statuses[c.reference.status];
        if (settings.list) ListSource(seed, source, other, c.reference.status, generating, converting);
        const bool meant = source.expectedStatus < 0 || c.reference.status == source.expectedStatus;
        int64_t elements = source.units;
        if (meant && source.expectedStatus == 0) {
            const auto destination = c.reference.files.find(road_agreement::kDestinationName);
            elements =
                destination == c.reference.files.end() ? -1 : ElementsNamed(destination->second, unitElement);
        }
        if (c.differences.empty() && meant && elements == source.units) continue;
        ++failing;
        if (seeds.size() < 400) seeds += " " + std::to_string(seed);
        if (failing > kDetailed) continue;
        qx_testing::WriteBytes(scratch.path() / "source.txt", source.bytes);
        const fs::path kept =
            settings.keep / ("random_source_" + std::string(name) + "_" + std::to_string(seed));
        scratch.KeepAs(kept);
        const std::string what = WhatFailed(source, c, other, meant, elements, unitElement);
        ADD_FAILURE() << name << " source of seed " << seed << " (" << source.summary << ", "
                      << source.bytes.size() << " bytes):\n"
                      << what << "kept in " << kept.string() << " (source.txt, reference/, other/)\n"
                      << "again: QX_RANDOM_SEED=" << seed << " QX_RANDOM_SOURCES=1 " << ThisProgram()
                      << " --gtest_filter=" << filter;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintSummary(name, settings, statuses, failing, seeds, seconds);
}

}  // namespace random_sources
