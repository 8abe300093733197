#include "converters/common/testing/checks/failing_group_memory_for_tests.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace bad_input {

namespace {

// The sample's unit that holds the first record the mapping can be made to refuse: its lines, and
// which of them that record is.
struct TemplateUnit {
    std::vector<std::string> lines;
    size_t failing = 0;
};

TemplateUnit UnitWithAFailingRecord(const std::vector<std::string>& sample, const Format& format) {
    const auto failing = std::ranges::find_if(sample.begin() + 1, sample.end(), [&](const std::string& line) {
        return line.starts_with(format.failingType);
    });
    auto start = failing;
    while (!start->starts_with(format.unitType)) --start;
    auto end = std::find_if(failing + 1, sample.end() - 1,
                            [&](const std::string& line) { return line.starts_with(format.unitType); });
    return {{start, end}, static_cast<size_t>(failing - start)};
}

// The template unit with `lines` more copies of its second record, its identifier numbered, and its
// refusable record refused where `refused`, as the lines of a source.
std::string Unit(const TemplateUnit& unit, const Format& format, int64_t number, int64_t lines,
                 bool refused) {
    std::vector<std::string> out = unit.lines;
    const std::string digits = std::to_string(100000 + number);
    out[0].replace(format.idColumn + format.idWidth - digits.size(), digits.size(), digits);
    if (refused) out[unit.failing].replace(format.failingColumn, 10, "ZZZZZZZZZZ");
    const std::string repeated = (out.size() > 1 ? out[1] : out[0]) + "\r\n";
    std::string text = out[0] + "\r\n";
    for (int64_t i = 0; i < lines; ++i) text += repeated;
    for (size_t i = 1; i < out.size(); ++i) text += out[i] + "\r\n";
    return text;
}

// The run's peak memory is the program's own: the test process that forks it holds no source (a fork's
// resident memory counts the parent's until the exec), the run copies it from `source`.
child_run::Outcome Run(const Program& program, const fs::path& source, bool oneCpu, uint64_t addressSpace) {
    qx_testing::ScratchFolder scratch;
    const fs::path work = scratch.path() / "work";
    fs::create_directories(work);
    fs::copy_file(source, work / "src.txt");
    child_run::Run run{.program = program.binary,
                       .args = {"src.txt", "out.xml"},
                       .folder = work,
                       .io = scratch.path() / "io",
                       .addressSpace = addressSpace,
                       .timeLimit = std::chrono::seconds{240}};
    if (oneCpu) run.cpus = child_run::OneCpu();
    return child_run::RunChild(run);
}

// The least address space, in steps of a fifth, in which `source` converts. Free, what a run takes
// depends on which threads map which chunks at once, and at the least space a clean run itself fails
// now and then: it converts there three times running, and the space is one step more.
std::optional<uint64_t> LeastAddressSpace(const Program& program, const fs::path& source, bool oneCpu) {
    const int times = oneCpu ? 1 : 3;
    for (uint64_t space = uint64_t{32} << 20; space <= uint64_t{4} << 30; space += space / 5) {
        int converted = 0;
        while (converted < times && Run(program, source, oneCpu, space).status == 0) ++converted;
        if (converted == times) return oneCpu ? space : space + space / 5;
    }
    return std::nullopt;
}

std::string Report(const Format& format, int64_t position) {
    return std::string(format.positionLine) + std::to_string(position) + "\n";
}

}  // namespace

void CheckFailingGroupMemory(const Program& program, const Format& format) {
    if (kSanitizer) GTEST_SKIP() << "the sanitizers' own memory would be measured";
    const qx_testing::ScratchFolder sources;
    const fs::path clean = sources.path() / "clean.txt";
    const fs::path failing = sources.path() / "failing.txt";
    struct Shape {
        const char* name;
        int64_t units;      // of the clean source
        int64_t unitLines;  // the records added to each of its units
        int64_t refused;    // the failing source's refused unit: one of the clean units, or one more
        int64_t moreLines;  // the records added to a refused unit past the clean ones
        bool peakChecked;
    };
    // One group of 100 units of about 400 kB, its 50th refused; a large unit, then a small one refused.
    const Shape shapes[] = {
        {"100 large units, the 50th refused", 100, 400, 50, 0, true},
        {"a large unit, then a small one refused", 1, 6000, 2, 0, false},
    };
    for (const Shape& shape : shapes) {
        {
            const std::vector<std::string> sample = SampleLines(program);
            const TemplateUnit unit = UnitWithAFailingRecord(sample, format);
            std::string text = sample.front() + "\r\n";
            std::string refused = text;
            for (int64_t i = 1; i <= shape.units; ++i) {
                text += Unit(unit, format, i, shape.unitLines, false);
                refused += Unit(unit, format, i, shape.unitLines, i == shape.refused);
            }
            if (shape.refused > shape.units)
                refused += Unit(unit, format, shape.refused, shape.moreLines, true);
            qx_testing::WriteBytes(clean, text + sample.back() + "\r\n");
            qx_testing::WriteBytes(failing, refused + sample.back() + "\r\n");
        }
        malloc_trim(0);
        for (const bool oneCpu : {true, false}) {
            SCOPED_TRACE(std::string(shape.name) + (oneCpu ? ", held to one CPU" : ", free"));
            const std::string report = Report(format, shape.refused);
            const child_run::Outcome converted = Run(program, clean, oneCpu, 0);
            ASSERT_EQ(converted.status, 0) << converted.err;
            const child_run::Outcome refused = Run(program, failing, oneCpu, 0);
            EXPECT_EQ(refused.status, 1) << refused.err;
            EXPECT_NE(refused.out.find(report), std::string::npos) << refused.out;
            if (shape.peakChecked) {
                EXPECT_LE(refused.peakKilobytes, converted.peakKilobytes + (int64_t{64} << 10))
                    << "the clean group peaks at " << converted.peakKilobytes << " kB";
            }
            const std::optional<uint64_t> space = LeastAddressSpace(program, clean, oneCpu);
            ASSERT_TRUE(space) << "the clean source converts in no address space tried";
            const child_run::Outcome limited = Run(program, failing, oneCpu, *space);
            EXPECT_EQ(limited.status, 1) << limited.err;
            EXPECT_NE(limited.out.find(report), std::string::npos)
                << "in " << (*space >> 10) << " kB: " << limited.out << limited.err;
        }
    }
}

}  // namespace bad_input
