/*
 * Tests the cutting of a body file into groups of whole properties and the printing of the error
 * reports, on files in a scratch directory. The helpers write a small body, extract a group from
 * it and read the group file back. The extraction object keeps its offsets between calls, so a
 * test that resumes has to go on with the same object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/road/failure_reports.h"
#include "converters/common/road/source/group_extraction.h"
#include "converters/common/testing/group_files_for_tests.h"
#include "converters/padron/padron_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

using qx_testing::Lines;

const std::string kHeader = "01HEADER";
const std::string kTrailer = "90TRAILER";
// Prop(3) is "@53#531003ID" and thirty x: the number after the record type tells the properties
// apart in the identifier.
std::string Prop(int n) {
    return "@53#53" + std::to_string(1000 + n) + "ID" + std::string(30, 'x');
}
// Holds no marker, so the line stays with the property before it.
std::string Holder(int n) {
    return "54holder" + std::to_string(n);
}

struct Extraction {
    std::string group;
    bool reachedEnd;
};

GroupExtraction PropertyExtraction() {
    return GroupExtraction("body", PadronConverter().unit.marker);
}

Extraction Extract(GroupExtraction& extraction, int32_t size) {
    // Removes the group of an earlier call, so that what is read back comes from this call alone.
    std::remove("group");
    Extraction e{};
    e.reachedEnd = ExtractUnits(extraction, "group", size).reachedEnd;
    e.group = ScratchDirectory::Read("group");
    return e;
}

// The lookup has two halves: the extraction finds the unit's line from an offset, and the
// converter cuts the identifier out of it.
std::string UnitId(int64_t offset) {
    return PadronConverter().unit.identifier(PropertyExtraction().ReadUnitLine(offset));
}

}  // namespace

TEST(GroupExtractionTest, GroupsResumeAtTheNextProperty) {
    ScratchDirectory dir;
    // Properties without holders between others, and the last one directly before the trailer.
    const std::vector<std::string> body = {kHeader, Prop(1),   Holder(1), Holder(2), Prop(2),
                                           Prop(3), Holder(3), Prop(4),   kTrailer};
    ScratchDirectory::Write("body", Lines(body));
    GroupExtraction extraction = PropertyExtraction();

    // Holders do not count towards the size: two properties make four lines here, and the group
    // ends with Prop(2), which has no holder.
    Extraction first = Extract(extraction, 2);
    EXPECT_EQ(first.group, Lines({Prop(1), Holder(1), Holder(2), Prop(2)}));
    EXPECT_FALSE(first.reachedEnd);
    // The group starts at 0, where the file's header stands, although the header is not copied
    // into it.
    EXPECT_EQ(extraction.GroupStart(), 0);

    // Read before the second call, which moves this offset on.
    const int64_t secondStart = extraction.Where().nextGroup;
    Extraction second = Extract(extraction, 2);
    EXPECT_EQ(second.group, Lines({Prop(3), Holder(3), Prop(4)}));
    // The trailer follows Prop(4) directly, so a group that is exactly full also tells that the
    // end is reached.
    EXPECT_TRUE(second.reachedEnd);
    EXPECT_EQ(extraction.GroupStart(), secondStart);
    // The identifier has 27 characters: "1003ID" takes six, which leaves 21 of the thirty x.
    EXPECT_EQ(UnitId(extraction.GroupStart()), "1003ID" + std::string(21, 'x'));
}

// The progress line is the driver's: an extraction prints nothing, whatever its group size.
TEST(GroupExtractionTest, EmptyBodyGivesAnEmptyGroupAndNoProgressLine) {
    ScratchDirectory dir;
    ScratchDirectory::Write("body", Lines({kHeader, kTrailer}));
    GroupExtraction extraction = PropertyExtraction();
    testing::internal::CaptureStdout();
    const ExtractedGroup group = ExtractUnits(extraction, "group", 100);
    EXPECT_TRUE(group.reachedEnd);
    EXPECT_EQ(group.units, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ScratchDirectory::Read("group"), "");

    // A new object, because the first one has already read to the trailer.
    GroupExtraction again = PropertyExtraction();
    testing::internal::CaptureStdout();
    ExtractUnits(again, "group", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(GroupExtractionTest, UnitIdentifierIsCutFromTheMarkedLineOnly) {
    ScratchDirectory dir;
    const struct {
        std::string line;
        std::string id;
    } cases[] = {
        {"@53#53" + std::string(27, 'a') + "rest", std::string(27, 'a')},
        {"@53#53short", "short"},  // a short line gives what it has
        {"@53#5", ""},
        {"5328079ABC", "79ABC"},  // no marker: from the line's sixth character
    };
    for (const auto& c : cases) {
        // The header stands before the line under test, so offset 0 also checks that the lookup
        // passes over it.
        ScratchDirectory::Write("body", Lines({kHeader, c.line, kTrailer}));
        EXPECT_EQ(UnitId(0), c.id) << c.line;
    }
}

TEST(ErrorReportTest, ReportsKeepTheirLayoutsAndLeaveOnlyTheUnitFile) {
    ScratchDirectory dir;
    const char* const all[] = {"temp_cab_padronp",       "temp_cab_padron.xml",       "temp_padron",
                               "temp_inmuebles_padronp", "temp_inmuebles_padron.xml", "temp_multilinea",
                               "temp_inmueble_err"};
    // Each work file exists beforehand, so the check after the report shows which ones it removed.
    for (const char* name : all) ScratchDirectory::Write(name, "x");
    testing::internal::CaptureStdout();
    ReportHeaderFailure(PadronConverter(), "90 - COLA");
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "\nError detectado en ..... Registro:\n  - Tipo Registro ..... '90 - COLA' del fichero origen\n\n");
    for (const char* name : all)
        EXPECT_EQ(ScratchDirectory::Exists(name), std::string(name) == "temp_inmueble_err");

    // The 37th property of the third group.
    ScratchDirectory::Write("temp_padron", Lines({kHeader, Prop(1), kTrailer}));
    testing::internal::CaptureStdout();
    const GroupExtraction extraction("temp_padron", PadronConverter().unit.marker);
    // The offset is the property's line: 8 characters of header and 2 of line break give 10. No
    // group needs to have been extracted, since the offset and the position are passed in.
    ReportUnit(PadronConverter(), extraction, static_cast<int64_t>(kHeader.size() + 2), 200 + 37,
               "54 - TITULAR");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nError detectado en ..... Registro:\n  - Posicion Inmueble .... no. 237\n"
              "  - Id Inmueble .......... '1001ID" +
                  std::string(21, 'x') + "'\n  - Tipo Registro ..... '54 - TITULAR'\n\n");
}
