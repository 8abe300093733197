#include "converters/common/road/pipeline/join_stage.h"

#include <fcntl.h>
#include <unistd.h>

#include "converters/common/files/work_files.h"
#include "converters/common/road/destination/road_writes.h"

void JoinStage::Take(Chunk& chunk, const PipelineStop& stop) {
    try {
        if (chunk.failure) std::rethrow_exception(chunk.failure);
        Keep(chunk);
    } catch (const ReadFailure&) {
        DropGroup();
        throw;
    } catch (...) {
        // A want of memory ends the run here, as the stage met it: nothing is converted again, and nothing
        // is written after it (the group's work file stays as it stands).
        if (WantsMemory(std::current_exception())) {
            ResetGroup();
            RethrowStagesOwn(std::current_exception());
        }
        DropGroup();
        // Not carried on: the group converted alone meets its own failure where one thread meets it.
        stopped_ = chunk.group;
        stop();
        return;
    }
    if (chunk.last) Join(chunk);
}

void JoinStage::ResetGroup() {
    CloseSpill();
    held_.clear();
    heldBytes_ = 0;
    savedLengths_.clear();
    spilled_ = false;
}

// As one thread leaves it where a group fails: the group's document not written. A file that cannot be
// emptied is not reported: the failure met first is, and a group converted alone makes it anew.
void JoinStage::DropGroup() {
    if (spilled_) EmptyWorkFile(converter_.files.groupXml);
    ResetGroup();
}

// Keeps a chunk's saved document until its group's last chunk: in memory while the group's held bytes
// (counted by the room they take) stay within the limit, and from there on in the group's work file.
// A group of one chunk joins its bytes as they are.
void JoinStage::Keep(Chunk& chunk) {
    if (chunk.first && chunk.last) return;
    savedLengths_.push_back(chunk.saved.size());
    if (!spilled_ && heldBytes_ + chunk.saved.capacity() <= mostHeld_) {
        heldBytes_ += chunk.saved.capacity();
        held_.push_back(std::move(chunk.saved));
    } else {
        if (!spilled_) Spill();
        saved_.Write(chunk.saved);
    }
    std::string().swap(chunk.saved);
    if (spilled_ && !(chunk.last ? saved_.Close() : saved_.Good()))
        ThrowWorkFileWriteError(converter_.files.groupXml);
}

// The chunks held so far go to the group's work file, and the rest follow them there. The join reads
// them back through the descriptor that wrote them, not by the file's name.
void JoinStage::Spill() {
    const std::string& path = converter_.files.groupXml;
    spilled_ = true;
    spillDescriptor_ = CreateWorkFile(path);
    if (spillDescriptor_ < 0) ThrowWorkFileWriteError(path);
    saved_.Borrow(spillDescriptor_);
    for (const std::string& saved : held_) saved_.Write(saved);
    held_.clear();
}

// The group's progress line and its join.
void JoinStage::Join(const Chunk& last) {
    const GroupTicket& group = *last.group;
    const bool whole = last.first;
    stopped_ = last.group;
    PrintProgress(converter_.texts, group.units);
    AppendToDestination(destination_, [&](LineWriter& out) {
        if (whole) {
            join_.AppendSaved(last.saved, out);
        } else if (!spilled_) {
            for (const std::string& saved : held_) join_.AppendSaved(saved, out);
        } else if (!join_.AppendSavedGroups(spillDescriptor_, savedLengths_, out)) {
            ThrowWorkFileReadError(converter_.files.groupXml);
        }
    });
    if (spilled_) EmptyOrFail(converter_.files.groupXml);
    ResetGroup();
    stopped_.reset();
    done_ = {.groups = done_.groups + 1, .units = done_.units + group.units, .followed = group.followed};
    joined_(group);
}

JoinStage::~JoinStage() {
    if (spillDescriptor_ >= 0) ::close(spillDescriptor_);
}

void JoinStage::CloseSpill() {
    saved_.Close();
    if (spillDescriptor_ >= 0) ::close(spillDescriptor_);
    spillDescriptor_ = -1;
}
