// The road of a conversion, from the source to the destination.
//
// The source is checked, scanned and tagged, and the header is mapped and joined, on the run's thread.
// The body then runs through one pipeline of three stages on oneTBB's scheduler (pipeline_adapter.h):
// the read stage (serial, in order) extracts the next chunk of whole units from the body, which it tags
// from the source as it reads it: a group of at most the converter's group size or, for a group of more
// bytes than a chunk, the next piece of it; the map stage (parallel) parses the chunk, maps it into a
// document of its own and saves that to bytes; the join stage (serial, in order) holds a group's saved
// chunks (in memory, or past a few megabytes in the group's work file) until its last one, then prints
// the group's progress line and joins the group into the destination. A group's chunks share its ticket:
// where the extraction stood before the group, its units, and whether a group follows it. At most four
// threads run the pipeline, and at most twice as many chunks as threads are alive at once, so that the
// reading cannot run ahead and memory stays bounded by a few chunks and one group's held bytes whatever
// the groups' sizes. With one thread the same code is the sequential road, one chunk at a time. Where an
// allocation can fail (memory_bound.h) the run takes workers only where the room it finds after the scan
// holds them beside what its own thread may take, each thread a few chunks of which the scan gave the
// largest unit (thread_allowance.h), and uses no slot of the scheduler's without its task pool
// (scheduler_room.h): short of either, it converts on its own thread, as the run held to one core does.
//
// A failure takes one road, whatever it is. It travels with its chunk, as the exception its stage met,
// and the join stage, meeting the chunks in order, alone decides what comes of it. A failed read of the
// source or of a work file ends the run there, the groups before it joined, as one thread meets it, and
// so does a want of memory wherever it was met: the machine's failure, not the group's, after which
// nothing is converted again, nor written: every file stays as it stands (what the scheduler allocates
// for the run's pipelines is taken before they start: scheduler_room.h). Any other failure of a group
// (its parse, its mapping, its saved chunks not kept) stops the pipeline before the group touches the
// destination, and the group is converted again alone: the same read and map stages on one thread, one chunk
// at a time (group_alone_stage.h takes them), its input copied into its work file and its progress line
// printed before its chunks are read, its document written into its work file as they are mapped, and its
// failure the first one thread meets (a read or a write of its input before any parse, a parse before any
// mapping). A group that then converts is joined from its work file, and the run goes on through a new
// pipeline, reading the body from its work file. A join that fails on the destination is the run's failure,
// once its group is read again alone for the work files one thread leaves there. The failure is rethrown
// once, where the road ends: a record the mapping refused is reported there, with the failing-unit search,
// which reads the group's units again through the same stages, one unit a chunk, each on a fresh mapping
// object. A run that fails leaves the body whole in its work file, but after a want of memory.

#include "converters/common/road/conversion_road.h"

#include <sys/stat.h>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/scalable_allocator.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "converters/common/documents/work_file_document.h"
#include "converters/common/errors/mapping_guard.h"
#include "converters/common/errors/vevediz.h"
#include "converters/common/files/destination_file.h"
#include "converters/common/files/folder_lock.h"
#include "converters/common/files/guarded_open.h"
#include "converters/common/files/source_file.h"
#include "converters/common/files/work_files.h"
#include "converters/common/road/destination/destination_join.h"
#include "converters/common/road/destination/road_writes.h"
#include "converters/common/road/failure_reports.h"
#include "converters/common/road/pipeline/group_alone_stage.h"
#include "converters/common/road/pipeline/join_stage.h"
#include "converters/common/road/pipeline/map_stage.h"
#include "converters/common/road/pipeline/memory_bound.h"
#include "converters/common/road/pipeline/pipeline_adapter.h"
#include "converters/common/road/pipeline/read_stage.h"
#include "converters/common/road/pipeline/scheduler_room.h"
#include "converters/common/road/pipeline/thread_allowance.h"
#include "converters/common/road/source/body_release.h"
#include "converters/common/road/source/group_extraction.h"
#include "converters/common/road/source/source_preparation.h"
#include "platform/console/console.h"

