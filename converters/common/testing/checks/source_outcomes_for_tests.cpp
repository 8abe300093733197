#include "converters/common/testing/checks/source_outcomes_for_tests.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace source_outcomes {

using qx_e2e::RunResult;

void ExpectDriverFailure(const qx_e2e::Sandbox& box, const DriverFailure& c) {
    if (c.sourceIsDirectory)
        qx_e2e::fs::create_directory(box.work() / c.sourcePath);
    else if (c.source)
        box.Write(c.sourcePath, *c.source);
    const RunResult r = box.Run({c.sourcePath, c.destination});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    if (c.out) {
        EXPECT_EQ(r.out, *c.out) << c.name;
    }
    EXPECT_EQ(box.Files(), c.files) << c.name;
    if (c.sourceKept) {
        EXPECT_EQ(box.Read(c.sourcePath), c.source.value_or("")) << c.name;
    }
}

void ExpectUnreadFifoDestinationRefused(const qx_e2e::Sandbox& box, const std::string& source) {
    box.Write("src", source);
    // Beside the working directory, where the comparison of the two runs' files does not look.
    if (mkfifo((box.io() / "out.fifo").c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo";
    const RunResult r =
        box.RunAsDescribed({.args = {"src", "../io/out.fifo"}, .timeLimit = std::chrono::seconds{30}});
    EXPECT_TRUE(r.finished) << "the run waited for a reader";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, qx_testing::kCode2);
    EXPECT_EQ(box.Read("src"), source);
}

std::vector<DriverFailure> OpenCheckFailures(const std::string& source, const std::optional<std::string>& out,
                                             const std::set<std::string>& leftBehind) {
    std::set<std::string> withSource = leftBehind;
    withSource.insert("src");
    return {
        {.name = "missing source", .err = qx_testing::kCode4, .out = out, .files = leftBehind},
        {.name = "directory as source",
         .sourceIsDirectory = true,
         .err = qx_testing::kCode4,
         .out = out,
         .files = withSource},
        {.name = "empty file", .source = "", .err = qx_testing::kCode3, .out = out, .files = withSource},
        {.name = "empty first line",
         .source = "\r\n" + source,
         .err = qx_testing::kCode3,
         .out = out,
         .files = withSource},
    };
}

void ExpectRefused(const qx_e2e::Sandbox& box, const Refusal& c, Destination destination) {
    const std::string source = qx_e2e::Lines(c.lines);
    box.Write(c.sourcePath, source);
    if (destination == Destination::Kept) box.Write("out.xml", "kept");
    const RunResult r = box.Run({c.sourcePath, "out.xml"});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err, "Exceptionstd: " + c.sourcePath + ": " + c.message + "\n") << c.name;
    EXPECT_EQ(box.Read(c.sourcePath), source) << c.name;
    if (destination == Destination::Kept) {
        EXPECT_EQ(box.Read("out.xml"), "kept") << c.name;
    } else {
        EXPECT_FALSE(box.Exists("out.xml")) << c.name;
    }
}

void ExpectConverts(const qx_e2e::Sandbox& box, const Conversion& c, const Converted& also) {
    box.Write("src", c.source);
    const RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 0) << c.name << r.err;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_TRUE(box.WellFormed("out.xml")) << c.name;
    const std::string xml = box.Read("out.xml");
    for (const std::string& text : also.heldOnce)
        EXPECT_EQ(qx_e2e::Count(xml, text), 1) << c.name << ": " << text;
    if (also.sourceKept) {
        EXPECT_EQ(box.Read("src"), c.source) << c.name;
    }
    if (also.destinationAlone) {
        EXPECT_EQ(box.Files(), (std::set<std::string>{"src", "out.xml"})) << c.name;
    }
}

void ExpectFinalBreakAppendedOnce(const qx_e2e::Sandbox& box, const std::string& withBreak,
                                  const std::string& out, bool readOnly) {
    const std::string without = withBreak.substr(0, withBreak.size() - 2);
    box.Write("src", without);
    if (readOnly) chmod((box.work() / "src").c_str(), 0444);
    for (int run = 0; run < 2; ++run) {
        const RunResult r = box.Run({"src", "out.xml"}, "", readOnly);
        EXPECT_EQ(r.status, 0) << readOnly << r.err;
        EXPECT_EQ(r.out, out) << readOnly;
        EXPECT_EQ(box.Read("src"), readOnly ? without : withBreak) << readOnly << " run " << run;
    }
}

RunResult ExpectCancelled(const qx_e2e::Sandbox& box, const LaterGroupFailure& c) {
    box.Write("src", c.source);
    RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1);
    for (const std::string& text : c.reportHolds) EXPECT_NE(r.out.find(text), std::string::npos) << r.out;
    EXPECT_TRUE(r.err.ends_with(
        "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n"))
        << r.err;
    if (!c.errorFile.empty()) {
        EXPECT_TRUE(box.Exists(c.errorFile)) << c.errorFile;
    }
    EXPECT_EQ(box.Read("out.xml").find(c.rootEnd), std::string::npos);
    return r;
}

}  // namespace source_outcomes
