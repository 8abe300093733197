/*
 * Pins down how a layout turns named values into a fixed-width line, how its groups, records and
 * fields become input rows, and how a RecordCommand mirrors its fields. The tests share one small
 * layout, whose arithmetic is checked at compile time.
 */
#include "converters/common/syntax/record_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "converters/common/syntax/record_command.h"

namespace quorix::layout {
namespace {

constexpr FieldRow kFields[] = {{u"tr", 2}, {u"cd", 3}, {u"dc 2", 1}, {u"nf", 4, FieldType::kInteger}};
constexpr RecordLayout kLayout{u"RECORD", kFields};

static_assert(FieldIndex(kFields, u"dc 2") == 2);
// Columns count from 1: the three fields before take 2 + 3 + 1 = 6 characters, so index 3 starts
// at 7.
static_assert(StartColumn(kFields, 3) == 7);
static_assert(RecordWidth(kFields) == 10);

TEST(RecordLayout, RecordLinesPlaceEachValueInItsFieldCutToItsWidth) {
    EXPECT_EQ(RecordText(kLayout, {{u"tr", u"53"}, {u"nf", u"123456"}, {u"cd", u"A"}}, 12), u"53A   1234  ");
    // A length below the record's 10 columns cuts the line, here after two of the last field's
    // four blanks.
    EXPECT_EQ(RecordBytes(kLayout, {{u"dc 2", "X"}}, 8), "     X  ");
    EXPECT_EQ(RecordBytes(kLayout, {}).size(), 1000u);
    EXPECT_THROW(RecordBytes(kLayout, {{u"dc2", "X"}}), std::invalid_argument);
}

TEST(RecordLayout, InputRowsNameGroupsRecordsAndFieldsWithTheirTypes) {
    static constexpr std::array<std::u16string_view, 2> kGroups = {u"Root", u"Split once"};
    static constexpr std::array<RecordLayout, 1> kRecords = {kLayout};
    // Rows run groups, records, fields: after 2 groups and 1 record the fields begin at index 3,
    // so "dc 2" is row 5.
    const auto rows = InputMembers<2, 1, 4>(nullptr, kGroups, kRecords);
    EXPECT_EQ(rows[0].localName, u"Root");
    EXPECT_EQ(rows[0].containingType, kInputDocumentType);
    EXPECT_EQ(rows[2].localName, u"RECORD");
    EXPECT_EQ(rows[5].localName, u"dc 2");
    EXPECT_EQ(rows[5].dataType, kInputStringType);
    EXPECT_EQ(rows[6].dataType, kInputIntegerType);
}

TEST(RecordLayout, ItsCommandHasAStoreNamedLikeEachField) {
    const RecordCommand command(kLayout);
    ASSERT_EQ(command.Command().fieldCount, 4);
    EXPECT_EQ(command.Command().name, u"RECORD");
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(command.Command().fields[i].width, kFields[i].width);
        EXPECT_EQ(command.Command().fields[i].command->name, kFields[i].name);
    }
}

}  // namespace
}  // namespace quorix::layout
