/*
 * Changes one line of a sample at a time, runs a converter's built program on the result in a
 * sandbox of its own, and checks that the change is refused or converts. Each check works on a
 * copy of the sample's lines, joined again for the run, so one change never carries over into the
 * next. Refusals go through one helper, which looks at the exit status, the message, the source
 * and a destination that stood there before. Conversions are held against a run of the unchanged
 * sample, or only asked to give well-formed XML.
 */
#include "converters/common/testing/checks/record_order_for_tests.h"

#include <gtest/gtest.h>

#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/common/testing/checks/source_outcomes_for_tests.h"

namespace record_order {

namespace {

// The sample's lines, without their breaks.
std::vector<std::string> SampleLines(const std::string& samplePath) {
    return qx_testing::SplitLines(qx_testing::ReadBytes(samplePath));
}

// "line N (type TT) ": N counts from 1.
std::string LineAndType(std::size_t index, const std::string& type) {
    return "line " + std::to_string(index + 1) + " (type " + type + ") ";
}

// The refusal of a record before the record it needs, as `named` begins it.
bool BelongsToNone(const std::string& err, const std::string& named) {
    // Only the two ends are compared, as the name of the needed record stands between them and
    // depends on the format.
    return err.starts_with(named + "belongs to no ") && err.ends_with(" record\n");
}

// A run that refuses the source: exit 1, `err` on the error stream (checked by `matches`), the source
// as written, and the destination as it stood.
void ExpectRefusal(const std::string& program, const std::string& what, const std::vector<std::string>& lines,
                   const std::function<bool(const std::string&)>& matches) {
    const qx_e2e::Sandbox box(program);
    const std::string source = qx_e2e::Lines(lines);
    box.Write("src", source);
    // The destination exists before the run, so that a refusal which truncated, replaced or
    // removed it would show below.
    box.Write("out.xml", "kept");
    const qx_e2e::RunResult r = box.Run({"src", "out.xml"});
    EXPECT_EQ(r.status, 1) << what << ": " << r.err;
    EXPECT_TRUE(matches(r.err)) << what << ": " << r.err;
    EXPECT_EQ(box.Read("src"), source) << what;
    EXPECT_EQ(box.Read("out.xml"), "kept") << what;
}

}  // namespace

void ExpectStrangeTypesRefused(const std::string& program, const std::string& samplePath) {
    const std::vector<std::string> lines = SampleLines(samplePath);
    // Header, one body line and trailer at the least: with fewer the loop below would run no case
    // and the check would pass without testing anything.
    ASSERT_GE(lines.size(), 3u);
    const std::string prefix = "Exceptionstd: src: ";
    for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
        const std::string& line = lines[index];
        // substr(2) below throws on a line shorter than the two characters of its type; a line of
        // just those two leaves an empty rest.
        ASSERT_GE(line.size(), 2u);
        // The first unit's own line changed leaves the records after it before any unit: refused as such.
        const bool firstUnit = index == 1;
        struct Strange {
            std::string what;
            std::string line;
            std::string type;  // as the message shows it
        };
        // A body line "10ABC" becomes "99ABC", then two blanks and "ABC", then "1"; for the last
        // the message shows the single character as the type.
        const std::vector<Strange> strangers = {
            {"an unknown type", "99" + line.substr(2), "99"},
            {"a blank type", "  " + line.substr(2), "  "},
            {"a line of its first character", line.substr(0, 1), line.substr(0, 1)},
        };
        for (const Strange& strange : strangers) {
            std::vector<std::string> changed = lines;
            changed[index] = strange.line;
            const std::string named = prefix + LineAndType(index, strange.type);
            ExpectRefusal(program, strange.what + " at line " + std::to_string(index + 1), changed,
                          [&](const std::string& err) {
                              // The first message is compared whole. The second is accepted for
                              // the first unit's line alone, so a later line refused for a missing
                              // unit fails the check.
                              return err == named + "is not a record type of the format\n" ||
                                     (firstUnit && BelongsToNone(err, named));
                          });
        }
        // The header's record type is the format's, but never in the body: the place's record would read it.
        std::vector<std::string> header = lines;
        header[index] = "01" + line.substr(2);
        // The message ends by naming the record that the place would read, which changes from line
        // to line, so its start and its end are compared apart.
        const std::string start =
            prefix + LineAndType(index, "01") + "is out of the format's order: it would be read as a ";
        ExpectRefusal(program, "the header's type at line " + std::to_string(index + 1), header,
                      [&](const std::string& err) {
                          return (err.starts_with(start) && err.ends_with(" record\n")) ||
                                 (firstUnit && BelongsToNone(err, prefix + LineAndType(index, "01")));
                      });
    }
}

void ExpectEmptyLinesPassedOver(const std::string& program, const std::string& samplePath) {
    const std::vector<std::string> lines = SampleLines(samplePath);
    // The unchanged sample runs once, and its sandbox is kept to the end because each changed run
    // is compared with the files it left.
    const qx_e2e::Sandbox reference(program);
    reference.Write("src", qx_e2e::Lines(lines));
    const qx_e2e::RunResult sample = reference.Run({"src", "out.xml"});
    ASSERT_EQ(sample.status, 0) << sample.err;
    const std::string xml = reference.Read("out.xml");
    for (std::size_t before = 1; before < lines.size(); ++before) {
        SCOPED_TRACE("an empty line before line " + std::to_string(before + 1));
        std::vector<std::string> changed = lines;
        changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(before), std::string());
        const qx_e2e::Sandbox box(program);
        box.Write("src", qx_e2e::Lines(changed));
        const qx_e2e::RunResult r = box.Run({"src", "out.xml"});
        EXPECT_EQ(r.status, sample.status);
        EXPECT_EQ(r.out, sample.out);
        EXPECT_EQ(r.err, sample.err);
        EXPECT_EQ(box.Read("out.xml"), xml);
        EXPECT_EQ(box.Files(), reference.Files());
    }
}

void ExpectRetyped(const std::string& program, const std::string& samplePath,
                   const std::vector<Retyped>& rows) {
    const std::vector<std::string> lines = SampleLines(samplePath);
    for (const Retyped& row : rows) {
        ASSERT_LT(row.line, lines.size()) << row.what;
        std::vector<std::string> changed = lines;
        changed[row.line] = row.type + changed[row.line].substr(2);
        if (row.message.empty()) {
            const qx_e2e::Sandbox box(program);
            box.Write("src", qx_e2e::Lines(changed));
            const qx_e2e::RunResult r = box.Run({"src", "out.xml"});
            EXPECT_EQ(r.status, 0) << row.what << ": " << r.err;
            EXPECT_TRUE(box.WellFormed("out.xml")) << row.what;
        } else {
            // The row's message is compared whole, so it has to hold the line number and the type
            // as the program prints them, without the final line break.
            const std::string message = "Exceptionstd: src: " + row.message + "\n";
            ExpectRefusal(program, row.what, changed, [&](const std::string& err) { return err == message; });
        }
    }
}

}  // namespace record_order
