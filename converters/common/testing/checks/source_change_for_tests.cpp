#include "converters/common/testing/checks/source_change_for_tests.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "converters/common/road/description/mapping_run.h"
#include "platform/testing/files/test_files.h"

namespace source_change {

namespace fs = std::filesystem;

namespace {

// The run is a child process of its own: what it inherits of these is set before it starts.
std::unique_ptr<MappingRun> (*innerMapping)() = nullptr;
When changeAt = When::Header;
std::function<void()> theChange;
std::atomic<bool> changed{false};

void ChangeOnce() {
    if (!changed.exchange(true)) theChange();
}

class ChangingMapping final : public MappingRun {
  public:
    ChangingMapping() : inner_(innerMapping()) {}
    void MapHeader(quorix::text::CTextNode* input, platform::dom::Node* root) override {
        if (changeAt == When::Header) ChangeOnce();
        inner_->MapHeader(input, root);
    }
    void MapBodyGroup(quorix::text::CTextNode* input, platform::dom::Node* root) override {
        if (changeAt == When::FirstChunk) ChangeOnce();
        inner_->MapBodyGroup(input, root);
    }
    std::string_view RecordLabel() const override { return inner_->RecordLabel(); }
    std::string StylesheetLine() const override { return inner_->StylesheetLine(); }

  private:
    std::unique_ptr<MappingRun> inner_;
};

std::unique_ptr<MappingRun> NewChangingMapping() {
    return std::make_unique<ChangingMapping>();
}

}  // namespace

// The one-thread run and a free run of small chunks.
std::vector<road_agreement::RoadRun> BothRoads() {
    return {road_agreement::OneThreadRun(), {0, RoadShape{.chunkBytes = 4096, .heldGroupBytes = 8192}}};
}

// Runs `source` with `change` made in the run's folder at `when`, on both roads.
std::vector<road_agreement::Outcome> RunWithChange(const ConverterDescription& converter,
                                                   const std::string& source, When when,
                                                   const std::function<void()>& change) {
    ConverterDescription changing = converter;
    innerMapping = converter.newMapping;
    changing.newMapping = NewChangingMapping;
    changeAt = when;
    theChange = change;
    std::vector<road_agreement::Outcome> outcomes;
    for (road_agreement::RoadRun road : BothRoads()) {
        road.shape.reached = [](RoadStep step) {
            if (step == RoadStep::SourcePrepared && changeAt == When::SourcePrepared) ChangeOnce();
        };
        qx_testing::ScratchFolder scratch;
        outcomes.push_back(road_agreement::RunForked(changing, source, road, scratch.path() / "run", 120));
    }
    return outcomes;
}

// Runs `source` with `edit` applied to the run's "src.txt" at `when`, on both roads.
std::vector<road_agreement::Outcome> RunChanged(const ConverterDescription& converter,
                                                const std::string& source, When when,
                                                const std::function<void(std::string& bytes)>& edit) {
    return RunWithChange(converter, source, when, [edit] {
        const std::string before = qx_testing::ReadBytes(road_agreement::kSourceName);
        std::string bytes = before;
        edit(bytes);
        if (bytes != before) qx_testing::WriteBytes(road_agreement::kSourceName, bytes);
    });
}

// The source rewritten in place with other bytes of its size, and its access and modification times
// put back as `touch -r` or `cp -p` put them: only its change time tells.
static void RewriteInPlaceWithItsTimes() {
    struct stat before {};
    if (::stat(road_agreement::kSourceName, &before) != 0) ADD_FAILURE() << "stat";
    std::string bytes = qx_testing::ReadBytes(road_agreement::kSourceName);
    for (size_t at = bytes.find('\n') + 11; at < bytes.size(); at += 97)
        if (bytes[at] >= '0' && bytes[at] <= '8') ++bytes[at];
    const int out = ::open(road_agreement::kSourceName, O_WRONLY);
    if (out < 0 || ::pwrite(out, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        ADD_FAILURE() << "rewrite";
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    if (::futimens(out, times) != 0) ADD_FAILURE() << "futimens";
    ::close(out);
}

// A FIFO without a writer in the source's place: a run that opened the source again by its name would
// wait for ever.
static void PutAFifoInTheSourcesPlace() {
    fs::remove(road_agreement::kSourceName);
    if (mkfifo(road_agreement::kSourceName, 0600) != 0) ADD_FAILURE() << "mkfifo";
}

std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// The source with its records one after another, without line breaks: the run reads the multi-line
// fix-up's copy of it, and the source itself must stay as it was copied.
std::string WithoutLineBreaks(const std::string& source) {
    std::string joined;
    for (const char c : source)
        if (c != '\r' && c != '\n') joined += c;
    return joined;
}

// The source with its body (the lines between its first and its last) repeated `times` times: a body
// of many groups, whose reading has only begun as its first chunk is mapped.
std::string RepeatedBody(const std::string& source, int times) {
    const size_t bodyStart = source.find('\n') + 1;
    const size_t trailerStart = source.rfind('\n', source.size() - 2) + 1;
    std::string repeated = source.substr(0, bodyStart);
    for (int i = 0; i < times; ++i) repeated += source.substr(bodyStart, trailerStart - bodyStart);
    return repeated + source.substr(trailerStart);
}

// The destination is checked by what its open found: a link to the source put at its name after the
// checks by name is refused with code 2, and the source is left whole.
static void CheckLinkAtTheDestination(const ConverterDescription& converter, const std::string& source,
                                      const std::string& closing) {
    SCOPED_TRACE("a link to the source at the destination's name before it is opened");
    for (const road_agreement::Outcome& run : RunWithChange(converter, source, When::SourcePrepared, [] {
             fs::create_symlink(road_agreement::kSourceName, road_agreement::kDestinationName);
         })) {
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.err.find("Exceptionstd: No es posible abrir el fichero de salida\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find(closing), std::string::npos);
        const auto kept = run.files.find(road_agreement::kSourceName);
        ASSERT_NE(kept, run.files.end());
        EXPECT_GE(kept->second.size(), source.size()) << "the source was emptied";
        EXPECT_EQ(kept->second.substr(0, source.size()), source);
    }
}

// Every change stops both roads with the message, on the source and on its records without line
// breaks; either unchanged converts on both.
void Check(const ConverterDescription& converter, const std::string& source) {
    {
        SCOPED_TRACE("one record a line");
        CheckOne(converter, source);
    }
    SCOPED_TRACE("records without line breaks");
    CheckOne(converter, WithoutLineBreaks(source));
}

void CheckOne(const ConverterDescription& converter, const std::string& source) {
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
    {
        SCOPED_TRACE("rewritten in place with its times put back as the body is read");
        expectStopped(RunWithChange(converter, source, When::FirstChunk, RewriteInPlaceWithItsTimes));
    }
    for (const When when : {When::Header, When::FirstChunk}) {
        SCOPED_TRACE(when == When::Header ? "a FIFO in the source's place before the body is read"
                                          : "a FIFO in the source's place as the body is read");
        expectStopped(RunWithChange(converter, source, when, PutAFifoInTheSourcesPlace));
    }
    CheckLinkAtTheDestination(converter, source, closing);
}

}  // namespace source_change
