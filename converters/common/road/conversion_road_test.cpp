// The road with a small converter of its own: the engine's sample layout (a header, items opened by
// "@#", their sub lines, a trailer) in groups of 3, and a mapping that writes one element per item and
// fails on the items named "bad" (as a record) and "bug" (as a table bug).

#include "converters/common/road/conversion_road.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "converters/common/errors/vevediz.h"
#include "converters/common/tagging/line_markers.h"
#include "converters/common/testing/checks/in_process_run_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/driver_texts.h"
#include "platform/dom/document.h"
#include "platform/testing/files/test_files.h"
#include "runtime/text/sample_syntax_for_tests.h"
#include "runtime/text/text_exception.h"
#include "runtime/values/exception.h"

namespace {

using quorix::text::CTextNode;

constexpr char16_t kNamespace[] = u"http://www.example.org/items";

struct ItemMapping {
    std::string recordLabel;
    int32_t groupsMapped = 0;
};

std::u16string FieldOf(const CTextNode* record, std::u16string_view name) {
    for (const CTextNode* field : record->GetChildren())
        if (field->GetName() == name) return std::u16string(field->GetValue());
    return {};
}

void CollectItems(const CTextNode* node, std::vector<const CTextNode*>& items) {
    for (const CTextNode* child : node->GetChildren()) {
        if (child->GetName() == u"ITEM") items.push_back(child);
        CollectItems(child, items);
    }
}

void MapHeader(CTextNode*, ItemMapping& mapping, platform::dom::Node*) {
    mapping.recordLabel = "HEAD";
}

// The label tells whether the object mapped a group before: the search must map each unit on a fresh
// one.
void MapItems(CTextNode* input, ItemMapping& mapping, platform::dom::Node* root) {
    platform::dom::Document* document = root->OwnerDocument();
    platform::dom::Node* list =
        root->AppendChild(document->CreateNode(platform::dom::NodeType::Element, u"items", kNamespace));
    std::vector<const CTextNode*> items;
    CollectItems(input, items);
    for (const CTextNode* item : items) {
        mapping.recordLabel = mapping.groupsMapped > 0 ? "ITEM after another group" : "ITEM";
        const std::u16string id = FieldOf(item, u"id");
        if (id == u"bad") throw quorix::InvalidArgumentException(u"bad item");
        if (id == u"bug") throw std::out_of_range("no such slot");
        list->AppendChild(document->CreateNode(platform::dom::NodeType::Element, u"item", kNamespace))
            ->SetText(id);
    }
    ++mapping.groupsMapped;
}

constexpr MappingEntryPoints<ItemMapping> kEntryPoints{&MapHeader, &MapItems, nullptr};

// One element of 5000 characters an item: the destination grows faster than the source.
void MapVerboseItems(CTextNode* input, ItemMapping&, platform::dom::Node* root) {
    platform::dom::Document* document = root->OwnerDocument();
    platform::dom::Node* list =
        root->AppendChild(document->CreateNode(platform::dom::NodeType::Element, u"items", kNamespace));
    std::vector<const CTextNode*> items;
    CollectItems(input, items);
    for (const CTextNode* item : items)
        list->AppendChild(document->CreateNode(platform::dom::NodeType::Element, u"item", kNamespace))
            ->SetText(FieldOf(item, u"id") + std::u16string(5000, u'v'));
}

constexpr MappingEntryPoints<ItemMapping> kVerboseEntryPoints{&MapHeader, &MapVerboseItems, nullptr};

class ItemTagging final : public TaggingRule {
  public:
    void Tag(std::string_view line, TaggedBody& body) override {
        body.WriteLine(line.starts_with("IT") ? "@#" : "", line);
    }
};

// Writes a sub line of its own after every item: the body holds more lines than the source.
class InsertingTagging final : public TaggingRule {
  public:
    void Tag(std::string_view line, TaggedBody& body) override {
        if (!line.starts_with("IT")) return body.WriteLine("", line);
        body.WriteLine("@#", line);
        body.WriteLine("", "SB0000");
    }
};

std::string ItemId(std::string_view line) {
    const std::size_t marker = FindLineMarker(line, "@#");
    return marker == std::string_view::npos ? std::string() : std::string(line.substr(marker + 4, 3));
}

ConverterDescription ItemConverter(std::unique_ptr<TaggingRule> (*newTagging)()) {
    return {
        .console = {},
        .files = {.headerInput = "t_head",
                  .headerXml = "t_head.xml",
                  .body = "t_body",
                  .groupInput = "t_group",
                  .groupXml = "t_group.xml",
                  .unitInput = "t_unit",
                  .madeBeforeChecks = {}},
        .document = {.root = "list",
                     .namespaceUri = kNamespace,
                     .schemaLocation = u"http://www.example.org/items items.xsd",
                     .bodyList = "items"},
        .stylesheetPlacement = StylesheetPlacement::AfterFirstLineWhenDeclaration,
        .texts = {.progressUnits = " items",
                  .lastGroup = "last group",
                  .unitReport = {"  - Item no. ", "  - Id '"}},
        .unit = {.marker = "@#", .recordName = "ITEM", .groupSize = 3, .identifier = &ItemId},
        .newDocument = []() -> std::unique_ptr<quorix::text::trel::CTextDocument> {
            return std::make_unique<quorix::text::sample::SampleDocument>();
        },
        .newTagging = newTagging,
        .newMapping = []() -> std::unique_ptr<MappingRun> {
            return std::make_unique<MappingOf<ItemMapping>>(kEntryPoints);
        },
    };
}

// The sample syntax, failing on a group that holds an item "err": a group that does not parse.
class FailingParseDocument final : public quorix::text::sample::SampleDocument {
  public:
    CTextNode* Parse(std::u16string_view text) override {
        if (text.find(u"ITerr") != std::u16string_view::npos)
            throw quorix::text::CTextException(u"Parse error: item err");
        return SampleDocument::Parse(text);
    }
};

const ConverterDescription& PlainItems() {
    static const ConverterDescription converter =
        ItemConverter([]() -> std::unique_ptr<TaggingRule> { return std::make_unique<ItemTagging>(); });
    return converter;
}

// Items whose groups fail to parse where an item "err" is.
const ConverterDescription& ParseFailingItems() {
    static const ConverterDescription converter = [] {
        ConverterDescription items =
            ItemConverter([]() -> std::unique_ptr<TaggingRule> { return std::make_unique<ItemTagging>(); });
        items.newDocument = []() -> std::unique_ptr<quorix::text::trel::CTextDocument> {
            return std::make_unique<FailingParseDocument>();
        };
        return items;
    }();
    return converter;
}

const ConverterDescription& InsertingItems() {
    static const ConverterDescription converter =
        ItemConverter([]() -> std::unique_ptr<TaggingRule> { return std::make_unique<InsertingTagging>(); });
    return converter;
}

// A source of the header, one item line per id with a sub line after every second, and the trailer.
// Long notes make groups that are read in parts: the mapping writes the ids alone, so that what the run
// writes and prints is the same.
std::string Source(const std::vector<std::string>& ids, std::size_t noteWidth = 0) {
    std::string text = "01HEAD\r\n";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        text += "IT" + ids[i] + " note  " + std::string(noteWidth, 'n') + "\r\n";
        if (i % 2 == 1) text += "SB1234\r\n";
    }
    return text + "90" + std::to_string(ids.size()) + "\r\n";
}

