// A tagging rule made of its table and its owner record: the extra FINCA line, the markers of the
// rows, and the refusal of a record whose owner is missing in its unit.

#include "converters/common/tagging/table_tagging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/files/test_files.h"

namespace {

using T = PreviousType::Test;

// Units "41" with owners "11"; "12" needs its owner, "13" does not.
constexpr TaggingRow kRows[] = {
    {"41", {T::kAny, {}, {}}, false, "@41#"},
    {"11", {T::kAny, {}, {}}, false, "@11#"},
    {"12", {T::kIs, "41", {}}, true, "@12#"},
    {"12", {T::kAny, {}, {}}, false, "@12#"},
};
constexpr std::string_view kOwned[] = {"12"};
constexpr std::string_view kUnit[] = {"41"};
constexpr RecordOwner kOwners[] = {
    {.openedBy = kUnit, .ownerType = "11", .ownerName = "FINCA", .ownedTypes = kOwned}};

struct Tagged {
    std::string body;
    int64_t lines = 0;
    std::vector<std::string> refused;  // "<line> <owner>"
};

Tagged TagAll(const std::vector<std::string>& records) {
    ScratchDirectory dir;
    Tagged tagged;
    {
        LineWriter out;
        EXPECT_TRUE(out.Open("body", LineWriter::Mode::Replace));
        TaggedBody body(out, "@41#");
        TableTagging tagging(kRows, kOwners);
        for (const std::string& record : records) {
            tagging.Tag(record, body);
            if (const std::string owner = body.TakeRefusedOwner(); !owner.empty())
                tagged.refused.push_back(record + " " + owner);
        }
        tagged.lines = body.Lines();
        EXPECT_TRUE(out.Close());
    }
    tagged.body = ScratchDirectory::Read("body");
    return tagged;
}

TEST(TableTagging, TheRowsMarkTheLinesAndInsertTheExtraFincaLine) {
    const Tagged t = TagAll({"01", "41a", "12a", "11b", "12b", "13", "90"});
    EXPECT_EQ(t.body, "01\r\n@41#41a\r\n@11#\r\n@12#12a\r\n@11#11b\r\n@12#12b\r\n13\r\n90\r\n");
    EXPECT_EQ(t.lines, 8);
}

TEST(TableTagging, ARecordWithoutItsOwnerInItsUnitIsRefused) {
    const struct {
        std::vector<std::string> records;
        std::vector<std::string> refused;
    } cases[] = {
        {{"01", "41a", "12a", "90"}, {"12a FINCA"}},
        {{"01", "41a", "11a", "12a", "41b", "12b", "90"}, {"12b FINCA"}},
        {{"01", "41a", "11a", "13", "12a", "90"}, {}},
        {{"01", "41a", "13", "90"}, {}},
        {{"01", "12a", "41a", "11a", "90"}, {}},  // before any unit: the road's own refusal
    };
    for (const auto& c : cases) EXPECT_EQ(TagAll(c.records).refused, c.refused) << c.records.size();
}

}  // namespace
