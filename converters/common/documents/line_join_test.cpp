/*
 * Tests the joining of saved XML documents into one output: the header copy, the splice of a
 * list's entries group after group, and the closing tags. Joined runs one joining step on out.xml
 * and returns the whole file, so consecutive calls build on one another until the file is removed.
 * SpliceLineByLine is a plain model of the splice; the last test runs it beside SpliceBodyList and
 * BodyListSplice and compares both the bytes written and the first-group flag left behind.
 */
#include "converters/common/documents/line_join.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "converters/common/files/line_reader.h"
#include "platform/testing/files/test_files.h"

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string kRootOpen = "<padron xmlns=\"urn:x\">";

// What `join` appends to "out.xml", with what the file held before.
std::string Joined(const std::function<void(LineWriter&)>& join) {
    LineWriter out;
    EXPECT_TRUE(out.Open("out.xml", LineWriter::Mode::Append));
    join(out);
    EXPECT_TRUE(out.Close());
    return ScratchDirectory::Read("out.xml");
}

// The splice as its rule reads, line by line through LineReader and LineWriter: what the splice of the
// saved bytes must give.
void SpliceLineByLine(LineReader& in, LineWriter& out, std::string_view listName, bool& firstGroup) {
    // The tags are matched with their brackets, so the bare name or an escaped tag inside a value
    // is no match.
    const std::string start = "<" + std::string(listName) + ">";
    const std::string empty = "<" + std::string(listName) + "/>";
    const std::string end = "</" + std::string(listName) + ">";
    std::string line;
    // The declaration and the root's start line are skipped by position, whatever they hold.
    in.ReadLine(line);
    in.ReadLine(line);
    for (;;) {
        bool broken = in.ReadLine(line);
        // No break and no text means the input has run out; an empty line that ended in a break is
        // content and is copied.
        if (!broken && line.empty()) break;
        // A self-closed list has no entries, yet the first group must still open the list: the tag
        // is replaced within its line, which keeps the indent. A later group writes nothing.
        if (const std::size_t at = line.find(empty); at != std::string::npos) {
            if (firstGroup) {
                line.replace(at, empty.size(), start);
                out.WriteLine(line);
                firstGroup = false;
            }
            break;
        }
        if (line.find(start) != std::string::npos) {
            if (firstGroup) out.WriteLine(line);
            firstGroup = false;
            // The start line is used up, so the next one is read at once; it may already be the
            // list's end.
            broken = in.ReadLine(line);
            if (!broken && line.empty()) break;
        }
        // The end tag is not written, since another group's entries may follow; WriteDocumentEnd
        // closes the list.
        if (line.find(end) != std::string::npos) break;
        out.WriteLine(line);
        if (!broken) break;
    }
}

}  // namespace

TEST(LineJoinTest, HeaderCopyStopsAtRootEndAndPlacesTheStylesheet) {
    ScratchDirectory dir;
    const std::string saved =
        kDecl + "\r\n" + kRootOpen + "\r\n\t<cabecera>\r\n\t</cabecera>\r\n</padron>\r\n";
    const std::string sheet = StylesheetLine("http://h/ws/esquemas/doc.xsl");
    EXPECT_EQ(sheet, "<?xml-stylesheet type=\"text/xsl\" href=\"http://h/ws/esquemas/doc.xsl\"?>");

    auto copy = [&](std::string_view line, StylesheetPlacement placement) {
        return Joined([&](LineWriter& out) { CopyHeaderDocument(saved, out, "padron", line, placement); });
    };
    // The root end line is not expected: the body lists still have to go inside the root.
    const std::string body = kRootOpen + "\r\n\t<cabecera>\r\n\t</cabecera>\r\n";
    EXPECT_EQ(copy("", StylesheetPlacement::AfterFirstLineWhenDeclaration), kDecl + "\r\n" + body);
    // Joined appends, so without this the first copy would stand before the second.
    std::remove("out.xml");
    EXPECT_EQ(copy(sheet, StylesheetPlacement::AfterFirstLineWhenDeclaration),
              kDecl + "\r\n" + sheet + "\r\n" + body);
}