// Notes of this width make a group of three more text than is read whole after a group as large, and
// put each item in a part of its own.
constexpr std::size_t kLongNotes = std::size_t{1200} << 10;

// `text` with the notes of Source(ids, noteWidth).
std::string WithNotes(std::string text, std::size_t noteWidth) {
    const std::string note = " note  ";
    for (std::size_t at = text.find(note); at != std::string::npos; at = text.find(note, at + 1))
        text.insert(at + note.size(), noteWidth, 'n');
    return text;
}

using qx_testing::Count;

bool Exists(const char* name) {
    return ScratchDirectory::Exists(name);
}

// A run of "src" that fails with an exception the entry point reports (exit status 1): what it prints.
in_process::Outcome FailsToTheEntryPoint(const ConverterDescription& converter) {
    const in_process::Outcome run = in_process::Convert(converter, "src", "out.xml");
    EXPECT_EQ(in_process::Ending(run), "exit 1");
    return run;
}

TEST(ConversionRoadTest, GroupsCountTheLinesTheTaggingWroteAndEveryUnitOnce) {
    const std::vector<std::string> ids = {"001", "002", "003", "004", "005", "006", "007"};
    for (const ConverterDescription* converter : {&PlainItems(), &InsertingItems()}) {
        ScratchDirectory dir;
        ScratchDirectory::Write("src", Source(ids));
        const in_process::Outcome run = in_process::Convert(*converter, "src", "out.xml");
        EXPECT_EQ(
            run.out,
            "\n\nIniciando transformacion\nTransformados a xml:  3 items\nTransformados a xml:  3 items\n"
            "Transformados a xml:  1 items\nlast group\n");
        const std::string xml = ScratchDirectory::Read("out.xml");
        for (const std::string& id : ids) EXPECT_EQ(Count(xml, "<item>" + id + "</item>"), 1u) << id << xml;
        EXPECT_TRUE(xml.ends_with("\t\t<item>007</item>\r\n  </items>\r\n</list>\r\n")) << xml;
        for (const char* file : {"t_head", "t_head.xml", "t_body", "t_group", "t_group.xml", "t_unit"})
            EXPECT_FALSE(Exists(file)) << file;
        ScratchDirectory parted;
        ScratchDirectory::Write("src", Source(ids, kLongNotes));
        const in_process::Outcome partedRun = in_process::Convert(*converter, "src", "out.xml");
        EXPECT_EQ(partedRun.out, run.out);
        EXPECT_EQ(ScratchDirectory::Read("out.xml"), xml);
    }
}

