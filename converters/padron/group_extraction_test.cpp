#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/scratch_directory_for_tests.h"
#include "converters/padron/mapping_object.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

const std::string kHeader = "01HEADER";
const std::string kTrailer = "90TRAILER";
std::string Prop(int n) {
    return "@53#53" + std::to_string(1000 + n) + "ID" + std::string(30, 'x');
}
std::string Holder(int n) {
    return "54holder" + std::to_string(n);
}

struct Extraction {
    std::string group;
    int64_t consumed;
    bool reachedEnd;
};

Extraction Extract(MappingObject& mo, int32_t size, int64_t consumed) {
    std::remove("group");
    Extraction e{};
    e.consumed = consumed;
    testing::internal::CaptureStdout();
    e.reachedEnd = mo.ExtractGroup("body", "group", size, e.consumed);
    testing::internal::GetCapturedStdout();
    e.group = ScratchDirectory::Read("group");
    return e;
}

}  // namespace

TEST(GroupExtractionTest, GroupsResumeAtTheNextPropertyAndCountEveryLineOnce) {
    ScratchDirectory dir;
    // Properties without holders between others, and the last one directly before the trailer.
    const std::vector<std::string> body = {kHeader, Prop(1),   Holder(1), Holder(2), Prop(2),
                                           Prop(3), Holder(3), Prop(4),   kTrailer};
    ScratchDirectory::Write("body", Lines(body));
    MappingObject mo;

    Extraction first = Extract(mo, 2, 1);
    EXPECT_EQ(first.group, Lines({Prop(1), Holder(1), Holder(2), Prop(2)}));
    // Header, property 1 with its holders, property 2, and property 3, the line that ended the group.
    EXPECT_EQ(first.consumed, 6);
    EXPECT_FALSE(first.reachedEnd);
    EXPECT_EQ(mo.groupStartOffset, 0);

    const int64_t secondStart = mo.nextGroupOffset;
    Extraction second = Extract(mo, 2, first.consumed);
    EXPECT_EQ(second.group, Lines({Prop(3), Holder(3), Prop(4)}));
    EXPECT_EQ(second.consumed, static_cast<int64_t>(body.size()));
    EXPECT_TRUE(second.reachedEnd);
    EXPECT_EQ(mo.groupStartOffset, secondStart);
    EXPECT_EQ(mo.ReadUnitId("body"), "1003ID" + std::string(21, 'x'));
}

TEST(GroupExtractionTest, ProgressLineOnlyForGroupsOfMoreThanOne) {
    ScratchDirectory dir;
    ScratchDirectory::Write("body", Lines({kHeader, kTrailer}));
    MappingObject mo;
    int64_t consumed = 1;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mo.ExtractGroup("body", "group", 100, consumed));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Transformados a xml:  0 inmuebles\n");
    EXPECT_EQ(ScratchDirectory::Read("group"), "");

    mo.nextGroupOffset = 0;
    testing::internal::CaptureStdout();
    mo.ExtractGroup("body", "group", 1, consumed);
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
        ScratchDirectory::Write("body", Lines({kHeader, c.line, kTrailer}));
        MappingObject mo;
        EXPECT_EQ(mo.ReadUnitId("body"), c.id) << c.line;
    }
}

TEST(ErrorReportTest, ReportsKeepTheirLayoutsAndLeaveOnlyTheUnitFile) {
    ScratchDirectory dir;
    const char* const all[] = {"temp_cab_padronp",       "temp_cab_padron.xml",       "temp_padron",
                               "temp_inmuebles_padronp", "temp_inmuebles_padron.xml", "temp_multilinea",
                               "temp_inmueble_err"};
    for (const char* name : all) ScratchDirectory::Write(name, "x");
    MappingObject mo;
    mo.recordLabel = "90 - COLA";
    testing::internal::CaptureStdout();
    mo.ReportRecordError("cabeza", 0);
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "\nError detectado en ..... Registro:\n  - Tipo Registro ..... '90 - COLA' del fichero origen\n\n");
    for (const char* name : all)
        EXPECT_EQ(ScratchDirectory::Exists(name), std::string(name) == "temp_inmueble_err");

    // The 37th property of the third group.
    ScratchDirectory::Write("temp_padron", Lines({kHeader, Prop(1), kTrailer}));
    mo.groupStartOffset = static_cast<int64_t>(kHeader.size() + 2);
    mo.unitPosition = 37;
    mo.recordLabel = "54 - TITULAR";
    testing::internal::CaptureStdout();
    mo.ReportUnitError(200);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nError detectado en ..... Registro:\n  - Posicion Inmueble .... no. 237\n"
              "  - Id Inmueble .......... '1001ID" +
                  std::string(21, 'x') + "'\n  - Tipo Registro ..... '54 - TITULAR'\n\n");
}