TEST(LineJoinTest, HeaderCopyOpensASelfClosedRoot) {
    ScratchDirectory dir;
    const std::string saved = kDecl + "\r\n<padron xmlns=\"urn:x\"/>\r\n";
    const std::string out = Joined([&](LineWriter& w) {
        CopyHeaderDocument(saved, w, "padron", "", StylesheetPlacement::AfterFirstLineWhenDeclaration);
    });
    EXPECT_EQ(out, kDecl + "\r\n" + kRootOpen + "\r\n");
}

TEST(LineJoinTest, SpliceWritesTheListStartOnceAndStopsAtItsEnd) {
    ScratchDirectory dir;
    const std::string group = kDecl + "\r\n" + kRootOpen +
                              "\r\n\t<ludsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n\t</ludsa>\r\n</padron>\r\n";
    bool first = true;
    // The flag is captured by reference: the first call clears it, so the second leaves out the
    // start tag and adds only its entry.
    auto splice = [&](LineWriter& out) { SpliceBodyList(group, out, "ludsa", first); };
    EXPECT_EQ(Joined(splice), "\t<ludsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n");
    EXPECT_FALSE(first);
    EXPECT_EQ(Joined(splice), "\t<ludsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n\t\t<udsa>\r\n\t\t</udsa>\r\n");
}

