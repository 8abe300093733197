#pragma once
// Tests only: a source that changes while the road reads it. The change is made from inside the run, by
// the mapping at a fixed step, so that its moment does not depend on timing: as the header is mapped
// (the body not read yet) or as the first chunk of the body is mapped (the body's reading begun). In the
// one-thread run and in a run of default parallelism with small chunks alike, the run then stops with
// "<source>: the source changed during the conversion" and exit 1, and never prints its closing line.
//
//   TEST(PadronSourceChange, StopsTheRun) { source_change::Check(PadronConverter(), kSample); }

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "converters/common/road/converter_description.h"
#include "converters/common/road/mapping_run.h"
#include "converters/common/testing/road_agreement_for_tests.h"

namespace source_change {

namespace fs = std::filesystem;

enum class When { Header, FirstChunk };

namespace detail {

// The run is a child process of its own: what it inherits of these is set before it starts.
inline std::unique_ptr<MappingRun> (*innerMapping)() = nullptr;
inline When when = When::Header;
inline std::function<void()> change;
inline std::atomic<bool> changed{false};

inline void ChangeOnce() {
    if (!changed.exchange(true)) change();
}

class ChangingMapping final : public MappingRun {
  public:
    ChangingMapping() : inner_(innerMapping()) {}
    void MapHeader(quorix::text::CTextNode* input, platform::dom::Node* root) override {
        if (when == When::Header) ChangeOnce();
        inner_->MapHeader(input, root);
    }
    void MapBodyGroup(quorix::text::CTextNode* input, platform::dom::Node* root) override {
        if (when == When::FirstChunk) ChangeOnce();
        inner_->MapBodyGroup(input, root);
    }
    std::string_view RecordLabel() const override { return inner_->RecordLabel(); }
    std::string StylesheetLine() const override { return inner_->StylesheetLine(); }

  private:
    std::unique_ptr<MappingRun> inner_;
};

inline std::unique_ptr<MappingRun> NewChangingMapping() {
    return std::make_unique<ChangingMapping>();
}

}  // namespace detail

// The one-thread run and a free run of small chunks.
inline std::vector<road_agreement::RoadRun> BothRoads() {
    return {road_agreement::OneThreadRun(), {0, RoadShape{.chunkBytes = 4096, .heldGroupBytes = 8192}}};
}

// Runs `source` with `change` made in the run's folder at `when`, on both roads.
inline std::vector<road_agreement::Outcome> RunWithChange(const ConverterDescription& converter,
                                                          const std::string& source, When when,
                                                          const std::function<void()>& change) {
    ConverterDescription changing = converter;
    detail::innerMapping = converter.newMapping;
    changing.newMapping = detail::NewChangingMapping;
    detail::when = when;
    detail::change = change;
    std::vector<road_agreement::Outcome> outcomes;
    for (const road_agreement::RoadRun& road : BothRoads()) {
        road_agreement::ScratchFolder scratch;
        outcomes.push_back(road_agreement::RunForked(changing, source, road, scratch.path() / "run", 120));
    }
    return outcomes;
}

// Runs `source` with `edit` applied to the run's "src.txt" at `when`, on both roads.
inline std::vector<road_agreement::Outcome> RunChanged(const ConverterDescription& converter,
                                                       const std::string& source, When when,
                                                       const std::function<void(std::string& bytes)>& edit) {
    return RunWithChange(converter, source, when, [edit] {
        const std::string before = road_agreement::ReadBytes(road_agreement::kSourceName);
        std::string bytes = before;
        edit(bytes);
        if (bytes != before) road_agreement::WriteBytes(road_agreement::kSourceName, bytes);
    });
}

// A FIFO without a writer in the source's place: a run that opened the source again by its name would
// wait for ever.
inline void PutAFifoInTheSourcesPlace() {
    fs::remove(road_agreement::kSourceName);
    if (mkfifo(road_agreement::kSourceName, 0600) != 0) ADD_FAILURE() << "mkfifo";
}

inline std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// The file's bytes, e.g. a converter's sample.
inline std::string ReadSample(const char* path) {
    return road_agreement::ReadBytes(path);
}

// The source with its records one after another, without line breaks: the run reads the multi-line
// fix-up's copy of it, and the source itself must stay as it was copied.
inline std::string WithoutLineBreaks(const std::string& source) {
    std::string joined;
    for (const char c : source)
        if (c != '\r' && c != '\n') joined += c;
    return joined;
}

// The source with its body (the lines between its first and its last) repeated `times` times: a body
// of many groups, whose reading has only begun as its first chunk is mapped.
inline std::string RepeatedBody(const std::string& source, int times) {
    const size_t bodyStart = source.find('\n') + 1;
    const size_t trailerStart = source.rfind('\n', source.size() - 2) + 1;
    std::string repeated = source.substr(0, bodyStart);
    for (int i = 0; i < times; ++i) repeated += source.substr(bodyStart, trailerStart - bodyStart);
    return repeated + source.substr(trailerStart);
}

inline void CheckOne(const ConverterDescription& converter, const std::string& source);

// Every change stops both roads with the message, on the source and on its records without line
// breaks; either unchanged converts on both.
inline void Check(const ConverterDescription& converter, const std::string& source) {
    {
        SCOPED_TRACE("one record a line");
        CheckOne(converter, source);
    }
    SCOPED_TRACE("records without line breaks");
    CheckOne(converter, WithoutLineBreaks(source));
}

inline void CheckOne(const ConverterDescription& converter, const std::string& source) {
    const std::string closing = "\n" + Narrow(converter.console.closing) + "\n";
    const std::string message = std::string("Exceptionstd: ") + road_agreement::kSourceName +
                                ": the source changed during the conversion\n";
    const auto unchanged = [](std::string&) {};
    for (const road_agreement::Outcome& run : RunChanged(converter, source, When::Header, unchanged)) {
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(closing), std::string::npos);
    }
    const struct {
        const char* name;
        When when;
        std::function<void(std::string&)> edit;
    } cases[] = {
        {"truncated to half before the body is read", When::Header,
         [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"truncated to half as the body is read", When::FirstChunk,
         [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"emptied as the body is read", When::FirstChunk, [](std::string& bytes) { bytes.clear(); }},
        {"grown by its own body as the body is read", When::FirstChunk,
         [](std::string& bytes) { bytes += bytes.substr(bytes.find('\n') + 1); }},
        // Other units of the same size: only the file's time tells.
        {"rewritten with other bytes of the same size", When::FirstChunk,
         [](std::string& bytes) {
             for (size_t at = bytes.find('\n') + 11; at < bytes.size(); at += 97)
                 if (bytes[at] >= '0' && bytes[at] <= '8') ++bytes[at];
         }},
    };
    const auto expectStopped = [&](const std::vector<road_agreement::Outcome>& runs) {
        for (const road_agreement::Outcome& run : runs) {
            EXPECT_EQ(run.status, 1) << run.out << run.err;
            EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
            EXPECT_EQ(run.out.find(closing), std::string::npos) << "a changed source reported converted";
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectStopped(RunChanged(converter, source, c.when, c.edit));
    }
    for (const When when : {When::Header, When::FirstChunk}) {
        SCOPED_TRACE(when == When::Header ? "a FIFO in the source's place before the body is read"
                                          : "a FIFO in the source's place as the body is read");
        expectStopped(RunWithChange(converter, source, when, PutAFifoInTheSourcesPlace));
    }
}

}  // namespace source_change
