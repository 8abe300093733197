#include "converters/common/conversion_road.h"

#include "converters/common/background_job.h"
#include "converters/common/body_release.h"
#include "converters/common/destination_join.h"
#include "converters/common/failure_reports.h"
#include "converters/common/group_extraction.h"
#include "converters/common/group_preparation.h"
#include "converters/common/mapping_guard.h"
#include "converters/common/source_preparation.h"
#include "converters/common/vevediz.h"
#include "converters/common/work_file_document.h"
#include "converters/common/work_files.h"
#include "platform/console/console.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

void Empty(const std::string& path) {
    if (!EmptyWorkFile(path)) ThrowWorkFileWriteError(path);
}

// The destination, opened for one piece of the join and closed after it; any failure is code 2.
template <class Write>
void AppendToDestination(const std::string& destination, Write&& write) {
    LineWriter out;
    if (!out.Open(destination, LineWriter::Mode::Append)) throw VevedIz(VevedIz::kDestinationUnwritable);
    write(out);
    if (!out.Close()) throw VevedIz(VevedIz::kDestinationUnwritable);
}

// The largest group, in units of text, that is parsed while the one before is mapped. A parsed tree
// takes about six bytes a unit: two of this size, with the documents built and saved beside them,
// stay within the run's bound of memory; the largest groups are parsed after the one before, and
// their documents built once the one before has been saved and has ended.
constexpr size_t kLookAheadUnits = size_t{3} << 20;

// A group is read in parts of about this many bytes, each parsed while the parts before are mapped
// and ended once mapped and saved: a few parts' trees and texts stay within the bound of memory whatever
// a group's size, and a group's document is never whole. The parts' saved documents are joined in order
// once all are mapped. A group mapped in parts gives what it gives mapped whole: its document holds one
// element a unit under its body list, each mapped on its unit alone. A group of one part is read,
// mapped and saved whole.
constexpr int64_t kPartBytes = int64_t{384} << 10;
constexpr GroupPart kGroupRead{kPartBytes, false};
// Parts mapped at once: with the parts read on, as many as keep every stage of a part busy and their
// trees, documents and saved bytes within the bound of memory.
constexpr size_t kMappingLanes = 3;

void PrintProgress(const RunTexts& texts, int64_t units) {
    platform::console::Out().WriteLine("Transformados a xml:  " + DecimalText(units) + texts.progressUnits);
}

// A group read in parts, mapped.
struct PartedGroup {
    // The parts' documents in order as the save gives them (none for a part without units): a part's
    // document ends once mapped and saved, so that a group's is never whole.
    std::deque<std::string> saved;
    int64_t units = 0;
    int64_t consumed = 0;
    bool reachedEnd = false;
    bool more = false;         // a group follows
    bool nextStarted = false;  // and is being made ready
};

// A thread that maps parts and small groups, with a mapping object of its own: the body mapping keeps
// nothing from one call to the next, nor reads what the header's left in the run's object.
struct MappingLane {
    std::unique_ptr<MappingRun> mapping;
    std::unique_ptr<PreparedGroup> part;  // the part it maps
    bool busy = false;                    // under the lanes' lock
    BackgroundJob job;
};

// The lanes, each given the next part once it is free: parts take unlike times.
struct MappingLanes {
    std::vector<MappingLane> list;
    std::mutex lock;
    std::condition_variable freed;

    explicit MappingLanes(size_t count) : list(count) {}

    // A lane that maps nothing, taken until given back.
    MappingLane& Take() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            for (MappingLane& lane : list) {
                if (!lane.busy) {
                    lane.busy = true;
                    return lane;
                }
            }
            freed.wait(hold);
        }
    }
    void Give(MappingLane& lane) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            lane.busy = false;
        }
        freed.notify_all();
    }
};

// Waits for the lane's part; false when its mapping failed.
bool Settle(MappingLane& lane) {
    try {
        lane.job.Wait();
    } catch (...) {
        return false;
    }
    return true;
}

