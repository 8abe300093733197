// What a run makes of each kind of source: the driver's own failures (texts, exit status and the work
// files that stay behind), and how the source is prepared and grouped (final line breaks, empty lines
// after the trailer, the multi-line fix-up, sources without properties, and groups of 100).

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_outcomes_for_tests.h"
#include "converters/padron/tests/fixtures.h"

namespace padron_e2e {
namespace {

using source_outcomes::DriverFailure;
using source_outcomes::ExpectDriverFailure;
using source_outcomes::OpenCheckFailures;

TEST(FailurePathsTest, OpenChecksLeaveTheTwoEmptyWorkFiles) {
    const std::string multi = Header() + Property(1) + Trailer();  // one line of three records
    std::vector<DriverFailure> cases =
        OpenCheckFailures(Source(1), Banner(), {"temp_padron", "temp_cab_padronp"});
    cases.push_back({.name = "rewritten source with empty first line",
                     .source = "\r\n" + multi,
                     .err = kCode3,
                     .out = Banner(),
                     .files = {"src", "temp_padron", "temp_cab_padronp"}});
    for (const auto& c : cases) {
        Sandbox box;
        ExpectDriverFailure(box, c);
        EXPECT_EQ(fs::file_size(box.work() / "temp_padron"), 0u) << c.name;
        EXPECT_EQ(fs::file_size(box.work() / "temp_cab_padronp"), 0u) << c.name;
    }
}

TEST(FailurePathsTest, UnwritableDestinationFailsWithCode2AfterTheHeader) {
    Sandbox box;
    box.Write("src", Source(1));
    const RunResult r = box.Run({"src", "no/such/dir/out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, FailureOutput());
    EXPECT_EQ(r.err, kCode2);
    EXPECT_EQ(box.Files(),
              (std::set<std::string>{"src", "temp_padron", "temp_cab_padronp", "temp_cab_padron.xml"}));
    // The tagged body and the header input stay filled for the user to look at, each line as far as a
    // record can be read from it.
    EXPECT_EQ(box.Read("temp_padron"),
              Lines({Kept(Header()), "@53#" + Kept(Property(1)), Kept(Holder(0)), Kept(Trailer())}));
    EXPECT_EQ(box.Read("temp_cab_padronp"), Lines({Kept(Header()), Kept(Trailer())}));
    EXPECT_TRUE(box.WellFormed("temp_cab_padron.xml"));
}

TEST(FailurePathsTest, RewrittenSourceStaysBehindAfterCode2) {
    Sandbox box;
    box.Write("src", Header() + Property(1) + Trailer());
    const RunResult r = box.Run({"src", "no/such/dir/out.xml"});
    EXPECT_EQ(r.err, kCode2);
    EXPECT_EQ(box.Read("temp_multilinea"), Lines({Header(), Property(1), Trailer()}));
    EXPECT_EQ(box.Read("src"), Header() + Property(1) + Trailer());
}

TEST(FailurePathsTest, DestinationThatIsTheSourceOrAWorkFileIsRefusedBeforeAnyWrite) {
    for (const std::string destination : {"src", "./src", "../work/src", "temp_padron", "temp_multilinea"}) {
        ExpectDriverFailure(Sandbox(), {.name = destination,
                                        .source = Source(1),
                                        .destination = destination,
                                        .err = kCode2,
                                        .out = Banner(),
                                        .files = {"src"},
                                        .sourceKept = true});
    }
}

const std::string kRootEnd = "  </ludsa>\r\n</padron>\r\n";

// The frame every destination has, whatever the mapping writes inside it.
void ExpectFrame(const Sandbox& box, const std::string& name) {
    const std::string xml = box.Read(name);
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<padron "));
    EXPECT_NE(xml.find(" xmlns=\"http://www.example.org/padron\""), std::string::npos);
    EXPECT_NE(xml.find(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
    EXPECT_NE(xml.find(" xsi:schemaLocation=\"http://www.example.org/padron "
                       "http://www.example.org/ws/esquemas/padron.xsd\""),
              std::string::npos);
    EXPECT_NE(xml.find(" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos);
    EXPECT_EQ(Count(xml, "<ludsa>"), 1);
    EXPECT_EQ(Count(xml, "</ludsa>"), 1);
    EXPECT_TRUE(xml.ends_with(kRootEnd));
    EXPECT_EQ(xml.find("xml-stylesheet"), std::string::npos);
    EXPECT_TRUE(box.WellFormed(name));
}

TEST(SourcePreparationTest, EmptyLinesAfterTheTrailerAreIgnored) {
    Sandbox plain;
    plain.Write("src", Source(3));
    const RunResult expected = plain.Run({"src", "out.xml"});

    for (const std::string tail : {"\r\n", "\r\n\r\n\r\n", "\n\n"}) {
        Sandbox box;
        box.Write("src", Source(3) + tail);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, SuccessOutput({3}));  // one group, no empty extra groups
        EXPECT_EQ(box.Read("out.xml"), plain.Read("out.xml"));
        EXPECT_EQ(box.Read("src"), Source(3) + tail);  // nothing appended
    }
    EXPECT_EQ(expected.status, 0);
}

// Empty lines between the header and the first property belong to no property: the same document, and
// each property counted once.
TEST(SourcePreparationTest, EmptyLinesBeforeTheFirstPropertyAreNoProperty) {
    Sandbox plain;
    plain.Write("src", Source(3));
    ASSERT_EQ(plain.Run({"src", "out.xml"}).status, 0);
    std::vector<std::string> lines = SourceLines(3);
    lines.insert(lines.begin() + 1, {"", ""});
    Sandbox box;
    box.Write("src", Lines(lines));
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({3}));
    EXPECT_EQ(box.Read("out.xml"), plain.Read("out.xml"));
}

TEST(SourcePreparationTest, MissingFinalLineBreakIsAppendedOnceAndNotReliedOn) {
    Sandbox box;
    std::string source = Source(2);
    source.resize(source.size() - 2);
    box.Write("src", source);
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, SuccessOutput({2}));
    EXPECT_EQ(box.Read("src"), source + "\r\n");
    ExpectFrame(box, "out.xml");

    // A second run finds the break and appends nothing.
    EXPECT_EQ(box.Run({"src", "out.xml"}).status, 0);
    EXPECT_EQ(box.Read("src"), source + "\r\n");
}

TEST(SourcePreparationTest, ReadOnlySourceWithoutFinalBreakConvertsAllItsLines) {
    Sandbox reference;
    reference.Write("src", Source(2));
    ASSERT_EQ(reference.Run({"src", "out.xml"}).status, 0);

    Sandbox box;
    std::string source = Source(2);
    source.resize(source.size() - 2);
    box.Write("src", source);
    chmod((box.work() / "src").c_str(), 0444);
    const RunResult r = box.Run({"src", "out.xml"}, "", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({2}));
    EXPECT_EQ(box.Read("src"), source);
    EXPECT_EQ(box.Read("out.xml"), reference.Read("out.xml"));

    // The tagged body, which a failing destination leaves behind, holds every line, the last included.
    EXPECT_EQ(box.Run({"src", "no/such/dir/out.xml"}, "", true).err, kCode2);
    EXPECT_EQ(box.Read("temp_padron"),
              Lines({Kept(Header()), "@53#" + Kept(Property(1)), Kept(Holder(0)), "@53#" + Kept(Property(2)),
                     Kept(Holder(0)), Kept(Holder(1)), Kept(Trailer())}));
}

TEST(SourcePreparationTest, RecordsWithoutLineBreaksAreSplitIntoLinesFirst) {
    const struct {
        const char* name;
        std::string source;
    } cases[] = {
        {"one line, no break", Header() + Property(1) + Holder(0) + Property(2) + Trailer()},
        {"one line with break", Header() + Property(1) + Holder(0) + Property(2) + Trailer() + "\r\n"},
    };
    Sandbox reference;
    reference.Write("src", Lines({Header(), Property(1), Holder(0), Property(2), Trailer()}));
    ASSERT_EQ(reference.Run({"src", "out.xml"}).status, 0);
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", c.source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.out, SuccessOutput({2})) << c.name;
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
        EXPECT_EQ(box.Read("src"), c.source) << c.name;
        EXPECT_EQ(box.Read("out.xml"), reference.Read("out.xml")) << c.name;
    }
}

TEST(SourcePreparationTest, SourcesWithoutPropertiesGiveTheWellFormedFrame) {
    // The header's entity code: present when the header record was mapped.
    const std::string headerContent = "<cde>123456789</cde>";
    const struct {
        const char* name;
        std::string source;
        std::string out;
        bool headerMapped;
    } cases[] = {
        {"header and trailer", Lines({Header(), Trailer()}), SuccessOutput({0}), true},
        // A line ends at a break or at the end of the file: a lone unbroken header is mapped all the same.
        {"header only", Lines({Header()}), SuccessOutput({}), true},
        {"header only, empty lines after it", Lines({Header(), "", ""}), SuccessOutput({}), true},
        {"header only, no break", Header(), SuccessOutput({}), true},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", c.source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        ExpectFrame(box, "out.xml");
        EXPECT_EQ(box.Read("out.xml").find(headerContent) != std::string::npos, c.headerMapped) << c.name;
        EXPECT_EQ(box.Read("src"), c.source) << c.name;
    }
}

TEST(SourcePreparationTest, SourceWithoutTrailerConvertsEveryRecordOnce) {
    // Properties 1 and 2 with one and two holders, and no "90" record at the end.
    std::vector<std::string> lines = SourceLines(2);
    lines.pop_back();
    std::string unbroken = Lines(lines);
    unbroken.resize(unbroken.size() - 2);

    Sandbox broken;
    broken.Write("src", Lines(lines));
    const RunResult r = broken.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, SuccessOutput({2}));
    const std::string xml = broken.Read("out.xml");
    EXPECT_EQ(Count(xml, "<bij>"), 2);
    EXPECT_EQ(Count(xml, "<sft>"), 3);  // the last holder is not taken for a trailer a second time
    ExpectFrame(broken, "out.xml");

    Sandbox box;
    box.Write("src", unbroken);
    EXPECT_EQ(box.Run({"src", "out.xml"}).status, 0);
    EXPECT_EQ(box.Read("out.xml"), xml);
    EXPECT_EQ(box.Read("src"), unbroken + "\r\n");
}

TEST(SourcePreparationTest, PropertiesAreMappedInGroupsOf100) {
    const struct {
        int properties;
        std::vector<int> groups;
    } cases[] = {{1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
    for (const auto& c : cases) {
        Sandbox box;
        box.Write("src", Source(c.properties));
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << c.properties;
        EXPECT_EQ(r.out, SuccessOutput(c.groups)) << c.properties;
        ExpectFrame(box, "out.xml");
        // Every property and holder once: none lost or repeated at the group seams.
        int holders = 0;
        for (int i = 1; i <= c.properties; ++i) holders += i % 3;
        const std::string xml = box.Read("out.xml");
        EXPECT_EQ(Count(xml, "<bij>"), c.properties) << c.properties;
        EXPECT_EQ(Count(xml, "<sft>"), holders) << c.properties;
    }
}

TEST(SourcePreparationTest, PropertyRightAfterAFullGroupAndBeforeTheTrailerIsConverted) {
    // Property 101 starts the second group and is directly followed by the trailer.
    std::vector<std::string> lines = SourceLines(101);
    lines.erase(lines.end() - 3, lines.end() - 1);  // its two holders
    ASSERT_EQ(lines[lines.size() - 2], Property(101));
    for (const bool finalBreak : {true, false}) {
        Sandbox box;
        std::string source = Lines(lines);
        if (!finalBreak) source.resize(source.size() - 2);
        box.Write("src", source);
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 0) << finalBreak;
        EXPECT_EQ(r.out, SuccessOutput({100, 1})) << finalBreak;
        EXPECT_EQ(Count(box.Read("out.xml"), "<bij>"), 101) << finalBreak;
        ExpectFrame(box, "out.xml");
    }
}

}  // namespace
TEST(FailurePathsTest, AFifoDestinationThatNobodyReadsIsRefusedAtOnce) {
    Sandbox box;
    source_outcomes::ExpectUnreadFifoDestinationRefused(
        box, qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/padron.txt"));
}

}  // namespace padron_e2e
