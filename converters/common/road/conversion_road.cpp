// The road of a conversion, from the source to the destination.
//
// The source is checked, scanned and tagged, and the header is mapped and joined, on the run's thread.
// The body then runs through one pipeline of three stages on oneTBB's scheduler (pipeline_adapter.h):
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
// A failure of a stage travels with its chunk, as its exception; the join stage, meeting it in order,
// stops the pipeline before that group has touched the destination, and a join that fails stops it too.
// Every such group takes one road from there: it is converted again alone, where it meets its failure as
// one thread meets it (its progress line, the failing-unit search, the reports, the files left behind).
// Alone, the group's input is streamed into its work file, then the group is read again from where it
// starts through the same three stages on one thread, chunk by chunk, so that a failing group too holds
// no more than the pipeline holds; the failing-unit search then tries one unit at a time, with nothing of
// the group held. A group whose join failed goes as far as its join, for the files, and its join's
// failure is the one reported. After a group converted alone the body is read from its work file,
// written whole for it; a group that converts goes on through a new pipeline, and the body before the
// groups joined is released. With one thread the same code is the sequential road.

#include "converters/common/road/conversion_road.h"

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/scalable_allocator.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "converters/common/documents/work_file_document.h"
#include "converters/common/errors/mapping_guard.h"
#include "converters/common/errors/vevediz.h"
#include "converters/common/files/destination_file.h"
#include "converters/common/files/folder_lock.h"
#include "converters/common/files/work_files.h"
#include "converters/common/road/destination/destination_join.h"
#include "converters/common/road/destination/road_writes.h"
#include "converters/common/road/failure_reports.h"
#include "converters/common/road/pipeline/join_stage.h"
#include "converters/common/road/pipeline/map_stage.h"
#include "converters/common/road/pipeline/pipeline_adapter.h"
#include "converters/common/road/pipeline/read_stage.h"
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
    MappingRun& mapping;             // the run's own, which the failing-unit search reports from
    oneapi::tbb::task_arena& arena;  // the pipelines'
};

// A group is joined: the body before it is released (a group converted again starts from its start;
// nothing before it is read again).
void GroupJoined(Road& road, const GroupTicket& group) {
    road.release.ReleaseBefore(group.before.groupStart);
    Reached(road.shape, RoadStep::GroupJoined);
}

// What a pipeline did: what stopped it (no group once the groups are done), and the groups it joined.
struct GroupsRun {
    JoinStage::Stop stop;
    JoinStage::Done joined;
};