bool SettleAll(MappingLanes& lanes) {
    bool mapped = true;
    for (MappingLane& lane : lanes.list) mapped = Settle(lane) && mapped;
    return mapped;
}

// Maps the lane's part into a document of its own and saves it to bytes; with textBytes, keeps there
// the bytes of the text it was parsed from, for a work file written later. The tree ends as soon as
// it is mapped, so that the next parts' texts and trees take its room, also when a step fails; what
// failed is thrown once it has.
std::string MapOnLane(MappingLane& lane, const ConverterDescription& converter, GroupPreparation& preparation,
                      std::string* textBytes = nullptr) {
    std::exception_ptr failure;
    std::string saved;
    try {
        if (textBytes != nullptr) *textBytes = WorkTextBytes(lane.part->text);
        const DocumentFrame frame = CreateDocumentFrame(converter.document);
        lane.mapping->MapBodyGroup(&lane.part->document->generator, frame.root);
        // The save reads the document alone: the tree ends meanwhile.
        preparation.End(std::move(lane.part->document));
        saved = SaveWorkDocumentToBytes(frame);
    } catch (...) {
        failure = std::current_exception();
    }
    if (lane.part->document != nullptr) preparation.End(std::move(lane.part->document));
    lane.part.reset();
    if (failure) std::rethrow_exception(failure);
    return saved;
}

// Maps the group whose first part is `part`, each part on the first lane free while the next is made
// ready (a large part once it has ended), and ends every tree it mapped. False when a part failed or
// cannot be mapped as a part: the run reads the group again whole, and meets there what one group after
// the other meets. `part` is kept by the caller: a tree ends on the preparation's thread, or once it has
// stopped.
bool MapPartsOnLanes(std::unique_ptr<PreparedGroup>& part, const ConverterDescription& converter,
                     GroupPreparation& preparation, MappingLanes& lanes, int64_t bodyLines,
                     PartedGroup& parted) {
    const auto settleAll = [&] { return SettleAll(lanes); };
    for (;;) {
        if (!part->PartGood()) {
            settleAll();
            return false;
        }
        parted.units += part->extracted.units;
        const bool last = !part->extracted.cut;
        const bool ahead = part->text.size() <= kLookAheadUnits;
        const bool readsOn = part->readsOn;
        const int64_t consumed = part->consumed;
        if (last) {
            parted.consumed = consumed;
            parted.reachedEnd = part->extracted.reachedEnd;
            parted.more = GroupFollows(parted.reachedEnd, parted.units, consumed, bodyLines);
        }
        const auto startNext = [&] {
            if (!last) {
                if (!readsOn)
                    preparation.Start(consumed, GroupPart{kPartBytes, true},
                                      converter.unit.groupSize - static_cast<int32_t>(parted.units));
            } else if (parted.more) {
                if (!readsOn) preparation.Start(consumed, kGroupRead);
                parted.nextStarted = true;
            }
        };
        if (ahead) startNext();
        MappingLane& lane = lanes.Take();
        // The lane is given back once its part is mapped, or at once when it maps none.
        struct Given {
            MappingLanes& lanes;
            MappingLane* lane;
            ~Given() {
                if (lane != nullptr) lanes.Give(*lane);
            }
        } given{lanes, &lane};
        if (!Settle(lane)) {
            settleAll();
            return false;
        }
        if (part->extracted.units > 0) {
            std::string& saved = parted.saved.emplace_back();
            lane.part = std::move(part);
            lane.job.Start([&lanes, &lane, &preparation, &converter, &saved] {
                const Given mapped{lanes, &lane};
                saved = MapOnLane(lane, converter, preparation);
            });
            given.lane = nullptr;  // the job gives it back
        } else {
            preparation.End(std::move(part->document));
        }
        if (!ahead && !Settle(lane)) {
            settleAll();
            return false;
        }
        if (!ahead) startNext();
        if (last) return settleAll();
        part = preparation.Take();
    }
}

