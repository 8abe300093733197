/*
 * Runs the joining functions on small documents through real files and compares the exact bytes
 * written, CR LF included. Each test makes its scratch directory first, and Joined then writes the
 * input, runs the given join and returns the whole output file.
 */
#include "converters/common/line_join.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/common/scratch_directory_for_tests.h"

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string kRootOpen = "<padron xmlns=\"urn:x\">";

// The output is opened to append, so a second call in the same test returns the first call's text
// followed by its own. A test that wants only the new text removes out.xml in between.
std::string Joined(const std::string& saved, const std::function<void(LineReader&, LineWriter&)>& join) {
    ScratchDirectory::Write("in.xml", saved);
    LineReader in;
    LineWriter out;
    EXPECT_TRUE(in.Open("in.xml"));
    EXPECT_TRUE(out.Open("out.xml", LineWriter::Mode::Append));
    join(in, out);
    EXPECT_TRUE(out.Close());
    return ScratchDirectory::Read("out.xml");
}

}  // namespace

TEST(LineJoinTest, HeaderCopyStopsAtRootEndAndPlacesTheStylesheet) {
    ScratchDirectory dir;
    const std::string saved =
        kDecl + "\r\n" + kRootOpen + "\r\n\t<cabecera>\r\n\t</cabecera>\r\n</padron>\r\n";
    const std::string sheet = StylesheetLine("http://h/ws/esquemas/doc.xsl");
    EXPECT_EQ(sheet, "<?xml-stylesheet type=\"text/xsl\" href=\"http://h/ws/esquemas/doc.xsl\"?>");

    auto copy = [&](std::string_view line, StylesheetPlacement placement) {
        return Joined(saved, [&](LineReader& in, LineWriter& out) {
            CopyHeaderDocument(in, out, "padron", line, placement);
        });
    };
    const std::string body = kRootOpen + "\r\n\t<cabecera>\r\n\t</cabecera>\r\n";
    EXPECT_EQ(copy("", StylesheetPlacement::AfterFirstLineWhenDeclaration), kDecl + "\r\n" + body);
    std::remove("out.xml");
    EXPECT_EQ(copy(sheet, StylesheetPlacement::AfterFirstLineWhenDeclaration),
              kDecl + "\r\n" + sheet + "\r\n" + body);
}

// The input ends after the root line, so the copy stops at the end of the input and not at a root
// end tag. The "/>" comes out as ">", which leaves the root open for the body.
TEST(LineJoinTest, HeaderCopyOpensASelfClosedRoot) {
    ScratchDirectory dir;
    const std::string out =
        Joined(kDecl + "\r\n<padron xmlns=\"urn:x\"/>\r\n", [](LineReader& in, LineWriter& w) {
            CopyHeaderDocument(in, w, "padron", "", StylesheetPlacement::AfterFirstLineWhenDeclaration);
        });
    EXPECT_EQ(out, kDecl + "\r\n" + kRootOpen + "\r\n");
}

TEST(LineJoinTest, SpliceWritesTheListStartOnceAndStopsAtItsEnd) {
    ScratchDirectory dir;
    const std::string group = kDecl + "\r\n" + kRootOpen +
                              "\r\n\t<ludsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n\t</ludsa>\r\n</padron>\r\n";
    // Captured by reference, so the flag lives across both splices: the first writes the list
    // start and clears it, the second adds only its udsa lines. The second expected text holds
    // both results, as the file grows.
    bool first = true;
    auto splice = [&](LineReader& in, LineWriter& out) { SpliceBodyList(in, out, "ludsa", first); };
    EXPECT_EQ(Joined(group, splice), "\t<ludsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n");
    EXPECT_FALSE(first);
    EXPECT_EQ(Joined(group, splice),
              "\t<ludsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n");
}

// Both cases give the same text by different ways. The self-closed list is written open by the
// splice, which clears the flag. Without a list the splice drops both lines and leaves the flag
// set, so WriteDocumentEnd writes the start tag.
TEST(LineJoinTest, EmptyOrMissingBodyListsStillCloseWellFormed) {
    ScratchDirectory dir;
    const std::string emptyList = kDecl + "\r\n" + kRootOpen + "\r\n\t<ludsa/>\r\n</padron>\r\n";
    const std::string noList = kDecl + "\r\n<padron xmlns=\"urn:x\"/>\r\n";
    const struct {
        const char* name;
        // The saved document to splice, not the flag that SpliceBodyList takes under this name.
        std::string firstGroup;
        std::string expected;
    } cases[] = {
        {"self-closed list", emptyList, "\t<ludsa>\r\n  </ludsa>\r\n</padron>\r\n"},
        {"no list at all", noList, "\t<ludsa>\r\n  </ludsa>\r\n</padron>\r\n"},
    };
    for (const auto& c : cases) {
        std::remove("out.xml");
        bool first = true;
        const std::string out = Joined(c.firstGroup, [&](LineReader& in, LineWriter& w) {
            SpliceBodyList(in, w, "ludsa", first);
            WriteDocumentEnd(w, "ludsa", "padron", first);
        });
        EXPECT_EQ(out, c.expected) << c.name;
    }
}