// Without a trailer, a last unit of one line right after a full group is a group of its own: every unit
// is converted once, whatever the count of lines read says.
TEST(ConversionRoadTest, ALastUnitOfOneLineAfterAFullGroupIsConverted) {
    for (const int items : {4, 7}) {
        ScratchDirectory dir;
        std::string source = "01HEAD\r\n";
        for (int i = 1; i <= items; ++i) source += "IT00" + std::to_string(i) + " note  \r\n";
        ScratchDirectory::Write("src", source);
        const in_process::Outcome run = in_process::Convert(PlainItems(), "src", "out.xml");
        EXPECT_TRUE(run.out.ends_with("Transformados a xml:  1 items\nlast group\n")) << run.out;
        EXPECT_EQ(Count(ScratchDirectory::Read("out.xml"), "<item>"), static_cast<size_t>(items)) << items;
    }
}

// A work file that cannot be removed at the end (here a folder that holds a file stands at its name) is
// said on the standard error with the system's reason, one line a file, and the complete destination
// stays a success; after a failure, the failure alone is said.
TEST(ConversionRoadTest, AWorkFileThatCannotBeRemovedIsSaid) {
    for (const char* left : {"temp_multilinea", "t_unit"}) {
        SCOPED_TRACE(left);
        ScratchDirectory dir;
        ScratchDirectory::Write("src", Source({"001", "002", "003", "004"}));
        std::filesystem::create_directory(left);
        ScratchDirectory::Write(std::string(left) + "/kept", "");
        const in_process::Outcome run = in_process::Convert(PlainItems(), "src", "out.xml");
        EXPECT_EQ(in_process::Ending(run), "ok");
        EXPECT_TRUE(run.out.ends_with("last group\n")) << run.out;
        EXPECT_EQ(run.err, std::string(left) + ": the work file could not be removed: Directory not empty\n");
        EXPECT_TRUE(ScratchDirectory::Read("out.xml").ends_with("</list>\r\n"));
        for (const char* file : {"t_head", "t_head.xml", "t_body", "t_group", "t_group.xml"})
            EXPECT_FALSE(Exists(file)) << file;
    }
    ScratchDirectory dir;
    ScratchDirectory::Write("src", Source({"001", "bad", "003"}));
    std::filesystem::create_directory("temp_multilinea");
    ScratchDirectory::Write("temp_multilinea/kept", "");
    const in_process::Outcome failed = in_process::Convert(PlainItems(), "src", "out.xml");
    EXPECT_EQ(failed.code, VevedIz::kCancelled) << in_process::Ending(failed);
    EXPECT_EQ(failed.err, "Exception: bad item\n");
}