namespace {

void Reached(const RoadShape& shape, RoadStep step) {
    if (shape.reached) shape.reached(step);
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
    in.OpenProduced([body](std::string& into) {
        body->Append(into, BodyTagging::kPieceBytes);
        return true;
    });
    return true;
}

// The extraction reads the body as the source tagged again, until the body work file is written whole
// (a group converted alone after a failure writes it): from then on, from the file.
void ReadBody(GroupExtraction& extraction, const ConverterDescription& converter,
              const PreparedSource& source, const BodyRelease& release) {
    extraction.ReadBodyWith([&](LineReader& in) {
        if (!release.Written()) return OpenBodyTaggedAgain(in, converter, source);
        // Through the descriptor that wrote it: the name could lead to another file by now.
        if (release.Descriptor() < 0) return false;
        in.OpenBorrowed(release.Descriptor(), 0,
                        [&converter] { ThrowWorkFileReadError(converter.files.body); });
        return true;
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
    oneapi::tbb::task_arena& arena;      // the pipelines'
    oneapi::tbb::task_arena& oneThread;  // of a group read alone: the run's own thread, no worker
};

// A group is joined: the body before it is released (a group converted again starts from its start;
// nothing before it is read again).
void GroupJoined(Road& road, RoadPosition& at, const GroupTicket& group) {
    at.unitsBefore += group.units;
    at.more = group.followed;
    road.release.ReleaseBefore(group.before.groupStart);
    Reached(road.shape, RoadStep::GroupJoined);
}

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

// The group that follows where the extraction stands, read alone through the three stages on one
// thread into its work files; `alone` holds its failure. `progress`: its progress line is printed.
void ReadGroupAlone(Road& road, GroupAloneStage& alone, bool progress) {
    const ConverterDescription& converter = road.converter;
    ReadStage read(road.extraction, road.source.lines,
                   {.groupSize = converter.unit.groupSize,
                    .chunkBytes = road.shape.chunkBytes,
                    .groups = 1,
                    .copy = converter.files.groupInput,
                    .progress = progress ? &converter.texts : nullptr},
                   true);
    MapStage map(converter);
    try {
        RunPipeline<Chunk>(road.oneThread, read, map, alone);
    } catch (...) {
        alone.CloseDocument();
        throw;
    }
}

// A group whose join failed, read again alone as far as its join: the work files it leaves there, its
// input and its document whole (the body's work file is written whole as the run fails). They are for a
// look at the failure: one that cannot be written (a disk that is full for the destination is most
// likely full for them too) stays as far as it got, and the join's failure is the one reported.
void LeaveGroupWorkFiles(Road& road, const GroupTicket& group) noexcept {
    try {
        road.extraction.ReturnTo(group.before);
        GroupAloneStage alone(road.converter);
        ReadGroupAlone(road, alone, false);
    } catch (...) {
        // Not reported: the join's failure, met first, is.
    }
}

// The groups from where `at` stands through one pipeline, until the body is done or a group stops it:
// the group to convert alone, or none.
std::shared_ptr<const GroupTicket> ConvertGroupsInPipeline(Road& road, RoadPosition& at) {
    const ConverterDescription& converter = road.converter;
    ReadStage read(road.extraction, road.source.lines,
                   {.groupSize = converter.unit.groupSize,
                    .chunkBytes = road.shape.chunkBytes,
                    .groups = 0,
                    .copy = {},
                    .progress = nullptr},
                   at.more);
    MapStage map(converter);
    JoinStage join(road.join, road.destination, converter, road.shape.heldGroupBytes,
                   [&](const GroupTicket& group) { GroupJoined(road, at, group); });
    try {
        RunPipeline<Chunk>(road.arena, read, map, join);
    } catch (...) {
        // Not after a want of memory, which ends the run where it was met.
        if (join.Stopped() && !WantsMemory(std::current_exception()))
            LeaveGroupWorkFiles(road, *join.Stopped());
        join.Close();
        throw;
    }
    join.Close();
    return join.Stopped();
}

// A group that stopped the pipeline, converted again alone from where it started, so that it meets its
// failure as one thread meets it. The body work file is written whole first: the search reads units
// from it and a failure leaves it behind, and from here on every extraction reads it instead of tagging
// the source again (the body reader's test of Written()).
void ConvertGroupAlone(Road& road, RoadPosition& at, const GroupTicket& stopped) {
    const WorkFileNames& files = road.converter.files;
    road.extraction.ReturnTo(stopped.before);
    if (!road.release.Write()) ThrowWorkFileWriteError(files.body);
    GroupAloneStage alone(road.converter);
    ReadGroupAlone(road, alone, true);
    if (alone.Failure()) std::rethrow_exception(alone.Failure());
    AppendToDestination(road.destination, [&](LineWriter& out) {
        if (!road.join.AppendSavedGroups(alone.Document(), {}, out)) ThrowWorkFileReadError(files.groupXml);
    });
    EmptyOrFail(files.groupInput);
    EmptyOrFail(files.groupXml);
    GroupJoined(road, at, alone.Group());
}

// What the allocator keeps of the blocks that the pipeline's threads gave back, freed: the failing-unit
// search runs on the run's thread while those threads wait.
void GiveBackThreadsMemory() {
    scalable_allocation_command(TBBMALLOC_CLEAN_ALL_BUFFERS, nullptr);
}

// The units in groups, until an extraction meets the trailer or the end of the body, or copies nothing.
// Where the road ends: a failure is rethrown here as the stage met it, and a record the mapping refused
// is reported, with the failing-unit search once nothing of the group is held.
void ConvertGroups(Road& road, int64_t bodyLines) {
    RoadPosition at{.unitsBefore = 0, .more = bodyLines > 1};
    try {
        while (at.more) {
            if (const std::shared_ptr<const GroupTicket> stopped = ConvertGroupsInPipeline(road, at))
                ConvertGroupAlone(road, at, *stopped);
        }
    } catch (const ReadFailure& failed) {
        std::rethrow_if_nested(failed);
        throw;
    } catch (const MappingFailure& refused) {
        GuardMappingCall([&] { std::rethrow_if_nested(refused); },
                         [&] {
                             GiveBackThreadsMemory();
                             ReportGroupFailure(road.converter, road.extraction, road.source.lines,
                                                at.unitsBefore, road.oneThread);
                         });
        throw;
    }
}

// Writing the destination would destroy the source or a work file the run reads, or the folder's lock
// file; and the run empties its work files and removes the lock file, so that a source named like one,
// or leading to one, would be lost before it is read. Each is looked at by the walk its open takes, and
// compared by what it reaches. A path the system refuses as it stands (too long) is refused before
// anything is made, with the system's reason.
void RefuseDestinationAndSource(const WorkFileNames& files, const std::string& sourcePath,
                                const std::string& destination) {
    if (const int error = PathTooLong(destination); error != 0) {
        platform::console::Err().WriteLine(
            DestinationNotOpened(destination, std::generic_category().message(error)));
        throw VevedIz(VevedIz::kDestinationUnwritable);
    }
    if (const int error = PathTooLong(sourcePath); error != 0)
        throw SourceNotOpened(sourcePath, std::generic_category().message(error));
    const GuardedOpen destinationLooked = LookGuarded(destination, Use::Write);
    const GuardedOpen sourceLooked = LookGuarded(sourcePath);
    if (SamePlace(destinationLooked, sourceLooked) || NamesAWorkFile(files, destinationLooked) ||
        NamesTheConsole(destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    if (NamesAWorkFile(files, sourceLooked))
        throw WorkFileError(sourcePath + ": the source is one of the converter's work files");
}

// The header mapped on the run's own mapping object, from the lines the header input was written with,
// and saved; the saved bytes are returned, for the join. A failing record is reported with the header's
// record report.
std::string MapHeader(const ConverterDescription& converter, const PreparedSource& source,
                      MappingRun& mapping, quorix::text::trel::CTextDocument& headerDocument) {
    ParseWorkText(headerDocument, source.lines.header + "\r\n" + source.lines.trailer + "\r\n");
    std::string savedXml;
    const DocumentFrame frame = CreateDocumentFrame(converter.document);
    GuardMappingCall([&] { mapping.MapHeader(&headerDocument.generator, frame.root); },
                     [&] { ReportHeaderFailure(converter, mapping.RecordLabel()); });
    EmptyOrFail(converter.files.headerXml);
    SaveWorkDocument(frame, converter.files.headerXml, savedXml);
    return savedXml;
}

// The prepared source into the destination: the header, the groups, the end; the work files removed.
void ConvertPrepared(const ConverterDescription& converter, const PreparedSource& source,
                     const std::string& destination, const RoadShape& shape, BodyRelease& release,
                     oneapi::tbb::task_arena& arena, oneapi::tbb::task_arena& oneThread) {
    const WorkFileNames& files = converter.files;
    DestinationFile destinationFile(destination);
    const bool destinationEmptied = destinationFile.Open([&](dev_t device, ino_t inode) {
        return source.file->Reads(device, inode) || IsAWorkFile(files, device, inode);
    });
    // The header's document lives for the whole run, as the mapping object that mapped it.
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    const std::unique_ptr<quorix::text::trel::CTextDocument> headerDocument = converter.newDocument();
    const std::string savedHeader = MapHeader(converter, source, *mapping, *headerDocument);
    DestinationJoin join(converter.document, mapping->StylesheetLine(), converter.stylesheetPlacement);
    if (!destinationEmptied) {
        if (!destinationFile.Refused().empty()) platform::console::Err().WriteLine(destinationFile.Refused());
        throw VevedIz(VevedIz::kDestinationUnwritable);
    }
    AppendToDestination(destinationFile, [&](LineWriter& out) {
        join.CopyHeader(savedHeader, out);
        EmptyOrFail(files.headerInput);
        EmptyOrFail(files.headerXml);
    });

    const std::unique_ptr<UnitLines> unitLines = converter.newUnitLines ? converter.newUnitLines() : nullptr;
    GroupExtraction extraction(files.body, converter.unit.marker, converter.unit.copyGroupStartFromMarker,
                               unitLines.get());
    ReadBody(extraction, converter, source, release);
    // Both group files stand from here on, on every road, whether a group is held in its work file or not.
    EmptyOrFail(files.groupInput);
    EmptyOrFail(files.groupXml);
    Road road{converter, source, destinationFile, shape, extraction, join, release, arena, oneThread};
    ConvertGroups(road, source.bodyLines);

    // The destination is complete only over the file the scan checked.
    CheckSourceUnchanged(source);
    AppendToDestination(destinationFile, [&](LineWriter& out) { join.WriteEnd(out); });
    // Complete only as the file the run wrote, under the name it was given.
    if (!destinationFile.CheckUnchanged()) throw VevedIz(VevedIz::kDestinationUnwritable);
    if (!destinationFile.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
    platform::console::Out().WriteLine(converter.texts.lastGroup);
    release.EndOfRun();
    EmptyOrFail(files.body);
    // The destination is complete: a work file left behind is said, and changes nothing of the run.
    for (const std::string& left : RemoveWorkFiles(files, false)) platform::console::Err().WriteLine(left);
}

// Where an allocation can fail a group's saved chunks wait for its last in memory only where the room
// holds them beside what the run's own thread takes, and are counted in its room from then on; else in
// the group's work file (the same bytes: a group larger than the bound goes there too), so that the room
// is spent on the units being mapped: as a want of memory ends the run, a group held there would make it
// fail where the same run holding none converts.
RoadShape WithinTheRoom(RoadShape shape, std::optional<RunRoom>& room) {
    if (!room) return shape;
    const std::size_t held = static_cast<std::size_t>(std::max<int64_t>(shape.heldGroupBytes, 0));
    if (RoomToTake(SaturatedSum(room->own, held))) {
        room->own = SaturatedSum(room->own, held);
    } else {
        shape.heldGroupBytes = 0;
    }
    return shape;
}

// The run in its folder, once it holds the folder's lock.
void ConvertInFolder(const ConverterDescription& converter, const std::string& sourcePath,
                     const std::string& destination, const RoadShape& given) {
    const WorkFileNames& files = converter.files;
    const bool allocationsCanFail = AllocationsCanFail();
    RefuseDestinationAndSource(files, sourcePath, destination);
    ClaimWorkFileNames(files);
    const PreparedSource source = PrepareSource(converter, sourcePath, allocationsCanFail);
    // Where an allocation can fail, the room for what the run holds at once: its chunks, of which the
    // scan gave the largest unit, and a group's saved chunks where the room holds them. The pipeline's
    // threads, within what the scheduler may use at all (on one core it starts no worker) and that room.
    std::optional<RunRoom> room =
        allocationsCanFail
            ? std::optional(RoomToRun(given.chunkBytes, converter.unit.groupSize, source.largestUnitBytes))
            : std::nullopt;
    const RoadShape shape = WithinTheRoom(given, room);
    ThreadAllowance allowance(PipelineThreadsWanted(), room);
    oneapi::tbb::task_arena oneThread(1);
    oneapi::tbb::task_arena& pipelines = TakeSchedulerRoom(allowance.Arena(), oneThread, allocationsCanFail);

    BodyRelease release(
        files.body, source.body.Get(),
        [&](const std::function<bool(std::string_view)>& take) { TagBodyAgain(converter, source, take); });
    Reached(shape, RoadStep::SourcePrepared);
    try {
        ConvertPrepared(converter, source, destination, shape, release, pipelines, oneThread);
    } catch (...) {
        // A run that fails leaves the body whole in its work file; after a want of memory nothing is
        // written, and the body stays as it stands.
        if (!WantsMemory(std::current_exception())) release.LeaveBehind();
        throw;
    }
}

// The lock file removed as the run ends, converted or failed; one left behind is said, and changes
// nothing of the run.
void LeaveFolder(FolderLock& folder) {
    if (const int error = folder.Leave(); error != 0)
        platform::console::Err().WriteLine(folder.Name() + ": the lock file could not be removed: " +
                                           std::generic_category().message(error));
}

}  // namespace

void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destination, const RoadShape& shape) {
    FolderLock folder([](const std::string& whom) {
        platform::console::Err().WriteLine(
            "waiting for the conversion that is using this folder's work files" +
            (whom.empty() ? std::string() : " (held by " + whom + ")"));
    });
    if (!folder.Held())
        platform::console::Err().WriteLine(
            "the folder's work files could not be locked: a conversion run in this folder at the same time "
            "would interfere");
    try {
        ConvertInFolder(converter, sourcePath, destination, shape);
    } catch (...) {
        // The failure met first is the one reported: nothing of the leaving replaces it.
        try {
            LeaveFolder(folder);
        } catch (...) {
        }
        throw;
    }
    LeaveFolder(folder);
}
