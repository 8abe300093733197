// The road of a conversion, from the source to the destination.
//
// The source is checked, scanned and tagged, and the header is mapped and joined, on the run's thread.
// The body then runs through one pipeline of three stages on oneTBB's scheduler:
//
//   read (serial, in order)  extracts the next chunk of whole units from the body, which it tags from
//                            the source as it reads it: a group of at most the converter's group size,
//                            or, for a group of more bytes than a chunk, the next piece of it;
//   map (parallel)           decodes and parses the chunk, maps it into a document of its own and saves
//                            that to bytes; its tree and document end there;
//   join (serial, in order)  holds a group's saved chunks (in memory, or past a few megabytes in the
//                            group's work file) until its last one, then prints the group's progress line
//                            and joins the group into the destination.
//
// A group's chunks share its ticket: where the extraction stood before the group, its units, and whether
// a group follows it. The pipeline runs on at most four of the threads the machine gives, and at most
// twice as many chunks as it has threads are alive at once, so that the read stage cannot run ahead and
// memory stays bounded by a few chunks and one group's held bytes whatever the groups' sizes.
//
// A failure of the read or map stage travels with its chunk. The join stage, meeting it in order, stops
// the pipeline before that group has touched the destination, and the run converts the group again
// alone, one step after the other, where it meets the failure as one thread meets it (its progress line,
// the failing-unit search, the reports, the files left behind). From there on the body is read from its
// work file, written whole for it; a group that converts goes on through a new pipeline, and the body
// before the groups joined is released. A join that fails once it has written to the destination is the
// run's failure. With one thread the same code is the sequential road.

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
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/documents/work_file_document.h"
#include "converters/common/errors/mapping_guard.h"
#include "converters/common/errors/vevediz.h"
#include "converters/common/files/destination_file.h"
#include "converters/common/files/folder_lock.h"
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

// Empties a work file the run made; one that cannot be emptied is the run's failure.
void EmptyOrFail(const std::string& path) {
    if (!EmptyWorkFile(path)) ThrowWorkFileWriteError(path);
}

// One piece of the join, written through the destination's descriptor and flushed; any failure is
// code 2.
template <class Write>
void AppendToDestination(DestinationFile& destination, Write&& write) {
    LineWriter out;
    out.Borrow(destination.Descriptor());
    out.LetWrittenPagesGo();
    write(out);
    const bool written = out.Close();
    destination.Wrote(out.BytesWritten());
    if (!written) throw VevedIz(VevedIz::kDestinationUnwritable);
}

void Reached(const RoadShape& shape, RoadStep step) {
    if (shape.reached) shape.reached(step);
}

void PrintProgress(const RunTexts& texts, int64_t units) {
    platform::console::Out().WriteLine("Transformados a xml:  " + DecimalText(units) + texts.progressUnits);
}

// Where the run stands between groups.
struct RoadPosition {
    int64_t unitsBefore = 0;  // the units joined so far
    bool more = false;        // a group follows
};

// Sets `in` on the body's start, as the source tagged again.
bool OpenBodyTaggedAgain(LineReader& in, const ConverterDescription& converter,
                         const PreparedSource& source) {
    auto body = std::make_shared<BodyTagging>(converter, source);
    if (!body->Opened()) return false;
    in.OpenProduced([body](std::string& into) { return body->Append(into, BodyTagging::kPieceBytes); });
    return true;
}

// The extraction reads the body as the source tagged again.
void ReadBodyTaggedAgain(GroupExtraction& extraction, const ConverterDescription& converter,
                         const PreparedSource& source) {
    extraction.ReadBodyWith([&](LineReader& in) { return OpenBodyTaggedAgain(in, converter, source); });
}