// No lane maps when it returns: what they fill may end. Whatever fails, a part that could not
// even be made included, the group read whole meets again.
bool MapInParts(std::unique_ptr<PreparedGroup>& part, const ConverterDescription& converter,
                GroupPreparation& preparation, MappingLanes& lanes, int64_t bodyLines, PartedGroup& parted) {
    try {
        return MapPartsOnLanes(part, converter, preparation, lanes, bodyLines, parted);
    } catch (...) {
        SettleAll(lanes);
        return false;
    }
}

// Groups of one part, each mapped and saved on the first lane free while the next are read and the
// ones before are joined: a group too small to be read in several parts keeps the lanes busy so.
class GroupsOnLanes {
  public:
    struct Group {
        int64_t units = 0;
        int64_t consumedBefore = 0;
        GroupExtraction::Place before;
        std::string input;  // the group work file's bytes
        std::string saved;  // the saved document
        bool done = false;  // under the lanes' lock
        std::exception_ptr failure;
    };

    explicit GroupsOnLanes(MappingLanes& lanes) : lanes_(lanes) {}

    // Mapped on a lane: a group read as a part would be and whole in one, with units, read without
    // failure and giving its bytes again.
    static bool MapsOnALane(const PreparedGroup& group) {
        return group.part.bytes > 0 && !group.part.continuing && !group.extracted.cut &&
               group.extracted.units > 0 && group.PartGood() && group.text.size() <= kLookAheadUnits;
    }

    // Queues the group on the first lane free, once one is; its tree ends once it is mapped.
    void Map(std::unique_ptr<PreparedGroup> prepared, const ConverterDescription& converter,
             GroupPreparation& preparation) {
        Group& group = groups_.emplace_back();
        group.units = prepared->extracted.units;
        group.consumedBefore = prepared->consumedBefore;
        group.before = prepared->before;
        MappingLane& lane = lanes_.Take();
        try {
            lane.part = std::move(prepared);
            lane.job.Start([this, &lane, &group, &converter, &preparation] {
                MapOn(lane, group, converter, preparation);
            });
        } catch (...) {
            groups_.pop_back();
            lanes_.Give(lane);
            throw;
        }
    }

    bool Empty() const { return groups_.empty(); }
    // The first group is to be joined: it is mapped, or more groups are mapped than lanes.
    bool FirstDue() {
        const std::lock_guard<std::mutex> hold(lanes_.lock);
        return !groups_.empty() && (groups_.front().done || groups_.size() > lanes_.list.size());
    }
    // The first group, once mapped; it stays first until dropped.
    Group& First() {
        std::unique_lock<std::mutex> hold(lanes_.lock);
        lanes_.freed.wait(hold, [this] { return groups_.front().done; });
        return groups_.front();
    }
    void DropFirst() { groups_.pop_front(); }
    // Waits until no lane maps a group, and drops them all.
    void Clear() {
        std::unique_lock<std::mutex> hold(lanes_.lock);
        for (const Group& group : groups_) lanes_.freed.wait(hold, [&group] { return group.done; });
        hold.unlock();
        groups_.clear();
    }

  private:
    // On the lane: whatever fails stays with the group, and the lane is given back.
    void MapOn(MappingLane& lane, Group& group, const ConverterDescription& converter,
               GroupPreparation& preparation) {
        std::exception_ptr failure;
        try {
            // The run writes the group work file once the groups before are joined, as one group
            // after the other does: the text the tree keeps ends with it.
            group.saved = MapOnLane(lane, converter, preparation, &group.input);
        } catch (...) {
            failure = std::current_exception();
        }
        lane.part.reset();  // also when its end could not be asked for
        // Told under the lock: once the run sees the group done, the lanes may end.
        const std::lock_guard<std::mutex> hold(lanes_.lock);
        group.failure = failure;
        group.done = true;
        lane.busy = false;
        lanes_.freed.notify_all();
    }

