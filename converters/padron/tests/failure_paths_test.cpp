// The driver's own failures: texts, exit status and the work files that stay behind.

#include <gtest/gtest.h>

#include "converters/padron/tests/fixtures.h"

namespace padron_e2e {
namespace {

// Makes the program fail at successive points and pins what each leaves on the console and on
// disk. A destination that is the source or a work file is refused with nothing created, and a
// source that fails the open checks leaves two empty work files. A destination that cannot be
// opened is noticed later, once the header is converted, so filled work files remain. Each case
// runs in its own Sandbox, because the exact file set is compared.
TEST(FailurePathsTest, OpenChecksLeaveTheTwoEmptyWorkFiles) {
    const std::string multi = Header() + Property(1) + Trailer();  // one line of three records
    const struct {
        const char* name;
        std::string source;  // empty: no source file
        bool createSource;
        const char* err;
        std::set<std::string> files;
    } cases[] = {
        {"missing source", "", false, kCode4, {"temp_padron", "temp_cab_padronp"}},
        {"directory as source", "", false, kCode4, {"src", "temp_padron", "temp_cab_padronp"}},
        {"empty first line", "\r\n" + Source(1), true, kCode3, {"src", "temp_padron", "temp_cab_padronp"}},
        {"empty file", "", true, kCode3, {"src", "temp_padron", "temp_cab_padronp"}},
        {"rewritten source with empty first line",
         "\r\n" + multi,
         true,
         kCode3,
         {"src", "temp_padron", "temp_cab_padronp"}},
    };
    for (const auto& c : cases) {
        Sandbox box;
        if (c.createSource) box.Write("src", c.source);
        // Listing "src" without createSource marks the directory case; the missing source lists no
        // "src", so nothing is made for it.
        if (c.files.contains("src") && !c.createSource) fs::create_directory(box.work() / "src");
        const RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, Banner()) << c.name;
        EXPECT_EQ(box.Files(), c.files) << c.name;
        EXPECT_EQ(fs::file_size(box.work() / "temp_padron"), 0u) << c.name;
        EXPECT_EQ(fs::file_size(box.work() / "temp_cab_padronp"), 0u) << c.name;
    }
}

TEST(FailurePathsTest, UnwritableDestinationFailsWithCode2AfterTheHeader) {
    Sandbox box;
    // Property 1 has 1 % 3 = 1 holder, which is why the body below holds Holder(0) between the
    // property and the trailer.
    box.Write("src", Source(1));
    const RunResult r = box.Run({"src", "no/such/dir/out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, FailureOutput());
    EXPECT_EQ(r.err, kCode2);
    EXPECT_EQ(box.Files(),
              (std::set<std::string>{"src", "temp_padron", "temp_cab_padronp", "temp_cab_padron.xml"}));
    // The tagged body and the header input stay filled for the user to look at.
    EXPECT_EQ(box.Read("temp_padron"), Lines({Header(), "@53#" + Property(1), Holder(0), Trailer()}));
    // The header is converted from the first and last records alone, so the trailer is in both
    // work files.
    EXPECT_EQ(box.Read("temp_cab_padronp"), Lines({Header(), Trailer()}));
    EXPECT_TRUE(box.WellFormed("temp_cab_padron.xml"));
}

TEST(FailurePathsTest, RewrittenSourceStaysBehindAfterCode2) {
    Sandbox box;
    // Three records with no line ends between them, which the program first splits into
    // temp_multilinea, one record a line.
    box.Write("src", Header() + Property(1) + Trailer());
    const RunResult r = box.Run({"src", "no/such/dir/out.xml"});
    EXPECT_EQ(r.err, kCode2);
    EXPECT_EQ(box.Read("temp_multilinea"), Lines({Header(), Property(1), Trailer()}));
    EXPECT_EQ(box.Read("src"), Header() + Property(1) + Trailer());
}

TEST(FailurePathsTest, DestinationThatIsTheSourceOrAWorkFileIsRefusedBeforeAnyWrite) {
    // The first three spellings reach the existing source. The work files do not exist yet, so
    // they can only be recognised by name, and temp_multilinea is refused even though this source
    // needs no rewriting.
    for (const std::string destination : {"src", "./src", "../work/src", "temp_padron", "temp_multilinea"}) {
        Sandbox box;
        box.Write("src", Source(1));
        const RunResult r = box.Run({"src", destination});
        EXPECT_EQ(r.status, 1) << destination;
        EXPECT_EQ(r.err, kCode2) << destination;
        EXPECT_EQ(r.out, Banner()) << destination;
        EXPECT_EQ(box.Read("src"), Source(1)) << destination;
        EXPECT_EQ(box.Files(), std::set<std::string>{"src"}) << destination;
    }
}

}  // namespace
}  // namespace padron_e2e
