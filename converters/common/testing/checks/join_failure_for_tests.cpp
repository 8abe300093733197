#include "converters/common/testing/checks/join_failure_for_tests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/driver_texts.h"
#include "converters/common/testing/road_agreement_for_tests.h"

namespace join_failure {

namespace fs = std::filesystem;

using qx_testing::kCode2;

// The saved XML documents a run left (its destination aside, which holds what was written before the
// failure): each one well-formed, with one declaration.
static void ExpectWellFormedDocuments(const road_agreement::Outcome& run) {
    for (const auto& [name, bytes] : run.files) {
        if (!name.ends_with(".xml") || name == road_agreement::kDestinationName || bytes.empty()) continue;
        const qx_testing::ScratchFolder scratch;
        const fs::path file = scratch.path() / "document.xml";
        qx_testing::WriteBytes(file, bytes);
        EXPECT_TRUE(qx_e2e::WellFormedXml(file)) << name << " is not well-formed:\n" << bytes.substr(0, 2000);
    }
}

// The source with its body repeated into groups enough that each group's saved document, and the
// header's, are far smaller than the destination: the first file the limit stops is the destination.
void Check(const ConverterDescription& converter, const std::string& sample, int repeats) {
    const std::string source = source_change::RepeatedBody(sample, repeats);
    qx_testing::ScratchFolder scratch;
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
        qx_testing::ScratchFolder runs;
        const road_agreement::Outcome a =
            road_agreement::RunForked(converter, source, reference, runs.path() / "a");
        EXPECT_EQ(a.status, 1) << a.out << a.err;
        EXPECT_NE(a.err.find(kCode2), std::string::npos) << a.err;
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
