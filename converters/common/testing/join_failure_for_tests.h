#pragma once
// Tests only: a destination that cannot take the whole document, as on a disk that fills, made by a
// limit on the size of the run's files (RLIMIT_FSIZE) in a forked run. The run stops at the group whose
// join fails and reports the destination (the driver's code 2), whatever else fails after it; and where
// the limit leaves room for every work file, the free road leaves exactly what the one-thread road
// leaves, each of its saved documents well-formed, whether the failing group was mapped in one chunk
// or in several, held in memory or in the group's work file.
//
//   TEST(PadronJoinFailure, ...) { join_failure::Check(PadronConverter(), sample); }

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "converters/common/testing/road_agreement_for_tests.h"
#include "converters/common/testing/source_change_for_tests.h"

namespace join_failure {

namespace fs = std::filesystem;

inline const std::string kDestinationFailure = "Exceptionstd: No es posible abrir el fichero de salida\n";

// The saved XML documents a run left (its destination aside, which holds what was written before the
// failure): each one well-formed, with one declaration.
inline void ExpectWellFormedDocuments(const road_agreement::Outcome& run) {
    for (const auto& [name, bytes] : run.files) {
        if (!name.ends_with(".xml") || name == road_agreement::kDestinationName || bytes.empty()) continue;
        const road_agreement::ScratchFolder scratch;
        const fs::path file = scratch.path() / "document.xml";
        road_agreement::WriteBytes(file, bytes);
        const std::string command = "xmllint --noout '" + file.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name << " is not well-formed:\n"
                                                   << bytes.substr(0, 2000);
    }
}

// The source with its body repeated into groups enough that each group's saved document, and the
// header's, are far smaller than the destination: the first file the limit stops is the destination.
inline void Check(const ConverterDescription& converter, const std::string& sample, int repeats = 200) {
    const std::string source = source_change::RepeatedBody(sample, repeats);
    road_agreement::ScratchFolder scratch;
    const road_agreement::Outcome whole = road_agreement::RunForked(
        converter, source, road_agreement::OneThreadRun(), scratch.path() / "whole");
    ASSERT_EQ(whole.status, 0) << whole.out << whole.err;
    const uint64_t destination = whole.files.at(road_agreement::kDestinationName).size();

    const std::vector<road_agreement::RoadRun> others = {
        {0, RoadShape{.chunkBytes = 4096}},                       // a group's chunks held in memory
        {0, RoadShape{.chunkBytes = 4096, .heldGroupBytes = 0}},  // or in the group's work file
        {0, RoadShape{.chunkBytes = int64_t{1} << 62}},           // a group one chunk
    };
    // The body's work file, which a failure writes whole, is as large as the source: the limit stops it
    // too, on every road alike.
    for (const uint64_t limit : {destination * 3 / 10, destination * 7 / 10, destination - 1}) {
        SCOPED_TRACE("files of at most " + std::to_string(limit) + " bytes");
        road_agreement::RoadRun reference = road_agreement::OneThreadRun();
        reference.fileBytes = limit;
        road_agreement::ScratchFolder runs;
        const road_agreement::Outcome a =
            road_agreement::RunForked(converter, source, reference, runs.path() / "a");
        EXPECT_EQ(a.status, 1) << a.out << a.err;
        EXPECT_NE(a.err.find(kDestinationFailure), std::string::npos) << a.err;
        ExpectWellFormedDocuments(a);
        for (const road_agreement::RoadRun& other : others) {
            SCOPED_TRACE(road_agreement::Describe(other));
            road_agreement::RoadRun limited = other;
            limited.fileBytes = limit;
            const road_agreement::Outcome b =
                road_agreement::RunForked(converter, source, limited, runs.path() / "b");
            EXPECT_EQ(road_agreement::Differences(a, b), "");
            ExpectWellFormedDocuments(b);
        }
    }
}

}  // namespace join_failure