// The run goes on after the groups joined.
void Advance(RoadPosition& at, const JoinStage::Done& joined) {
    at.unitsBefore += joined.units;
    if (joined.groups > 0) at.more = joined.followed;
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

// The groups from where the extraction stands through one pipeline in `arena`, taken as `mode` says
// (a group read alone: that group only).
GroupsRun RunGroups(Road& road, bool more, JoinStage::Mode mode, oneapi::tbb::task_arena& arena) {
    const ConverterDescription& converter = road.converter;
    const bool oneGroup = mode != JoinStage::Mode::Join;
    ReadStage read(road.extraction, road.source.lines, converter.unit.groupSize, road.shape.chunkBytes, more,
                   oneGroup);
    MapStage map(converter);
    JoinStage join(mode, road.join, road.destination, converter, road.shape.heldGroupBytes,
                   [&road](const GroupTicket& group) { GroupJoined(road, group); });
    RunPipeline<Chunk>(arena, read, map, join);
    GroupsRun run{join.Stopped(), join.Joined()};
    if (mode == JoinStage::Mode::Join && run.stop.group && !run.stop.joinFailure) join.Abandon();
    return run;
}

// The groups from where `at` stands through one pipeline, until the body is done or a group stops it.
JoinStage::Stop ConvertGroupsInPipeline(Road& road, RoadPosition& at) {
    const GroupsRun run = RunGroups(road, at.more, JoinStage::Mode::Join, road.arena);
    Advance(at, run.joined);
    return run.stop;
}

// What the allocator keeps of the blocks that the pipeline's threads gave back, freed: the failing-unit
// search runs on the run's thread while those threads wait.
void GiveBackThreadsMemory() {
    scalable_allocation_command(TBBMALLOC_CLEAN_ALL_BUFFERS, nullptr);
}

// The next group alone, one step after the other as far as memory goes: its input streamed into its work
// file, then the group read again from where it starts, in chunks, through the same stages on one
// thread, so that it holds no more than the pipeline holds.
GroupsRun RunGroupAlone(Road& road, JoinStage::Mode mode, const std::function<void(int64_t units)>& read) {
    const ConverterDescription& converter = road.converter;
    const GroupExtraction::Place before = road.extraction.Where();
    {
        LineWriter input;
        if (!input.Open(converter.files.groupInput, LineWriter::Mode::Replace))
            ThrowWorkFileWriteError(converter.files.groupInput);
        const ExtractedGroup group =
            road.extraction.WriteGroup(input, road.source.lines, converter.unit.groupSize);
        if (!input.Close()) ThrowWorkFileWriteError(converter.files.groupInput);
        read(group.units);
    }
    road.extraction.ReturnTo(before);
    // An arena of its own, of one slot: the run's own thread, no worker.
    oneapi::tbb::task_arena oneThread(1);
    return RunGroups(road, true, mode, oneThread);
}

// A group whose join failed, read again alone as far as its join: the work files it leaves there, its
// input and its document whole, one document however many chunks it was mapped in (the body's work
// file is written whole as the run unwinds). They are for a look at the failure: one that cannot be
// written (a disk that is full for the destination is most likely full for them too) stays as far as
// it got.
void LeaveGroupWorkFiles(Road& road, const GroupExtraction::Place& before) noexcept {
    try {
        road.extraction.ReturnTo(before);
        RunGroupAlone(road, JoinStage::Mode::LeaveFiles, [](int64_t) {});
    } catch (...) {
        // Not reported: the join's failure, met first, is.
    }
}

// The next group alone: its input, its progress line, its parse, mapping and join; a failure met as one
// thread meets it, a failing record reported with the failing-unit search once nothing of the group is
// held.
void ConvertGroupAlone(Road& road, RoadPosition& at) {
    const ConverterDescription& converter = road.converter;
    const GroupExtraction::Place before = road.extraction.Where();
    const GroupsRun run = RunGroupAlone(road, JoinStage::Mode::Alone,
                                        [&](int64_t units) { PrintProgress(converter.texts, units); });
    Advance(at, run.joined);
    const JoinStage::Stop& stop = run.stop;
    if (stop.joinFailure) {
        LeaveGroupWorkFiles(road, before);
        std::rethrow_exception(stop.joinFailure);
    }
    if (stop.failure) {
        if (stop.failedIn != FailedIn::Mapping) std::rethrow_exception(stop.failure);
        GuardMappingCall([&] { std::rethrow_exception(stop.failure); },
                         [&] {
                             GiveBackThreadsMemory();
                             ReportGroupFailure(converter, road.extraction, road.source.lines,
                                                at.unitsBefore);
                         });
    }
    EmptyOrFail(converter.files.groupInput);
    EmptyOrFail(converter.files.groupXml);
}

// A group that stopped the pipeline, converted again alone from where it started, so that it meets its
// failure as one thread meets it. Before the destination was touched, the body work file is written
// whole first: the reports read units from it and a failure leaves it behind, and from here on every
// extraction reads it instead of tagging the source again (the body reader's test of Written()). A group
// whose join failed has printed its progress line and written to the destination already: it leaves its
// work files as its lone conversion leaves them at its join, and its join's failure is reported.
void ConvertFailedGroupAlone(Road& road, RoadPosition& at, const JoinStage::Stop& stop) {
    if (stop.joinFailure) {
        LeaveGroupWorkFiles(road, stop.group->before);
        std::rethrow_exception(stop.joinFailure);
    }
    road.extraction.ReturnTo(stop.group->before);
    if (!road.release.Write()) ThrowWorkFileWriteError(road.converter.files.body);
    ConvertGroupAlone(road, at);
}

// Writing the destination would destroy the source or a work file the run reads, or the folder's lock
// file; and the run empties its work files and removes the lock file, so that a source named like one,
// or leading to one, would be lost before it is read.
void RefuseDestinationAndSource(const WorkFileNames& files, const std::string& sourcePath,
                                const std::string& destination) {
    if (IsSameFile(destination, sourcePath) || NamesAWorkFile(files, destination) ||
        NamesTheConsole(destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    if (NamesAWorkFile(files, sourcePath))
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

}  // namespace

void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destination, const RoadShape& shape) {
    const WorkFileNames& files = converter.files;
    const FolderLock folder([] {
        platform::console::Err().WriteLine(
            "waiting for the conversion that is using this folder's work files");
    });
    if (!folder.Held())
        platform::console::Err().WriteLine(
            "the folder's work files could not be locked: a conversion run in this folder at the same time "
            "would interfere");
    RefuseDestinationAndSource(files, sourcePath, destination);
    ClaimWorkFileNames(files);
    // The pipeline's threads, within what the scheduler may use at all (on one core it starts no worker).
    ThreadAllowance allowance(PipelineThreadsWanted());

    const PreparedSource source = PrepareSource(converter, sourcePath);
    // A run that fails leaves the body whole in its work file.
    BodyRelease release(files.body, source.body.Get(), [&](const std::function<bool(std::string_view)>& take) {
        TagBodyAgain(converter, source, take);
    });
    Reached(shape, RoadStep::SourcePrepared);
    DestinationFile destinationFile(destination);
    const bool destinationEmptied = destinationFile.Open([&](dev_t device, ino_t inode) {
        return source.file->Reads(device, inode) || IsAWorkFile(files, device, inode);
    });

    // The header's document lives for the whole run, as the mapping object that mapped it.
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    const std::unique_ptr<quorix::text::trel::CTextDocument> headerDocument = converter.newDocument();
    const std::string savedHeader = MapHeader(converter, source, *mapping, *headerDocument);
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
    Road road{converter, source,   destinationFile,  shape, extraction, join,
              release,   *mapping, allowance.Arena()};
    RoadPosition at{.unitsBefore = 0, .more = source.bodyLines > 1};
    while (at.more) {
        if (const JoinStage::Stop stop = ConvertGroupsInPipeline(road, at); stop.group)
            ConvertFailedGroupAlone(road, at, stop);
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
    // The destination is complete: a work file left behind is said, and changes nothing of the run.
    for (const std::string& left : RemoveWorkFiles(files, false))
        platform::console::Err().WriteLine(left + ": the work file could not be removed");
}
