// The road of a conversion, from the source to the destination.
//
// The source is checked and tagged, and the header is mapped and joined, on the run's thread. The body
// then runs through one pipeline of three stages on oneTBB's scheduler:
//
//   read (serial, in order)  extracts the next chunk of whole units from the body, which it tags again
//                            from the source as it reads: a group of at most the converter's group size,
//                            or, for a group of more bytes than a chunk, the next piece of it;
//   map (parallel)           decodes and parses the chunk, maps it into a document of its own and saves
//                            that to bytes; its tree and document end there;
//   join (serial, in order)  once the group's last chunk is in, prints the group's progress line and
//                            joins the group into the destination. The chunks of a group wait for its
//                            last one in memory, or, beyond a few megabytes, in the group's work file.
//
// The pipeline runs on at most four of the scheduler's threads, and at most twice as many chunks as it
// has threads are alive at once, so that the read stage cannot run ahead and memory stays bounded by a
// few chunks and a group's held bytes whatever the groups' sizes. A failure of the read or map stage travels
// with its chunk: the join stage, meeting it in order, stops the pipeline, and the run converts that group
// again alone, one step after the other, where it meets the failure (its progress line, the failing-unit
// search, the reports, the files left behind) as one thread meets it; from there on the body is read from
// its work file, written whole for it, and a group that converts goes on through a new pipeline, which
// gives the body before it back. A join that fails once it has written to the destination is the run's
// failure, with the group's work files as one group after the other leaves them. With one thread the same
// code is the sequential road.

#include "converters/common/road/conversion_road.h"

#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/documents/work_file_document.h"
#include "converters/common/errors/mapping_guard.h"
#include "converters/common/errors/vevediz.h"
#include "converters/common/files/work_files.h"
#include "converters/common/road/body_release.h"
#include "converters/common/road/destination_join.h"
#include "converters/common/road/failure_reports.h"
#include "converters/common/road/group_extraction.h"
#include "converters/common/road/scheduler_handover.h"
#include "converters/common/road/source_preparation.h"
#include "converters/common/road/thread_allowance.h"
#include "platform/console/console.h"
#include "runtime/text/node_registry.h"