// With a self-closed list the splice writes the start and clears the flag. With no list the flag
// stays true, and WriteDocumentEnd has to supply the start as well. Both must end in the same
// bytes.
TEST(LineJoinTest, EmptyOrMissingBodyListsStillCloseWellFormed) {
    ScratchDirectory dir;
    const std::string emptyList = kDecl + "\r\n" + kRootOpen + "\r\n\t<ludsa/>\r\n</padron>\r\n";
    const std::string noList = kDecl + "\r\n<padron xmlns=\"urn:x\"/>\r\n";
    const struct {
        const char* name;
        std::string firstGroup;
        std::string expected;
    } cases[] = {
        {"self-closed list", emptyList, "\t<ludsa>\r\n  </ludsa>\r\n</padron>\r\n"},
        {"no list at all", noList, "\t<ludsa>\r\n  </ludsa>\r\n</padron>\r\n"},
    };
    for (const auto& c : cases) {
        std::remove("out.xml");
        bool first = true;
        const std::string out = Joined([&](LineWriter& w) {
            SpliceBodyList(c.firstGroup, w, "ludsa", first);
            WriteDocumentEnd(w, "ludsa", "padron", first);
        });
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

namespace {

// A group of 5000 entries, with bare LF and lone CR in values.
std::string LargeGroup(const std::string& head) {
    std::string large = head + "\t<ludsa>\r\n";
    for (int i = 0; i < 5000; ++i) {
        // Entry 7 has a bare LF in its value, entry 11 has an extra CR before its line break, and
        // entries 0 and 77 have both.
        large += "\t\t<udsa>\r\n\t\t\t<v>" + std::to_string(i) + (i % 7 == 0 ? "\nnext" : "") +
                 (i % 11 == 0 ? "\r\r\n" : "\r\n") + "\t\t</udsa>\r\n";
    }
    large += "\t</ludsa>\r\n</padron>\r\n";
    return large;
}

// What the line-by-line rule appends to "out.xml" for `saved`.
std::string SplicedLineByLine(const std::string& saved, bool& first) {
    return Joined([&](LineWriter& out) {
        ScratchDirectory::Write("in.xml", saved);
        LineReader in;
        EXPECT_TRUE(in.Open("in.xml"));
        SpliceLineByLine(in, out, "ludsa", first);
    });
}

// Where the pieces of `saved` end: cut once at every place of a small document, into runs of a few
// bytes, of one byte and of a buffer's size for every one.
std::vector<std::vector<std::size_t>> Cuttings(const std::string& saved) {
    std::vector<std::vector<std::size_t>> cuttings;
    // This makes one splice for each place, too many for the large group. The cuts at 0 and at the
    // size also feed an empty piece.
    if (saved.size() < 400) {
        for (std::size_t at = 0; at <= saved.size(); ++at) cuttings.push_back({at, saved.size()});
    }
    for (const std::size_t run : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        std::vector<std::size_t> ends;
        for (std::size_t at = run; at < saved.size(); at += run) ends.push_back(at);
        // The loop stops short of the size, so the end is added once: 10 bytes in runs of 7 give 7
        // and 10. An empty document gives the single end 0, so no cutting is empty.
        ends.push_back(saved.size());
        cuttings.push_back(ends);
    }
    return cuttings;
}

// What the splice appends to "out.xml" for `saved` fed piece by piece, each ending at one of `ends`.
std::string SplicedInPieces(const std::string& saved, const std::vector<std::size_t>& ends, bool& first) {
    return Joined([&](LineWriter& out) {
        BodyListSplice splice(out, "ludsa", first);
        std::size_t from = 0;
        for (const std::size_t to : ends) {
            // The ends are offsets from the document's start, not lengths: 7 and 10 feed bytes 0
            // to 6, then 7 to 9.
            splice.Feed(std::string_view(saved).substr(from, to - from));
            from = to;
        }
        // The last line may have no break, and no single piece tells that nothing follows it.
        splice.Finish();
    });
}

}  // namespace

// Whatever the saved bytes hold (bare LF and lone CR in values, the list name inside a value, no final
// line break, a large group), splicing them gives the bytes of the line-by-line rule, for the first
// group and for a later one.
TEST(LineJoinTest, SplicingTheSavedBytesGivesTheLineByLineResult) {
    ScratchDirectory dir;
    const std::string head = kDecl + "\r\n" + kRootOpen + "\r\n";
    const std::string cases[] = {
        head + "\t<ludsa>\r\n\t\t<udsa>x</udsa>\r\n\t</ludsa>\r\n</padron>\r\n",
        head + "\t<ludsa>\n\t\t<udsa>a\nb\rc</udsa>\n\t</ludsa>\n</padron>\n",
        head + "\t<ludsa>\r\n\t\t<v>ludsa in a value</v>\r\n\t\t<v>&lt;ludsa&gt;</v>\r\n\t</ludsa>\r\n",
        head + "\t<ludsa>\r\n\t\t<udsa>no end</udsa>",
        head + "\t<ludsa>\r\n\t\t<udsa>cr at the end</udsa>\r",
        head + "\t<ludsa>\r\n\t</ludsa>",
        head + "\t<ludsa/>\r\n</padron>\r\n",
        head + "\t<ludsa>",
        head + "\t<ludsa>\r\n",
        head + "\t<other>\r\n\t</other>\r\n</padron>",
        head,
        kDecl,
        "",
        "\n\n\n<x>\n",
        LargeGroup(head),
    };
    for (const std::string& saved : cases) {
        for (const bool firstGroup : {true, false}) {
            std::remove("out.xml");
            // Each run may change its flag, so the model and the splice start from separate copies
            // of the same value.
            bool modelFirst = firstGroup;
            const std::string expected = SplicedLineByLine(saved, modelFirst);
            std::remove("out.xml");
            bool first = firstGroup;
            const std::string got =
                Joined([&](LineWriter& out) { SpliceBodyList(saved, out, "ludsa", first); });
            EXPECT_EQ(got, expected) << saved.substr(0, 200);
            EXPECT_EQ(first, modelFirst) << saved.substr(0, 200);

            // Fed piece by piece.
            for (const std::vector<std::size_t>& ends : Cuttings(saved)) {
                std::remove("out.xml");
                bool pieceFirst = firstGroup;
                const std::string pieces = SplicedInPieces(saved, ends, pieceFirst);
                // Stops at the first cutting that differs, instead of repeating the failure for
                // hundreds of others.
                ASSERT_EQ(pieces, expected)
                    << "first cut at " << ends.front() << ": " << saved.substr(0, 200);
                EXPECT_EQ(pieceFirst, modelFirst);
            }
        }
    }
}