// The same until the body work file is written whole (a failure's group converted alone writes it):
// from then on, from the file.
void ReadBody(GroupExtraction& extraction, const ConverterDescription& converter,
              const PreparedSource& source, const BodyRelease& release) {
    extraction.ReadBodyWith([&](LineReader& in) {
        return release.Written() ? in.Open(converter.files.body) : OpenBodyTaggedAgain(in, converter, source);
    });
}

// What the road holds for the whole run.
struct Road {
    const ConverterDescription& converter;
    const PreparedSource& source;
    DestinationFile& destination;
    const RoadShape& shape;
    GroupExtraction& extraction;
    DestinationJoin& join;
    BodyRelease& release;
    MappingRun& mapping;  // the run's own, which the failing-unit search reports from
    int threads;          // what the scheduler may run on
};

// A group's units are joined: they are counted, and the body before the group is released (a group
// converted again starts from its start; nothing before it is read again).
void GroupJoined(Road& road, RoadPosition& at, const GroupExtraction::Place& before, int64_t units) {
    road.release.ReleaseBefore(before.groupStart);
    at.unitsBefore += units;
    Reached(road.shape, RoadStep::GroupJoined);
}

// The group input parsed, mapped and saved as the group's document, the mapping called through `guard`.
template <class Guard>
void SaveGroupDocument(const ConverterDescription& converter, MappingRun& mapping, Guard&& guard) {
    const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter.newDocument();
    LoadWorkFile(*document, converter.files.groupInput);
    const DocumentFrame frame = CreateDocumentFrame(converter.document);
    guard([&] { mapping.MapBodyGroup(&document->generator, frame.root); });
    SaveWorkDocument(frame, converter.files.groupXml);
}

// The next group, one step after the other: extracted into its work file, its progress line, its parse,
// mapping (a failing record reported with the failing-unit search), save and join.
void ConvertGroupAlone(Road& road, RoadPosition& at) {
    const ConverterDescription& converter = road.converter;
    const WorkFileNames& files = converter.files;
    const GroupExtraction::Place before = road.extraction.Where();
    const ExtractedGroup group = road.extraction.WriteGroupFile(
        files.groupInput, road.source.lines, converter.unit.groupSize, LineWriter::Mode::Append);
    PrintProgress(converter.texts, group.units);
    SaveGroupDocument(converter, road.mapping, [&](const std::function<void()>& map) {
        GuardMappingCall(
            map, [&] { ReportGroupFailure(converter, road.extraction, road.source.lines, at.unitsBefore); });
    });
    AppendToDestination(road.destination, [&](LineWriter& out) {
        if (!road.join.AppendSavedGroup(files.groupXml, out)) ThrowWorkFileReadError(files.groupXml);
    });
    EmptyOrFail(files.groupInput);
    EmptyOrFail(files.groupXml);
    GroupJoined(road, at, before, group.units);
    at.more = GroupFollows(group.reachedEnd, group.units);
}

// A group on its way through the pipeline, shared by its chunks. The read stage fills it in as it reads
// them; it is whole once the group's last chunk is read.
struct GroupTicket {
    GroupExtraction::Place before;  // where the extraction stood before the group
    int64_t units = 0;              // the group's units read so far
    bool followed = false;          // a group follows it
};

// A chunk of whole units of one group.
struct Chunk {
    std::shared_ptr<GroupTicket> group;
    bool first = false;   // the group's first chunk
    bool last = false;    // and its last
    std::string text;     // header line, units, trailer line: what the chunk parses
    std::string saved;    // its saved document
    bool failed = false;  // its reading or mapping failed: the group is converted alone, and meets it there
};
using ChunkRef = std::shared_ptr<Chunk>;

// The room a chunk's text and its saved document get first, so that they seldom grow into it: a power
// of two, as the scalable allocator keeps the large blocks given back to it by size, and blocks of a few
// sizes are then taken again by the chunks after, where blocks of every size would pile up in it run
// after run.
struct ChunkRoom {
    static size_t RoomFor(size_t bytes) { return bytes == 0 ? 0 : std::bit_ceil(bytes); }

