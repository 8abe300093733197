// The DUVARU unit on the road: a group's first expediente is copied from its marker on (the markers
// before it close the previous group's last property piece), one inside a group whole; the identifier
// the failure report prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/road/source/group_extraction.h"
#include "converters/common/testing/group_files_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

using qx_testing::Lines;

std::string Extract(GroupExtraction& extraction, int32_t size) {
    std::remove("group");
    ExtractUnits(extraction, "group", size);
    return ScratchDirectory::Read("group");
}

TEST(DuvaruGroups, AGroupsFirstExpedienteIsCopiedFromItsMarkerOn) {
    ScratchDirectory dir;
    ScratchDirectory::Write("body", Lines({"01H", "@41#41A", "@15#15A", "46A", "@47#@48#@49#@41#41B",
                                           "@15#15B", "@47#@48#@49#@41#41C", "90T"}));
    const UnitRule& unit = DuvaruConverter().unit;
    GroupExtraction extraction("body", unit.marker, unit.copyGroupStartFromMarker);
    EXPECT_EQ(Extract(extraction, 2), Lines({"@41#41A", "@15#15A", "46A", "@47#@48#@49#@41#41B", "@15#15B"}));
    EXPECT_EQ(Extract(extraction, 2), Lines({"@41#41C"}));
    // The failing-expediente search extracts one at a time: each starts a group of its own.
    extraction.RestartGroup();
    EXPECT_EQ(Extract(extraction, 1), Lines({"@41#41C"}));
}

TEST(DuvaruGroups, TheIdentifierIsWhatTheLineHoldsOfColumns3To22) {
    const auto identifier = DuvaruConverter().unit.identifier;
    const std::string id = "2008" + std::string("0000000001234") + "079";
    EXPECT_EQ(identifier("@47#@48#@49#@41#41" + id + "I2008"), id);
    EXPECT_EQ(identifier("@41#41" + id.substr(0, 7)), id.substr(0, 7));
    EXPECT_EQ(identifier("@41#41"), "");
    EXPECT_EQ(identifier("41" + id), "");  // no marker: no identifier
}

}  // namespace