namespace {

void Empty(const std::string& path) {
    if (!EmptyWorkFile(path)) ThrowWorkFileWriteError(path);
}

// The destination, opened for one piece of the join and closed after it; any failure is code 2.
template <class Write>
void AppendToDestination(const std::string& destination, Write&& write) {
    LineWriter out;
    if (!out.Open(destination, LineWriter::Mode::Append)) throw VevedIz(VevedIz::kDestinationUnwritable);
    out.LetWrittenPagesGo();
    write(out);
    if (!out.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
}

void PrintProgress(const RunTexts& texts, int64_t units) {
    platform::console::Out().WriteLine("Transformados a xml:  " + DecimalText(units) + texts.progressUnits);
}

// Where the run stands between groups.
struct RoadPosition {
    int64_t consumed = 1;  // body lines read, the header line first
    int64_t unitsBefore = 0;
    bool more = false;  // a group follows
};

// What the road holds for the whole run.
struct Road {
    const ConverterDescription& converter;
    const PreparedSource& source;
    const std::string& destination;
    const RoadShape& shape;
    GroupExtraction& extraction;
    DestinationJoin& join;
    BodyRelease& release;
    MappingRun& mapping;  // the run's own, which the failing-unit search reports from
    int threads;          // what the scheduler may run on
};

// A group's units have been joined: the body, once written, is given back up to the start of the group
// before it (the place a group keeps; nothing before it is read again) and the units are counted.
void GroupJoined(Road& road, RoadPosition& at, const GroupExtraction::Place& before, int64_t units) {
    road.release.ReleaseBefore(before.groupStart);
    at.unitsBefore += units;
}

// One group after the other: the group extracted into its work file, its progress line, its parse,
// mapping (a failing record reported with the failing-unit search), save and join.
void ConvertGroupAlone(Road& road, RoadPosition& at) {
    const ConverterDescription& converter = road.converter;
    const WorkFileNames& files = converter.files;
    const GroupExtraction::Place before = road.extraction.Where();
    const ExtractedGroup group = road.extraction.WriteGroupFile(
        files.groupInput, road.source.lines, converter.unit.groupSize, at.consumed, LineWriter::Mode::Append);
    PrintProgress(converter.texts, group.units);
    {
        const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter.newDocument();
        LoadWorkFile(*document, files.groupInput);
        const DocumentFrame frame = CreateDocumentFrame(converter.document);
        GuardMappingCall(
            [&] { road.mapping.MapBodyGroup(&document->generator, frame.root); },
            [&] { ReportGroupFailure(converter, road.extraction, road.source.lines, at.unitsBefore); });
        SaveWorkDocument(frame, files.groupXml);
    }
    AppendToDestination(road.destination, [&](LineWriter& out) {
        if (!road.join.AppendSavedGroup(files.groupXml, out)) ThrowWorkFileReadError(files.groupXml);
    });
    Empty(files.groupInput);
    Empty(files.groupXml);
    GroupJoined(road, at, before, group.units);
    at.more = GroupFollows(group.reachedEnd, group.units);
}

// A chunk of whole units on its way through the pipeline.
struct Chunk {
    bool first = false;                  // the group's first chunk
    bool last = false;                   // and its last
    GroupExtraction::Place groupBefore;  // where the extraction stood before the group
    int64_t consumedBefore = 0;          // the body lines read before the group
    int64_t groupUnits = 0;              // the group's units up to the chunk's end
    ExtractedGroup extracted;
    int64_t consumedAfter = 0;  // the group's last chunk: the body lines read after the group
    bool moreAfter = false;     // and whether a group follows
    std::string text;           // header line, units, trailer line: what the chunk parses
    std::string saved;          // its saved document
    std::exception_ptr failure;
};
using ChunkRef = std::shared_ptr<Chunk>;

// The join stage's side of a group.
class GroupJoinStage {
  public:
    explicit GroupJoinStage(Road& road)
        : road_(road), mostHeld_(static_cast<size_t>(std::max<int64_t>(road.shape.heldGroupBytes, 0))) {}

    // False when the group failed before the destination was touched: the run converts it alone.
    bool Take(Chunk& chunk, RoadPosition& at) {
        const WorkFileNames& files = road_.converter.files;
        if (chunk.failure) return false;
        const bool whole = chunk.first && chunk.last;
        if (!whole) {
            try {
                if (chunk.first) {
                    held_.clear();
                    heldBytes_ = 0;
                    spilled_ = false;
                    savedLengths_.clear();
                }
                savedLengths_.push_back(chunk.saved.size());
                // Counted by the room the saved bytes take.
                if (!spilled_ && heldBytes_ + chunk.saved.capacity() <= mostHeld_) {
                    heldBytes_ += chunk.saved.capacity();
                    held_.push_back(std::move(chunk.saved));
                } else {
                    if (!spilled_ && !Spill()) return false;
                    saved_.Write(chunk.saved);
                }
                std::string().swap(chunk.saved);
                if (!chunk.last) return !spilled_ || saved_.Good();
                if (spilled_ && !saved_.Close()) return false;
            } catch (...) {
                return false;
            }
        }
        PrintProgress(road_.converter.texts, chunk.groupUnits);
        try {
            AppendToDestination(road_.destination, [&](LineWriter& out) {
                if (whole) {
                    road_.join.AppendSaved(chunk.saved, out);
                } else if (!spilled_) {
                    for (const std::string& saved : held_) road_.join.AppendSaved(saved, out);
                } else if (!road_.join.AppendSavedGroups(files.groupXml, savedLengths_, out)) {
                    ThrowWorkFileReadError(files.groupXml);
                }
            });
        } catch (...) {
            LeaveWorkFiles(chunk, whole);
            throw;
        }
        if (!whole) {
            held_.clear();
            Empty(files.groupXml);
        }
        GroupJoined(road_, at, chunk.groupBefore, chunk.groupUnits);
        return true;
    }

    // A group left half written: its work file emptied, as before any group.
    void Abandon() {
        saved_.Close();
        held_.clear();
        Empty(road_.converter.files.groupXml);
    }

  private:
    // The chunks held so far go to the group's work file, and the rest follow them there.
    bool Spill() {
        const std::string& path = road_.converter.files.groupXml;
        ReplaceWorkFile(path);
        if (!saved_.Open(path, LineWriter::Mode::Append)) return false;
        for (const std::string& saved : held_) saved_.Write(saved);
        held_.clear();
        spilled_ = true;
        return true;
    }

    // The join failed: the group's work files as one group after the other leaves them, its text
    // extracted again (the body is kept from the group before on) and its saved documents.
    void LeaveWorkFiles(const Chunk& chunk, bool whole) {
        const ConverterDescription& converter = road_.converter;
        try {
            road_.release.Write();  // as the failure leaves it
        } catch (...) {
            // The join's failure is the one reported.
        }
        const std::unique_ptr<UnitLines> unitLines =
            converter.newUnitLines ? converter.newUnitLines() : nullptr;
        GroupExtraction again(converter.files.body, converter.unit.marker,
                              converter.unit.copyGroupStartFromMarker, unitLines.get());
        again.ReturnTo(chunk.groupBefore);
        int64_t consumed = chunk.consumedBefore;
        again.WriteGroupFile(converter.files.groupInput, road_.source.lines, converter.unit.groupSize,
                             consumed, LineWriter::Mode::Append);
        if (whole) {
            SaveWorkBytes(converter.files.groupXml, chunk.saved);
        } else if (!spilled_) {
            std::string saved;
            saved.reserve(heldBytes_);
            for (const std::string& piece : held_) saved += piece;
            SaveWorkBytes(converter.files.groupXml, saved);
        }
    }

    Road& road_;
    const size_t mostHeld_;
    LineWriter saved_;
    std::vector<size_t> savedLengths_;  // the chunks' saved documents in the group work file, in order
    std::vector<std::string> held_;     // or in memory, while the group is small enough
    size_t heldBytes_ = 0;
    bool spilled_ = false;
};

// The room a chunk's text or saved document gets first, for about `bytes`: a power of two, as the
// scalable allocator keeps the large blocks given back to it by size, and blocks of a few sizes are then
// taken again by the chunks after, where blocks of every size would pile up in it run after run.
size_t RoomFor(size_t bytes) {
    return bytes == 0 ? 0 : std::bit_ceil(bytes);
}

// The body mapping keeps nothing from one call to the next: each thread maps its chunks on an object of
// its own, and registers their nodes in a registry of its own, which the chunk's tree leaves as it ends.
struct ThreadMapping {
    std::unique_ptr<MappingRun> mapping;
    quorix::text::TextNodeRegistry registry;
    // The last chunk's text and saved sizes: the saved bytes of the next are about as many per text
    // byte, and get that room first rather than grow into it.
    size_t lastText = 0;
    size_t lastSaved = 0;
};

void MapChunk(Chunk& chunk, const ConverterDescription& converter, ThreadMapping& thread) {
    if (!thread.mapping) thread.mapping = converter.newMapping();
    const quorix::text::RegistryScope scope(thread.registry);
    const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter.newDocument();
    WorkTextDecoder decoder;
    decoder.Take(chunk.text);
    bool encodesBack = false;
    const std::u16string_view text = decoder.Keep(*document, encodesBack);
    if (!text.empty()) document->Parse(text);
    DocumentFrame frame = CreateDocumentFrame(converter.document);
    thread.mapping->MapBodyGroup(&document->generator, frame.root);
    const double perTextByte =
        thread.lastText == 0 ? 0
                             : static_cast<double>(thread.lastSaved) / static_cast<double>(thread.lastText);
    const auto expected = static_cast<size_t>(perTextByte * static_cast<double>(chunk.text.size()));
    chunk.saved = SaveWorkDocumentToBytes(frame, RoomFor(expected + expected / 16));
    thread.lastText = chunk.text.size();
    thread.lastSaved = chunk.saved.size();
}

// The serial stages bound the pipeline: beyond a few threads the map stage waits for them, while each
// thread holds chunks of its own and spins for work.
constexpr int kMostThreads = 4;

// Within what the process may use: its CPUs, and a limit the scheduler was given (an arena asking for
// more would be told so on the standard error).
int PipelineThreadsWanted() {
    const auto allowed = static_cast<int>(std::min<size_t>(
        oneapi::tbb::global_control::active_value(oneapi::tbb::global_control::max_allowed_parallelism),
        kMostThreads));
    return std::min(oneapi::tbb::this_task_arena::max_concurrency(), allowed);
}

// The groups from where `at` stands through one pipeline, until the body ends or a group fails before
// the destination is touched; false then, with `at` and the extraction standing before that group.
bool ConvertGroupsInPipeline(Road& road, RoadPosition& at) {
    const ConverterDescription& converter = road.converter;
    const int threads = std::min(PipelineThreadsWanted(), road.threads);
    const auto liveChunks = static_cast<size_t>(2 * threads);
    oneapi::tbb::enumerable_thread_specific<ThreadMapping> mappings;
    GroupJoinStage joinStage(road);

    // The read stage's own state: it runs ahead of the join.
    int64_t consumed = at.consumed;
    bool more = at.more;
    bool continuing = false;  // the next chunk goes on with a group
    GroupExtraction::Place groupBefore;
    int64_t consumedBefore = 0;
    int64_t groupUnits = 0;
    // A chunk's text gets room first for a chunk's bytes (a megabyte at most) or for the chunk before's
    // text, whichever is more, and at most for twice a chunk's bytes: a group's last chunk is smaller
    // than the others, and the next group's first would grow out of its size again; after a unit larger
    // than a chunk, the next is most likely a chunk's size again.
    const auto chunkBytes = static_cast<uint64_t>(std::max<int64_t>(road.shape.chunkBytes, 1));
    const size_t leastRoom = std::min<uint64_t>(chunkBytes, uint64_t{1} << 20);
    const size_t mostRoom = 2 * std::min<uint64_t>(chunkBytes, std::numeric_limits<size_t>::max() / 2);
    size_t lastText = 0;
    // Set by the join stage: the reading stops, and what is still on its way is dropped.
    std::atomic<bool> stopped{false};
    std::shared_ptr<const Chunk> failedGroup;  // the first chunk of the group that failed
    std::exception_ptr joinFailure;

    // Each stage's body takes over what was handed over before it and hands over what it did.
    struct Stage {
        Stage() { TakeOver(); }
        ~Stage() { HandOver(); }
    };
    const auto read = [&](oneapi::tbb::flow_control& control) -> ChunkRef {
        const Stage stage;
        if (stopped.load(std::memory_order_acquire) || (!continuing && !more)) {
            control.stop();
            return nullptr;
        }
        auto chunk = std::make_shared<Chunk>();
        if (!continuing) {
            groupBefore = road.extraction.Where();
            consumedBefore = consumed;
            groupUnits = 0;
        }
        chunk->first = !continuing;
        chunk->groupBefore = groupBefore;
        chunk->consumedBefore = consumedBefore;
        const size_t expected = std::max(lastText, leastRoom);
        chunk->text.reserve(std::min(RoomFor(expected + expected / 16), mostRoom));
        try {
            chunk->extracted = road.extraction.ExtractGroup(
                chunk->text, road.source.lines, converter.unit.groupSize - static_cast<int32_t>(groupUnits),
                consumed, GroupPart{road.shape.chunkBytes, continuing});
        } catch (...) {
            // The group is converted alone, and meets the failure there.
            chunk->failure = std::current_exception();
            chunk->last = true;
            continuing = more = false;
            return chunk;
        }
        lastText = chunk->text.size();
        groupUnits += chunk->extracted.units;
        chunk->groupUnits = groupUnits;
        continuing = chunk->extracted.cut;
        chunk->last = !continuing;
        if (chunk->last) {
            more = GroupFollows(chunk->extracted.reachedEnd, groupUnits);
            chunk->consumedAfter = consumed;
            chunk->moreAfter = more;
        }
        return chunk;
    };
    const auto map = [&](ChunkRef chunk) -> ChunkRef {
        const Stage stage;
        if (chunk->failure || stopped.load(std::memory_order_acquire)) return chunk;
        try {
            MapChunk(*chunk, converter, mappings.local());
        } catch (...) {
            chunk->failure = std::current_exception();
        }
        std::string().swap(chunk->text);
        return chunk;
    };
    ChunkRef groupFirst;  // the first chunk of the group being joined
    const auto joinChunk = [&](ChunkRef chunk) {
        const Stage stage;
        if (stopped.load(std::memory_order_relaxed)) return;
        if (chunk->first) groupFirst = chunk;
        try {
            if (!joinStage.Take(*chunk, at)) {
                failedGroup = std::move(groupFirst);
                stopped.store(true, std::memory_order_release);
            } else if (chunk->last) {
                groupFirst.reset();
                at.consumed = chunk->consumedAfter;
                at.more = chunk->moreAfter;
            }
        } catch (...) {
            joinFailure = std::current_exception();
            stopped.store(true, std::memory_order_release);
        }
    };
    HandOver();
    oneapi::tbb::task_arena arena(threads);
    arena.execute([&] {
        oneapi::tbb::parallel_pipeline(
            liveChunks,
            oneapi::tbb::make_filter<void, ChunkRef>(oneapi::tbb::filter_mode::serial_in_order, read) &
                oneapi::tbb::make_filter<ChunkRef, ChunkRef>(oneapi::tbb::filter_mode::parallel, map) &
                oneapi::tbb::make_filter<ChunkRef, void>(oneapi::tbb::filter_mode::serial_in_order,
                                                         joinChunk));
    });
    TakeOver();
    if (joinFailure) std::rethrow_exception(joinFailure);
    if (!failedGroup) return true;
    joinStage.Abandon();
    road.extraction.ReturnTo(failedGroup->groupBefore);
    at.consumed = failedGroup->consumedBefore;
    at.more = true;
    return false;
}

}  // namespace

void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destinationPath, const RoadShape& shape) {
    const WorkFileNames& files = converter.files;
    const std::string& destination = destinationPath;
    // Writing the destination would destroy the source or a work file the run reads.
    if (IsSameFile(destination, sourcePath) || NamesAWorkFile(files, destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    // The run empties its work files: a source named like one would be lost before it is read.
    if (NamesAWorkFile(files, sourcePath))
        throw WorkFileError(sourcePath + ": the source is one of the converter's work files");
    // The pipeline's threads, and one more for the body's give-back beside it.
    const ThreadAllowance allowance(PipelineThreadsWanted() + 1);

    const PreparedSource source = PrepareSource(converter, sourcePath);
    // The body is read as it is tagged again; a run that fails leaves it whole in its work file.
    BodyRelease release(files.body, [&](const std::function<bool(std::string_view)>& take) {
        TagBodyAgain(converter, source, take);
    });
    const bool destinationEmptied = EmptyFile(destination);

    // The header. Its document lives for the whole run, as the mapping object that mapped it.
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    const std::unique_ptr<quorix::text::trel::CTextDocument> headerDocument = converter.newDocument();
    LoadWorkFile(*headerDocument, files.headerInput);
    std::string savedXml;  // the saved header document
    {
        const DocumentFrame frame = CreateDocumentFrame(converter.document);
        GuardMappingCall([&] { mapping->MapHeader(&headerDocument->generator, frame.root); },
                         [&] { ReportHeaderFailure(converter, mapping->RecordLabel()); });
        Empty(files.headerXml);
        SaveWorkDocument(frame, files.headerXml, savedXml);
    }
    DestinationJoin join(converter.document, mapping->StylesheetLine(), converter.stylesheetPlacement);
    if (!destinationEmptied) throw VevedIz(VevedIz::kDestinationUnwritable);
    AppendToDestination(destination, [&](LineWriter& out) {
        join.CopyHeader(savedXml, out);
        Empty(files.headerInput);
        Empty(files.headerXml);
    });

    // The units in groups. The loop ends when an extraction met the trailer or the end of the body, or
    // copied nothing.
    const std::unique_ptr<UnitLines> unitLines = converter.newUnitLines ? converter.newUnitLines() : nullptr;
    GroupExtraction extraction(files.body, converter.unit.marker, converter.unit.copyGroupStartFromMarker,
                               unitLines.get());
    extraction.ReadBodyWith([&](LineReader& in) {
        if (release.Written()) return in.Open(files.body);
        auto body = std::make_shared<BodyTagging>(converter, source);
        if (!body->Opened()) return false;
        in.OpenProduced([body](std::string& into) { return body->Append(into, BodyTagging::kPieceBytes); });
        return true;
    });
    Empty(files.groupInput);
    Road road{converter, source,   destination,        shape, extraction, join,
              release,   *mapping, allowance.Threads()};
    RoadPosition at;
    at.more = at.consumed < source.bodyLines;
    while (at.more) {
        if (ConvertGroupsInPipeline(road, at)) continue;
        // The group alone reads the body from its work file, and the failure's reports leave it there.
        if (!release.Write()) ThrowWorkFileWriteError(files.body);
        ConvertGroupAlone(road, at);
    }

    // The destination is complete only over the file the scan checked.
    CheckSourceUnchanged(source);
    AppendToDestination(destination, [&](LineWriter& out) { join.WriteEnd(out); });
    platform::console::Out().WriteLine(converter.texts.lastGroup);
    release.EndOfRun();
    Empty(files.body);
    RemoveWorkFiles(files, false);
}
