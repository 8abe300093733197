#include "converters/common/road/join_stage.h"

#include <fcntl.h>
#include <unistd.h>

#include "converters/common/files/work_files.h"
#include "converters/common/road/road_writes.h"

bool JoinStage::Take(Chunk& chunk) {
    if (chunk.first) StartGroup();
    if (chunk.failed || !Keep(chunk)) {
        stop_.group = chunk.group;
        return false;
    }
    if (!chunk.last) return true;
    try {
        Join(chunk);
    } catch (...) {
        // Carried out of the pipeline, and reported there once the group's work files are left.
        stop_ = {chunk.group, std::current_exception()};
        return false;
    }
    return true;
}

JoinStage::~JoinStage() {
    CloseSpill();
}

void JoinStage::Abandon() {
    CloseSpill();
    held_.clear();
    EmptyOrFail(groupXml_);
}

void JoinStage::StartGroup() {
    CloseSpill();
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
bool JoinStage::Keep(Chunk& chunk) {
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
        // Met again, and reported, by the group's lone conversion (see above).
        return false;
    }
}

// The chunks held so far go to the group's work file, and the rest follow them there. The join reads
// them back through the descriptor that wrote them, not by the file's name.
bool JoinStage::Spill() {
    ReplaceWorkFile(groupXml_);
    spillDescriptor_ = ::open(groupXml_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (spillDescriptor_ < 0) return false;
    saved_.Borrow(spillDescriptor_);
    for (const std::string& saved : held_) saved_.Write(saved);
    held_.clear();
    spilled_ = true;
    return true;
}

// The group's progress line and its join.
void JoinStage::Join(const Chunk& last) {
    const GroupTicket& group = *last.group;
    const bool whole = last.first;
    PrintProgress(texts_, group.units);
    AppendToDestination(destination_, [&](LineWriter& out) {
        if (whole) {
            join_.AppendSaved(last.saved, out);
        } else if (!spilled_) {
            for (const std::string& saved : held_) join_.AppendSaved(saved, out);
        } else if (!join_.AppendSavedGroups(spillDescriptor_, savedLengths_, out)) {
            ThrowWorkFileReadError(groupXml_);
        }
    });
    if (!whole) {
        CloseSpill();
        held_.clear();
        EmptyOrFail(groupXml_);
    }
    joined_(group);
}

void JoinStage::CloseSpill() {
    saved_.Close();
    if (spillDescriptor_ >= 0) ::close(spillDescriptor_);
    spillDescriptor_ = -1;
}