TEST(ConversionRoadTest, FailingUnitIsFoundMappingEachUnitOnFreshState) {
    for (const std::size_t notes : {std::size_t{0}, kLongNotes}) {
        ScratchDirectory dir;
        ScratchDirectory::Write("src", Source({"001", "002", "003", "004", "bad", "006", "007"}, notes));
        const in_process::Outcome run = in_process::Convert(PlainItems(), "src", "out.xml");
        EXPECT_EQ(run.code, VevedIz::kCancelled) << in_process::Ending(run);
        // The fifth item, second in the second group; the run's own object had mapped a group before.
        EXPECT_TRUE(
            run.out.ends_with("Transformados a xml:  3 items\n\nError detectado en ..... Registro:\n"
                              "  - Item no. 5\n  - Id 'bad'\n  - Tipo Registro ..... 'ITEM'\n\n"))
            << run.out;
        EXPECT_EQ(run.err, "Exception: bad item\n");
        EXPECT_EQ(ScratchDirectory::Read("t_unit"), WithNotes("01HEAD\r\n@#ITbad note  \r\n907\r\n", notes));
        for (const char* file : {"t_head", "t_head.xml", "t_body", "t_group", "t_group.xml"})
            EXPECT_FALSE(Exists(file)) << file;
    }
}

TEST(ConversionRoadTest, InternalErrorPassesUnreportedAndLeavesTheWorkFiles) {
    ScratchDirectory dir;
    ScratchDirectory::Write("src", Source({"001", "bug", "003"}));
    const in_process::Outcome run = FailsToTheEntryPoint(PlainItems());
    EXPECT_EQ(run.out.find("Error detectado"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "Exceptionstd: internal error: no such slot\n");
    // As after any failure that passes to the entry point: the work files as they stood, no search.
    EXPECT_TRUE(Exists("t_body"));
    EXPECT_TRUE(Exists("t_group"));
    EXPECT_FALSE(Exists("t_unit"));
}

// Ids "001", "002", ... with some of them named otherwise, by index.
std::vector<std::string> Numbered(int count, const std::vector<std::pair<int, std::string>>& named) {
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) ids.push_back(std::string(i < 10 ? "00" : "0") + std::to_string(i));
    for (const auto& [index, id] : named) ids[static_cast<std::size_t>(index)] = id;
    return ids;
}

std::string ProgressLines(int groups) {
    std::string lines;
    for (int i = 0; i < groups; ++i) lines += "Transformados a xml:  3 items\n";
    return lines;
}

// The body before the groups joined is released as the run goes; a run that fails with the body left
// behind leaves it as the tagging wrote it, every line of the source.
TEST(ConversionRoadTest, AFailureLeavesTheBodyAsTheTaggingWroteIt) {
    ScratchDirectory dir;
    // Some 36 MB: the groups joined before the failing one are more than the run releases at once.
    const std::string source = Source(Numbered(30, {{27, "bug"}}), kLongNotes);
    ScratchDirectory::Write("src", source);
    const in_process::Outcome run = FailsToTheEntryPoint(PlainItems());
    EXPECT_EQ(Count(run.out, "Transformados a xml:  3 items"), 10u) << run.out;  // the failing group's too
    std::string tagged;
    for (std::size_t at = 0; at < source.size();) {
        const std::size_t end = source.find('\n', at) + 1;
        if (source.compare(at, 2, "IT") == 0) tagged += "@#";
        tagged.append(source, at, end - at);
        at = end;
    }
    const std::string body = ScratchDirectory::Read("t_body");
    ASSERT_EQ(body.size(), tagged.size());
    EXPECT_TRUE(body == tagged) << "first difference at "
                                << std::mismatch(body.begin(), body.end(), tagged.begin()).first -
                                       body.begin();
}