    // A chunk's text: room for a chunk's bytes (a megabyte at most) or for the text before it, whichever
    // is more, and at most for twice a chunk's bytes: a group's last chunk is smaller than the others,
    // and the next group's first would grow out of its size again; after a unit larger than a chunk, the
    // next is most likely a chunk's size again.
    static size_t ForText(int64_t chunkBytes, size_t textBefore) {
        const auto chunk = static_cast<uint64_t>(std::max<int64_t>(chunkBytes, 1));
        const size_t least = std::min<uint64_t>(chunk, uint64_t{1} << 20);
        const size_t most = 2 * std::min<uint64_t>(chunk, std::numeric_limits<size_t>::max() / 2);
        const size_t expected = std::max(textBefore, least);
        return std::min(RoomFor(expected + expected / 16), most);
    }

    // Its saved document: as many bytes per text byte as the chunk before it on the same thread saved.
    static size_t ForSaved(size_t text, size_t textBefore, size_t savedBefore) {
        const double perTextByte =
            textBefore == 0 ? 0 : static_cast<double>(savedBefore) / static_cast<double>(textBefore);
        const auto expected = static_cast<size_t>(perTextByte * static_cast<double>(text));
        return RoomFor(expected + expected / 16);
    }
};

// The read stage: the next chunk from where the extraction stands, a group's first or the next piece of
// the group being read; none once the body is done or the join stage stopped the pipeline. A chunk that
// cannot be read is the group's last, marked failed.
class ReadStage {
  public:
    ReadStage(Road& road, bool more, const std::atomic<bool>& stopped)
        : road_(road), stopped_(stopped), more_(more) {}

    ChunkRef Next(oneapi::tbb::flow_control& control) {
        if (stopped_.load(std::memory_order_acquire) || (!group_ && !more_)) {
            control.stop();
            return nullptr;
        }
        auto chunk = std::make_shared<Chunk>();
        chunk->first = !group_;
        if (chunk->first) {
            group_ = std::make_shared<GroupTicket>();
            group_->before = road_.extraction.Where();
        }
        chunk->group = group_;
        chunk->text.reserve(ChunkRoom::ForText(road_.shape.chunkBytes, textBefore_));
        ExtractedGroup extracted;
        try {
            extracted = road_.extraction.ExtractGroup(
                chunk->text, road_.source.lines,
                road_.converter.unit.groupSize - static_cast<int32_t>(group_->units),
                GroupPart{road_.shape.chunkBytes, !chunk->first});
        } catch (...) {
            chunk->failed = chunk->last = true;
            group_.reset();
            more_ = false;
            return chunk;
        }
        textBefore_ = chunk->text.size();
        group_->units += extracted.units;
        chunk->last = !extracted.cut;
        if (chunk->last) {
            more_ = group_->followed = GroupFollows(extracted.reachedEnd, group_->units);
            group_.reset();
        }
        return chunk;
    }

  private:
    Road& road_;
    const std::atomic<bool>& stopped_;
    bool more_;                           // a group follows the last one read
    std::shared_ptr<GroupTicket> group_;  // the group whose chunks are being read; null between groups
    size_t textBefore_ = 0;               // the text of the chunk read before
};

// The map stage: each chunk parsed and mapped into a document of its own, saved to bytes. The body
// mapping keeps nothing from one call to the next: each thread maps its chunks on a mapping object of
// its own, and registers their nodes in a registry of its own, which the chunk's tree leaves as it ends.
class MapStage {
  public:
    MapStage(const ConverterDescription& converter, const std::atomic<bool>& stopped)
        : converter_(converter), stopped_(stopped) {}

    // Any number of chunks at once. A failure marks the chunk failed.
    void Map(Chunk& chunk) {
        if (chunk.failed || stopped_.load(std::memory_order_acquire)) return;
        try {
            MapOnThread(chunk, mappings_.local());
        } catch (...) {
            chunk.failed = true;
        }
        std::string().swap(chunk.text);
    }