    MappingLanes& lanes_;
    std::deque<Group> groups_;  // in the run's order; a deque keeps their places for the lanes
};

}  // namespace

void RunConversion(const ConverterDescription& converter, const std::string& sourcePath,
                   const std::string& destinationPath, const RoadShape& shape) {
    (void)shape;
    const WorkFileNames& files = converter.files;
    const std::string& destination = destinationPath;
    // Writing the destination would destroy the source or a work file the run reads.
    if (IsSameFile(destination, sourcePath) || NamesAWorkFile(files, destination))
        throw VevedIz(VevedIz::kDestinationUnwritable);
    // The run empties its work files: a source named like one would be lost before it is read.
    if (NamesAWorkFile(files, sourcePath))
        throw WorkFileError(sourcePath + ": the source is one of the converter's work files");

    const PreparedSource source = PrepareSource(converter, sourcePath);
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

    // The units in groups, each parsed, mapped, saved and spliced on its own. The loop ends when an
    // extraction met the trailer or the end of the body, or copied nothing; consumed counts the body
    // lines the tagging wrote, the header line first.
    const std::unique_ptr<UnitLines> unitLines = converter.newUnitLines ? converter.newUnitLines() : nullptr;
    GroupExtraction extraction(files.body, converter.unit.marker, converter.unit.copyGroupStartFromMarker,
                               unitLines.get());
    int64_t unitsBefore = 0;
    int64_t consumed = 1;
    bool more = consumed < source.bodyLines;
    Empty(files.groupInput);
    // The body before the groups joined is given back as the run goes; a run that fails leaves it whole.
    BodyRelease release(files.body, [&](const std::function<bool(std::string_view)>& take) {
        TagBodyAgain(converter, source.tagged, take);
    });
    // Work beside the run's own thread, in the run's order: a group's work file (written from the text
    // the parse reads), then its save and join. The groups are extracted and parsed on threads of their
    // own, read on without being asked: a group that fits in one part is mapped and saved on the first
    // of the lanes free, several at once, and joined once the ones before are; a larger group's parts
    // are mapped so, three at a time, and joined once all are. A group or part whose mapping fails is
    // read again whole and mapped by the run itself, as is a group that failed before it could be
    // mapped, after the ones before it are joined: the run waits for the background before it prints a
    // group's progress line or reports its failure, and meets what failed where one group after the
    // other would have, so that what it reports and writes, and in which order, is what that order
    // gives. A group the run maps itself is mapped while the one before is saved (a large one once that
    // document has ended). The built document ends once saved, and the join reads the saved file back
    // in pieces.
    // What is being saved: a group's document, or its parts' saved bytes.
    struct GroupSave {
        DocumentFrame frame;
        std::deque<std::string> parts;
    } saving;
    std::future<void> documentBeforeEnded;  // the documents saved last have ended
    BackgroundJob background;
    // Small groups and a group's parts are mapped three at a time. The lanes outlive the
    // preparation: a part a lane still holds ends once the preparation has stopped.
    MappingLanes lanes(kMappingLanes);
    for (MappingLane& lane : lanes.list) lane.mapping = converter.newMapping();
    GroupPreparation preparation(converter, extraction, source.lines,
                                 ReadOn{kPartBytes, kLookAheadUnits, source.bodyLines});
    // The group's documents are saved and joined in order, while the next group is mapped.
    const auto saveAndJoin = [&](GroupSave group) {
        saving = std::move(group);
        // Told also when a save fails, or is dropped after another failure.
        auto ended = std::make_shared<std::promise<void>>();
        documentBeforeEnded = ended->get_future();
        background.Start([&, ended] {
            struct Tell {
                std::promise<void>& ended;
                bool told = false;
                void Now() {
                    if (!std::exchange(told, true)) ended.set_value();
                }
                ~Tell() { Now(); }
            } tell{*ended};
            const auto joinSaved = [&] {
                AppendToDestination(destination, [&](LineWriter& out) {
                    if (!join.AppendSavedGroup(files.groupXml, out)) ThrowWorkFileReadError(files.groupXml);
                });
            };
            if (saving.frame.document != nullptr) {
                SaveWorkDocument(saving.frame, files.groupXml);
                saving.frame = DocumentFrame();
                tell.Now();
                joinSaved();
            }
            while (!saving.parts.empty()) {
                SaveWorkBytes(files.groupXml, saving.parts.front());
                saving.parts.pop_front();
                if (saving.parts.empty()) tell.Now();
                joinSaved();
            }
            Empty(files.groupInput);
            Empty(files.groupXml);
        });
    };
    // A group mapped: the body is given back up to the start of the group before it (the place a group
    // keeps), its units counted, its documents saved and joined.
    const auto groupDone = [&](int64_t units, const GroupExtraction::Place& before, GroupSave group) {
        release.ReleaseBefore(before.groupStart);
        unitsBefore += units;
        saveAndJoin(std::move(group));
    };
    // A group whose mapping failed is read again whole and mapped by the run itself, where it meets the
    // failure as one group after the other does: the run stands before it, the preparation stopped,
    // then drops what it holds of the groups after it and reads it again.
    const auto standBefore = [&](const GroupExtraction::Place& before, int64_t consumedBefore) {
        preparation.Stop();
        extraction.ReturnTo(before);
        consumed = consumedBefore;
        more = true;
    };
    const auto readAgainWhole = [&](std::unique_ptr<PreparedGroup>& held) {
        held.reset();
        for (MappingLane& lane : lanes.list) lane.part.reset();
        preparation.Start(consumed);
    };
    // Small groups are mapped on the lanes, several at once, and joined in order.
    GroupsOnLanes onLanes(lanes);
    // The first group on the lanes, once mapped: what the background holds ends, then its progress
    // line comes and its join is queued, as one group after the other gives them. False when its
    // mapping failed: the lanes' groups are dropped and the run stands before the failed one, to read
    // it again whole and map it itself, where it meets the failure as one group after the other does.
    const auto joinFirstOnLane = [&]() -> bool {
        GroupsOnLanes::Group& first = onLanes.First();
        if (first.failure) {
            const GroupExtraction::Place before = first.before;
            const int64_t consumedBefore = first.consumedBefore;
            onLanes.Clear();
            standBefore(before, consumedBefore);
            return false;
        }
        background.Start(
            [&files, input = std::move(first.input)] { WriteWorkFile(files.groupInput, input); });
        background.Wait();
        PrintProgress(converter.texts, first.units);
        GroupSave group;
        group.parts.push_back(std::move(first.saved));
        groupDone(first.units, first.before, std::move(group));
        onLanes.DropFirst();
        return true;
    };
    const auto joinAllOnLanes = [&] {
        while (!onLanes.Empty())
            if (!joinFirstOnLane()) return false;
        return true;
    };
    if (more) preparation.Start(consumed, kGroupRead);
    while (more || !onLanes.Empty()) {
        bool queued = false;  // the group's work file is queued
        bool waited = false;  // and was waited for (what failed there is the run's failure)
        int64_t units = 0;
        // What the background holds ends, then the group's progress line comes, as the run's order has.
        const auto settle = [&] {
            waited = true;
            background.Wait();
            PrintProgress(converter.texts, units);
        };
        // It outlives the try: the work file may still be written from it when a failure is caught.
        std::unique_ptr<PreparedGroup> group;
        try {
            if (!more) {
                if (joinAllOnLanes()) break;
                readAgainWhole(group);
                continue;
            }
            // A group that could not be made is met after the groups before it are joined.
            std::exception_ptr notMade;
            try {
                group = preparation.Take();
            } catch (...) {
                notMade = std::current_exception();
            }
            if (!notMade && GroupsOnLanes::MapsOnALane(*group)) {
                consumed = group->consumed;
                more = GroupFollows(group->extracted.reachedEnd, group->extracted.units, consumed,
                                    source.bodyLines);
                if (more && !group->readsOn) preparation.Start(consumed, kGroupRead);
                onLanes.Map(std::move(group), converter, preparation);
                bool joined = true;
                while (joined && onLanes.FirstDue()) joined = joinFirstOnLane();
                if (!joined) readAgainWhole(group);
                continue;
            }
            // Any other group comes after the lanes' groups, mapped one after the other.
            if (!joinAllOnLanes()) {
                readAgainWhole(group);
                continue;
            }
            if (notMade) std::rethrow_exception(notMade);
            if (group->extracted.cut) {
                const GroupExtraction::Place before = group->before;
                const int64_t consumedBefore = group->consumedBefore;
                if (group->text.size() > kLookAheadUnits && documentBeforeEnded.valid())
                    documentBeforeEnded.wait();
                PartedGroup parted;
                if (MapInParts(group, converter, preparation, lanes, source.bodyLines, parted)) {
                    units = parted.units;
                    consumed = parted.consumed;
                    more = parted.more;
                    queued = true;
                    settle();
                    groupDone(units, before, GroupSave{DocumentFrame(), std::move(parted.saved)});
                    if (more && !parted.nextStarted) preparation.Start(consumed, kGroupRead);
                    continue;
                }
                parted.saved.clear();
                standBefore(before, consumedBefore);
                readAgainWhole(group);
                group = preparation.Take();
            }
            if (group->extractionFailure) std::rethrow_exception(group->extractionFailure);
            units = group->extracted.units;
            consumed = group->consumed;
            more =
                GroupFollows(group->extracted.reachedEnd, group->extracted.units, consumed, source.bodyLines);
            const bool failed = group->decodingFailure || group->parseFailure;
            // A group decoded with a warning is not looked ahead of: the next one's would come early.
            const bool ahead = more && !failed && group->encodesBack && group->text.size() <= kLookAheadUnits;
            if (ahead && !group->readsOn) preparation.Start(consumed, kGroupRead);
            queued = true;
            // The file is written from the text the document keeps, or from the bytes when they were kept.
            background.Start([&files, &prepared = *group] {
                if (prepared.encodesBack)
                    WriteWorkText(files.groupInput, prepared.text);
                else
                    WriteWorkFile(files.groupInput, prepared.decoder.Bytes());
            });
            if (group->decodingFailure) std::rethrow_exception(group->decodingFailure);
            if (group->parseFailure) std::rethrow_exception(group->parseFailure);
            // The group is mapped while the one before is saved: it writes nothing, and what the
            // background holds ends before the group's progress line and the report of its failure.
            // A large group's document is built once the one before has ended: two such documents
            // beside its tree would not stay within the run's bound of memory.
            if (group->text.size() > kLookAheadUnits && documentBeforeEnded.valid())
                documentBeforeEnded.wait();
            DocumentFrame frame = CreateDocumentFrame(converter.document);
            GuardMappingCall([&] { mapping->MapBodyGroup(&group->document->generator, frame.root); },
                             [&] {
                                 settle();
                                 preparation.ReturnTo(*group);
                                 ReportGroupFailure(converter, extraction, source.lines, unitsBefore);
                             });
            settle();
            preparation.End(std::move(group->document));  // its tree is not needed for the save
            groupDone(units, group->before, GroupSave{std::move(frame), {}});
            if (more && !ahead) preparation.Start(consumed, kGroupRead);
        } catch (...) {
            // The lanes' groups end first, then a group made ready ahead: its tree ends while no other
            // is parsed.
            onLanes.Clear();
            preparation.Stop();
            // What the background holds comes next; a failure of the parse comes after the progress line.
            if (queued && !waited) settle();
            background.Wait();
            throw;
        }
    }
    background.Wait();

    AppendToDestination(destination, [&](LineWriter& out) { join.WriteEnd(out); });
    platform::console::Out().WriteLine(converter.texts.lastGroup);
    release.EndOfRun();
    Empty(files.body);
    RemoveWorkFiles(files, false);
}