// A group is parsed while the one before it is mapped, and small groups are mapped several at a time:
// what fails in any is met where one group after the other meets it. A failing parse comes after its
// group's progress line; a group whose mapping fails ends the run before the next group, whose parse
// failure is never seen, whatever was mapped after it meanwhile. A group read in parts fails as it
// fails read whole, whichever part fails and however.
TEST(ConversionRoadTest, FailuresComeInTheOrderOfOneGroupAfterTheOther) {
    struct Case {
        std::vector<std::string> ids;
        std::string out;  // what the run prints after the greeting lines
        std::string err;
        std::string groupFile;  // the group work file left behind; empty: none
    };
    const std::string unreported;  // the run's exception passes to the entry point unreported
    const Case cases[] = {
        {{"001", "002", "003", "004", "005", "006", "err", "008"},
         "Transformados a xml:  3 items\nTransformados a xml:  3 items\nTransformados a xml:  2 items\n",
         "Error: Parse error: item err\n",
         "01HEAD\r\n@#ITerr note  \r\n@#IT008 note  \r\nSB1234\r\n908\r\n"},
        {{"001", "002", "003", "004", "bad", "006", "err", "008"},
         "Transformados a xml:  3 items\nTransformados a xml:  3 items\n\nError detectado en ..... "
         "Registro:\n"
         "  - Item no. 5\n  - Id 'bad'\n  - Tipo Registro ..... 'ITEM'\n\n",
         "Exception: bad item\n",
         ""},
        {{"001", "002", "003", "bug", "005", "006", "err", "008"},
         "Transformados a xml:  3 items\nTransformados a xml:  3 items\n",
         "Exceptionstd: internal error: no such slot\n",
         "01HEAD\r\n@#ITbug note  \r\nSB1234\r\n@#IT005 note  \r\n@#IT006 note  \r\nSB1234\r\n908\r\n"},
        // Among many small groups, with the groups after the failing one mapped meanwhile.
        {Numbered(24, {{13, "bad"}, {22, "err"}}),
         ProgressLines(5) +
             "\nError detectado en ..... Registro:\n  - Item no. 14\n  - Id 'bad'\n  - Tipo Registro ..... "
             "'ITEM'\n\n",
         "Exception: bad item\n", ""},
        {Numbered(24, {{15, "bug"}, {22, "err"}}), ProgressLines(6),
         "Exceptionstd: internal error: no such slot\n",
         "01HEAD\r\n@#ITbug note  \r\nSB1234\r\n@#IT017 note  \r\n@#IT018 note  \r\nSB1234\r\n9024\r\n"},
        // Read in parts, the item failing its mapping is in the part before the one failing its parse.
        {{"001", "002", "003", "bad", "005", "err", "007"},
         "Transformados a xml:  3 items\nTransformados a xml:  3 items\n",
         "Error: Parse error: item err\n",
         "01HEAD\r\n@#ITbad note  \r\nSB1234\r\n@#IT005 note  \r\n@#ITerr note  \r\nSB1234\r\n907\r\n"},
    };
    for (const std::size_t notes : {std::size_t{0}, kLongNotes}) {
        for (const Case& c : cases) {
            ScratchDirectory dir;
            ScratchDirectory::Write("src", Source(c.ids, notes));
            const in_process::Outcome run = in_process::Convert(ParseFailingItems(), "src", "out.xml");
            EXPECT_TRUE(run.code == VevedIz::kCancelled || run.reported != 0) << in_process::Ending(run);
            EXPECT_EQ(run.out, "\n\nIniciando transformacion\n" + c.out) << c.ids.size() << c.ids[4] << notes;
            EXPECT_EQ(run.err, c.err);
            if (c.groupFile.empty()) {
                EXPECT_FALSE(Exists("t_group"));
            } else {
                EXPECT_EQ(ScratchDirectory::Read("t_group"), WithNotes(c.groupFile, notes));
            }
        }
    }
}

// What a run gives: its console, how it ended and every file it leaves, the source included.
struct RunOutcome {
    in_process::Outcome console;
    std::string ended;  // "ok" or what reached the entry point
    std::map<std::string, std::string> files;
    bool operator==(const RunOutcome& other) const {
        return console.out == other.console.out && console.err == other.console.err && ended == other.ended &&
               files == other.files;
    }
};

RunOutcome Converted(const ConverterDescription& converter, const std::string& source, int threads,
                     RoadShape shape) {
    const oneapi::tbb::global_control parallelism(oneapi::tbb::global_control::max_allowed_parallelism,
                                                  static_cast<size_t>(threads));
    ScratchDirectory dir;
    ScratchDirectory::Write("src", source);
    RunOutcome outcome;
    outcome.console = in_process::Convert(converter, "src", "out.xml", shape);
    outcome.ended = in_process::Ending(outcome.console);
    outcome.files = qx_testing::FilesIn(".");
    return outcome;
}