  private:
    struct ThreadMapping {
        std::unique_ptr<MappingRun> mapping;
        quorix::text::TextNodeRegistry registry;
        size_t textBefore = 0;  // the text and saved sizes of the chunk this thread mapped before
        size_t savedBefore = 0;
    };

    void MapOnThread(Chunk& chunk, ThreadMapping& thread) const {
        if (!thread.mapping) thread.mapping = converter_.newMapping();
        const quorix::text::RegistryScope scope(thread.registry);
        const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter_.newDocument();
        WorkTextDecoder decoder;
        decoder.Take(chunk.text);
        const std::u16string_view text = decoder.Keep(*document);
        if (!text.empty()) document->Parse(text);
        DocumentFrame frame = CreateDocumentFrame(converter_.document);
        thread.mapping->MapBodyGroup(&document->generator, frame.root);
        chunk.saved = SaveWorkDocumentToBytes(
            frame, ChunkRoom::ForSaved(chunk.text.size(), thread.textBefore, thread.savedBefore));
        thread.textBefore = chunk.text.size();
        thread.savedBefore = chunk.saved.size();
    }

    const ConverterDescription& converter_;
    const std::atomic<bool>& stopped_;
    oneapi::tbb::enumerable_thread_specific<ThreadMapping> mappings_;
};

// The join stage: the chunks in order, each group joined into the destination once its last chunk is
// in. It stops the pipeline at a group that failed before the destination was touched (FailedGroup()
// names it afterwards), or at a join that failed once it had written (RethrowJoinFailure()).
class JoinStage {
  public:
    JoinStage(Road& road, RoadPosition& at, std::atomic<bool>& stopped)
        : road_(road),
          at_(at),
          stopped_(stopped),
          mostHeld_(static_cast<size_t>(std::max<int64_t>(road.shape.heldGroupBytes, 0))) {}

    void Take(Chunk& chunk) {
        if (stopped_.load(std::memory_order_relaxed)) return;
        if (chunk.first) StartGroup();
        if (chunk.failed || !Keep(chunk)) {
            failedGroup_ = chunk.group;
            stopped_.store(true, std::memory_order_release);
            return;
        }
        if (!chunk.last) return;
        try {
            Join(chunk);
        } catch (...) {
            joinFailure_ = std::current_exception();
            stopped_.store(true, std::memory_order_release);
        }
    }

    std::shared_ptr<const GroupTicket> FailedGroup() const { return failedGroup_; }
    void RethrowJoinFailure() const {
        if (joinFailure_) std::rethrow_exception(joinFailure_);
    }
    // The failed group's saved chunks dropped and its work file emptied, as before any group.
    void Abandon() {
        saved_.Close();
        held_.clear();
        EmptyOrFail(road_.converter.files.groupXml);
    }

  private:
    void StartGroup() {
        held_.clear();
        heldBytes_ = 0;
        spilled_ = false;
        savedLengths_.clear();
    }

    // Keeps a chunk's saved document until its group's last chunk: in memory while the group's held bytes
    // (counted by the room they take) stay within the limit, and from there on in the group's work file.
    // A group of one chunk joins its bytes as they are. False when they cannot be kept (no memory, a work
    // file that cannot be written): as the destination is not touched yet, the group is converted alone,
    // which meets the same want where one thread meets it, and reports it.
    bool Keep(Chunk& chunk) {
        if (chunk.first && chunk.last) return true;
        try {
            savedLengths_.push_back(chunk.saved.size());
            if (!spilled_ && heldBytes_ + chunk.saved.capacity() <= mostHeld_) {
                heldBytes_ += chunk.saved.capacity();
                held_.push_back(std::move(chunk.saved));
            } else {
                if (!spilled_ && !Spill()) return false;
                saved_.Write(chunk.saved);
            }
            std::string().swap(chunk.saved);
            if (!spilled_) return true;
            return chunk.last ? saved_.Close() : saved_.Good();
        } catch (...) {
            return false;
        }
    }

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

    // The group's progress line and its join; a failure is the run's, with the group's work files left.
    void Join(const Chunk& last) {
        const GroupTicket& group = *last.group;
        const bool whole = last.first;
        PrintProgress(road_.converter.texts, group.units);
        try {
            AppendToDestination(road_.destination, [&](LineWriter& out) {
                if (whole) {
                    road_.join.AppendSaved(last.saved, out);
                } else if (!spilled_) {
                    for (const std::string& saved : held_) road_.join.AppendSaved(saved, out);
                } else if (!road_.join.AppendSavedGroups(road_.converter.files.groupXml, savedLengths_,
                                                         out)) {
                    ThrowWorkFileReadError(road_.converter.files.groupXml);
                }
            });
        } catch (...) {
            LeaveWorkFiles(last);
            throw;
        }
        if (!whole) {
            held_.clear();
            EmptyOrFail(road_.converter.files.groupXml);
        }
        GroupJoined(road_, at_, group.before, group.units);
        at_.more = group.followed;
    }

    // The join failed: the group's work files as a group converted alone leaves them, its text
    // extracted again from the source and its document saved whole, one document however many chunks
    // it was mapped in (the body's work file is written whole as the run unwinds). What they hold is for
    // a look at the failure: one that cannot be written (a disk that is full for the destination is most
    // likely full for them too) is left as far as it got, and the join's failure is the one reported.
    void LeaveWorkFiles(const Chunk& last) noexcept {
        const ConverterDescription& converter = road_.converter;
        try {
            const std::unique_ptr<UnitLines> unitLines =
                converter.newUnitLines ? converter.newUnitLines() : nullptr;
            GroupExtraction again(converter.files.body, converter.unit.marker,
                                  converter.unit.copyGroupStartFromMarker, unitLines.get());
            ReadBodyTaggedAgain(again, converter, road_.source);
            again.ReturnTo(last.group->before);
            again.WriteGroupFile(converter.files.groupInput, road_.source.lines, converter.unit.groupSize,
                                 LineWriter::Mode::Append);
            if (last.first) {
                SaveWorkBytes(converter.files.groupXml, last.saved);
            } else {
                saved_.Close();
                held_.clear();
                const std::unique_ptr<MappingRun> mapping = converter.newMapping();
                SaveGroupDocument(converter, *mapping, [](const std::function<void()>& map) { map(); });
            }
        } catch (...) {
            // Not reported: see above.
        }
    }

    Road& road_;
    RoadPosition& at_;
    std::atomic<bool>& stopped_;
    const size_t mostHeld_;
    std::shared_ptr<const GroupTicket> failedGroup_;
    std::exception_ptr joinFailure_;
    LineWriter saved_;                  // the group's work file, once the group is spilled
    std::vector<size_t> savedLengths_;  // the chunks' saved documents in the group work file, in order
    std::vector<std::string> held_;     // or in memory, while the group is small enough
    size_t heldBytes_ = 0;
    bool spilled_ = false;
};

// The serial stages bound the pipeline: beyond a few threads the map stage waits for them, while each
// thread holds chunks of its own and spins for work.
constexpr int kMostThreads = 4;

// The threads the scheduler may run at all: its limit, which follows the process's CPUs unless it was
// given one.
int SchedulerThreads() {
    return static_cast<int>(std::min<size_t>(
        oneapi::tbb::global_control::active_value(oneapi::tbb::global_control::max_allowed_parallelism),
        std::numeric_limits<int>::max()));
}

// Within what the process may use: its CPUs, and a limit the scheduler was given (an arena asking for
// more would be told so on the standard error).
int PipelineThreadsWanted() {
    return std::min({oneapi::tbb::this_task_arena::max_concurrency(), SchedulerThreads(), kMostThreads});
}