// One thread with every group in one chunk is the reference: any number of threads, with chunks so
// small that every unit boundary is a chunk boundary and with chunks of a few units, their saved
// documents held in memory, in the group's work file or going there partway, gives the same console,
// ending and files, also where a group fails to map or parse in any of its chunks.
TEST(ConversionRoadTest, EveryParallelismAndChunkSizeGivesTheOneThreadRun) {
    const RoadShape whole{int64_t{1} << 40};
    const std::vector<std::vector<std::string>> sources = {
        {},
        {"001"},
        Numbered(7, {}),
        Numbered(40, {}),
        Numbered(40, {{13, "bad"}}),
        Numbered(40, {{31, "bug"}}),
        Numbered(40, {{20, "err"}}),
        Numbered(40, {{29, "bad"}, {30, "err"}}),
    };
    for (const ConverterDescription* converter : {&ParseFailingItems(), &InsertingItems()}) {
        for (const auto& ids : sources) {
            for (const std::size_t notes : {std::size_t{0}, std::size_t{3000}}) {
                const std::string source = Source(ids, notes);
                const RunOutcome reference = Converted(*converter, source, 1, whole);
                for (const int threads : {1, 4}) {
                    for (const int64_t chunk : {int64_t{1}, int64_t{40}, int64_t{7000}, int64_t{256} << 10}) {
                        for (const int64_t held : {RoadShape().heldGroupBytes, int64_t{0}, int64_t{700}}) {
                            const RunOutcome run =
                                Converted(*converter, source, threads, RoadShape{chunk, held});
                            EXPECT_TRUE(run == reference)
                                << ids.size() << " ids, notes " << notes << ", " << threads
                                << " threads, chunk " << chunk << ", held " << held << ":\n"
                                << run.console.out << run.ended << "\n-- against --\n"
                                << reference.console.out << reference.ended;
                        }
                    }
                }
            }
        }
    }
}

// A run on one thread makes nothing of the scheduler's for its thread, whether it converts or a group
// fails and is read again alone: the scheduler sizes what it makes for a thread by the machine's CPUs,
// so that a run left on its own thread by a memory limit would otherwise hold more, free on a large
// machine, than the same run held to one core, and fail where that run converts.
TEST(ConversionRoadTest, ARunOnOneThreadMakesNothingOfTheSchedulersForItsThread) {
    namespace tbb = oneapi::tbb;
    const int none = tbb::task_arena::not_initialized;  // the index of a thread outside every arena
    const std::vector<std::vector<std::string>> sources = {Numbered(40, {}), Numbered(40, {{13, "bad"}}),
                                                           Numbered(40, {{31, "bug"}}),
                                                           Numbered(40, {{20, "err"}})};
    for (const auto& ids : sources) {
        for (const int64_t chunk : {int64_t{1}, int64_t{256} << 10}) {
            int before = 0;
            int after = 0;
            std::string ended;
            // A thread of its own, which the scheduler has never seen.
            std::thread run([&] {
                before = tbb::this_task_arena::current_thread_index();
                ended = Converted(ParseFailingItems(), Source(ids, 3000), 1, RoadShape{chunk}).ended;
                after = tbb::this_task_arena::current_thread_index();
            });
            run.join();
            ASSERT_EQ(before, none);
            EXPECT_EQ(after, none) << ids.size() << " ids, chunk " << chunk << ", ended " << ended;
        }
    }
}