// The groups from where `at` stands through one pipeline, until the body is done or a group fails
// before the destination is touched. Returns that group's ticket, or null once the body is done; a join
// that fails is thrown.
std::shared_ptr<const GroupTicket> ConvertGroupsInPipeline(Road& road, RoadPosition& at) {
    const int threads = std::min(PipelineThreadsWanted(), road.threads);
    // Set by the join stage: the reading stops, and what is still on its way is dropped.
    std::atomic<bool> stopped{false};
    ReadStage read(road, at.more, stopped);
    MapStage map(road.converter, stopped);
    JoinStage join(road, at, stopped);

    // Each stage's call takes over its chunk from the stage before, and a serial stage its own state
    // from its call before. A chunk passes in the pipeline's own storage in between.
    using Passed = HandedOver<ChunkRef>;
    const auto readChunk = [&](oneapi::tbb::flow_control& control) -> Passed {
        const HandOverGuard readState(&read);
        ChunkRef chunk = read.Next(control);
        if (chunk) HandOver(chunk.get());
        return chunk;
    };
    const auto mapChunk = [&](Passed passed) -> Passed {
        ChunkRef chunk = std::move(passed);
        const HandOverGuard chunkState(chunk.get());
        map.Map(*chunk);
        return chunk;
    };
    const auto joinChunk = [&](Passed passed) {
        const ChunkRef chunk = std::move(passed);
        TakeOver(chunk.get());
        const HandOverGuard joinState(&join);
        join.Take(*chunk);
    };
    oneapi::tbb::task_arena arena(threads);
    // The arena's function may run on one of the scheduler's threads.
    HandOver(&arena);
    arena.execute(Scheduled([&] {
        const HandOverGuard inArena(&arena);
        // The serial stages' first calls go on from here, and this thread from their last ones.
        HandOver(&read);
        HandOver(&join);
        oneapi::tbb::parallel_pipeline(
            static_cast<size_t>(2 * threads),
            oneapi::tbb::make_filter<void, Passed>(oneapi::tbb::filter_mode::serial_in_order,
                                                   Scheduled(readChunk)) &
                oneapi::tbb::make_filter<Passed, Passed>(oneapi::tbb::filter_mode::parallel,
                                                         Scheduled(mapChunk)) &
                oneapi::tbb::make_filter<Passed, void>(oneapi::tbb::filter_mode::serial_in_order,
                                                       Scheduled(joinChunk)));
        TakeOver(&read);
        TakeOver(&join);
    }));
    TakeOver(&arena);
    join.RethrowJoinFailure();
    std::shared_ptr<const GroupTicket> failed = join.FailedGroup();
    if (failed) join.Abandon();
    return failed;
}

// A group that failed in the pipeline before the destination was touched, converted again alone from
// where it started, so that it meets its failure as one thread meets it. The body work file is written
// whole first: the reports read units from it and a failure leaves it behind, and from here on every
// extraction reads it instead of tagging the source again (the body reader's test of Written()).
void ConvertFailedGroupAlone(Road& road, RoadPosition& at, const GroupTicket& group) {
    road.extraction.ReturnTo(group.before);
    if (!road.release.Write()) ThrowWorkFileWriteError(road.converter.files.body);
    ConvertGroupAlone(road, at);
}

// Writing the destination would destroy the source or a work file the run reads; and the run empties
// its work files, so that a source named like one, or leading to one, would be lost before it is read.
void RefuseDestinationAndSource(const WorkFileNames& files, const std::string& sourcePath,
                                const std::string& destination) {
    if (IsSameFile(destination, sourcePath) || NamesAWorkFile(files, destination) ||
        NamesTheConsole(destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    if (NamesAWorkFile(files, sourcePath))
        throw WorkFileError(sourcePath + ": the source is one of the converter's work files");
}

// The header mapped on the run's own mapping object and saved; the saved bytes are returned, for the
// join. A failing record is reported with the header's record report.
std::string MapHeader(const ConverterDescription& converter, MappingRun& mapping,
                      quorix::text::trel::CTextDocument& headerDocument) {
    LoadWorkFile(headerDocument, converter.files.headerInput);
    std::string savedXml;
    const DocumentFrame frame = CreateDocumentFrame(converter.document);
    GuardMappingCall([&] { mapping.MapHeader(&headerDocument.generator, frame.root); },
                     [&] { ReportHeaderFailure(converter, mapping.RecordLabel()); });
    EmptyOrFail(converter.files.headerXml);
    SaveWorkDocument(frame, converter.files.headerXml, savedXml);
    return savedXml;
}

}  // namespace

void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destination, const RoadShape& shape) {
    const WorkFileNames& files = converter.files;
    const FolderLock folder([] {
        platform::console::Err().WriteLine(
            "waiting for the conversion that is using this folder's work files");
    });
    RefuseDestinationAndSource(files, sourcePath, destination);
    // The pipeline's threads, and one more for the body's release beside it, within what the scheduler
    // may use at all (on one core it starts no worker).
    const ThreadAllowance allowance(std::min(PipelineThreadsWanted() + 1, SchedulerThreads()));

    const PreparedSource source = PrepareSource(converter, sourcePath);
    // A run that fails leaves the body whole in its work file.
    BodyRelease release(files.body, [&](const std::function<bool(std::string_view)>& take) {
        TagBodyAgain(converter, source, take);
    });
    Reached(shape, RoadStep::SourcePrepared);
    DestinationFile destinationFile(destination);
    const bool destinationEmptied = destinationFile.Open();

    // The header's document lives for the whole run, as the mapping object that mapped it.
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    const std::unique_ptr<quorix::text::trel::CTextDocument> headerDocument = converter.newDocument();
    const std::string savedHeader = MapHeader(converter, *mapping, *headerDocument);
    DestinationJoin join(converter.document, mapping->StylesheetLine(), converter.stylesheetPlacement);
    if (!destinationEmptied) throw VevedIz(VevedIz::kDestinationUnwritable);
    AppendToDestination(destinationFile, [&](LineWriter& out) {
        join.CopyHeader(savedHeader, out);
        EmptyOrFail(files.headerInput);
        EmptyOrFail(files.headerXml);
    });

    // The units in groups, until an extraction meets the trailer or the end of the body, or copies
    // nothing.
    const std::unique_ptr<UnitLines> unitLines = converter.newUnitLines ? converter.newUnitLines() : nullptr;
    GroupExtraction extraction(files.body, converter.unit.marker, converter.unit.copyGroupStartFromMarker,
                               unitLines.get());
    ReadBody(extraction, converter, source, release);
    // Both group files stand from here on, on every road, whether a group is held in its work file or not.
    EmptyOrFail(files.groupInput);
    EmptyOrFail(files.groupXml);
    Road road{converter, source,   destinationFile,    shape, extraction, join,
              release,   *mapping, allowance.Threads()};
    RoadPosition at{.unitsBefore = 0, .more = source.bodyLines > 1};
    while (at.more) {
        if (const std::shared_ptr<const GroupTicket> failed = ConvertGroupsInPipeline(road, at))
            ConvertFailedGroupAlone(road, at, *failed);
    }

    // The destination is complete only over the file the scan checked.
    CheckSourceUnchanged(source);
    AppendToDestination(destinationFile, [&](LineWriter& out) { join.WriteEnd(out); });
    // Complete only as the file the run wrote, under the name it was given.
    destinationFile.CheckUnchanged();
    if (!destinationFile.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
    platform::console::Out().WriteLine(converter.texts.lastGroup);
    release.EndOfRun();
    EmptyOrFail(files.body);
    RemoveWorkFiles(files, false);
}