// The join of the second group fails on the destination (the process may write no file beyond 24 KB):
// the group's work files stay as one group after the other leaves them, its text and saved document,
// whether it was joined whole or from chunks of one item.
TEST(ConversionRoadTest, AJoinThatFailsLeavesTheGroupsWorkFiles) {
    static const ConverterDescription verbose = [] {
        ConverterDescription items = PlainItems();
        items.newMapping = []() -> std::unique_ptr<MappingRun> {
            return std::make_unique<MappingOf<ItemMapping>>(kVerboseEntryPoints);
        };
        return items;
    }();
    const std::string source = Source(Numbered(9, {}));
    const auto run = [&](int threads, RoadShape shape) {
        const qx_testing::ScratchFolder work;
        const qx_testing::ScratchFolder io;
        qx_testing::WriteBytes(work.path() / "src", source);
        const child_run::Outcome outcome =
            child_run::RunChild({.entry = child_run::ConsoleEntry(verbose, threads, shape),
                                 .args = {"src", "out.xml"},
                                 .folder = work.path(),
                                 .io = io.path(),
                                 .fileBytes = 24 << 10,
                                 .takeFiles = true});
        // The console entry ends every reported failure with status 1; the code is in its message.
        EXPECT_EQ(outcome.status, 1) << child_run::Ending(outcome);
        std::map<std::string, std::string> files = outcome.files;
        files["console"] = outcome.out;
        files["errors"] = outcome.err;
        return files;
    };
    const std::map<std::string, std::string> reference = run(1, RoadShape{int64_t{1} << 40});
    ASSERT_TRUE(reference.contains("t_group") && reference.contains("t_group.xml"));
    EXPECT_EQ(reference.at("t_group"),
              "01HEAD\r\n@#IT004 note  \r\nSB1234\r\n@#IT005 note  \r\n@#IT006 note  \r\nSB1234\r\n909\r\n");
    EXPECT_EQ(Count(reference.at("t_group.xml"), "<item>"), 3u);
    EXPECT_EQ(Count(reference.at("t_group.xml"), "<?xml"), 1u);
    EXPECT_EQ(reference.at("console"),
              "\n\nIniciando transformacion\nTransformados a xml:  3 items\nTransformados a xml:  3 items\n");
    EXPECT_EQ(reference.at("errors"), qx_testing::kCode2);
    for (const int threads : {1, 4}) {
        EXPECT_TRUE(run(threads, RoadShape{int64_t{1} << 40}) == reference) << threads;
        // In chunks of one item the group's document is left whole all the same, one document, whether
        // its chunks waited in memory or in the group's work file.
        for (const int64_t held : {RoadShape().heldGroupBytes, int64_t{0}}) {
            const std::map<std::string, std::string> chunked = run(threads, RoadShape{1, held});
            EXPECT_TRUE(chunked == reference) << threads << ", held " << held;
        }
    }
}

// Calls `fail` where nothing can catch what it throws.
void WithoutAHandler(void (*fail)()) noexcept {
    fail();
}

// A failure met where nothing of the run's catches it. On another thread than the run's, as one of the
// scheduler's workers meets a thread the machine refuses it, the machine's failures are reported as the
// entry reports any, with exit status 1. On the run's own thread, where every other failure reaches the
// entry's handler, only a want of memory is; a fault of the program's own keeps the runtime's ending.
TEST(ConsoleEntryTest, AFailureThatNothingCatchesIsReportedWhenItIsTheMachines) {
    using Fail = void (*)();
    const Fail refusedThread = [] {
        throw std::runtime_error("pthread_create has failed: Resource temporarily unavailable");
    };
    const Fail wantOfMemory = [] { throw std::bad_alloc(); };
    const Fail logicError = [] { throw std::logic_error("a fault of the program's"); };
    const std::string refusedThreadReport =
        "Exceptionstd: pthread_create has failed: Resource temporarily unavailable\n";
    const std::string abortedBy = "terminate called after throwing an instance of ";
    struct Case {
        const char* name;
        Fail fail;
        bool anotherThread;
        int status;
        std::string err;  // all of it, or for a signal the runtime's line it holds
    };
    const Case cases[] = {
        {"a refused thread, on another thread", refusedThread, true, 1, refusedThreadReport},
        {"a want of memory, on another thread", wantOfMemory, true, 1, "Exceptionstd: std::bad_alloc\n"},
        {"a want of memory, on the run's", wantOfMemory, false, 1, "Exceptionstd: std::bad_alloc\n"},
        {"a runtime error, on the run's", refusedThread, false, 128 + SIGABRT,
         abortedBy + "'std::runtime_error'"},
        {"a logic error, on another thread", logicError, true, 128 + SIGABRT,
         abortedBy + "'std::logic_error'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoadShape shape;
        shape.reached = [&c](RoadStep step) {
            if (step != RoadStep::SourcePrepared) return;
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (c.anotherThread)
                std::thread(c.fail).join();
            else
                WithoutAHandler(c.fail);
        };
        const qx_testing::ScratchFolder work;
        const qx_testing::ScratchFolder io;
        qx_testing::WriteBytes(work.path() / "src", Source(Numbered(4, {})));
        const child_run::Outcome outcome =
            child_run::RunChild({.entry = child_run::ConsoleEntry(PlainItems(), 2, shape),
                                 .args = {"src", "out.xml"},
                                 .folder = work.path(),
                                 .io = io.path()});
        EXPECT_EQ(outcome.status, c.status) << child_run::Ending(outcome) << outcome.err;
        if (c.status == 1)
            EXPECT_EQ(outcome.err, c.err);
        else
            EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    }
}

}  // namespace
