#include "converters/common/road/pipeline/join_stage.h"

#include <fcntl.h>
#include <unistd.h>

#include "converters/common/files/work_files.h"
#include "converters/common/road/destination/road_writes.h"

bool JoinStage::Take(Chunk& chunk) {
    if (chunk.first) StartGroup();
    if (mode_ == Mode::Alone) return TakeAlone(chunk);
    if (mode_ == Mode::LeaveFiles) return TakeToLeave(chunk);
    if (chunk.failure) {
        stop_.group = chunk.group;
        return false;
    }
    try {
        Keep(chunk);
    } catch (...) {
        // Not carried: the destination is not touched yet, and the group read again alone meets the same
        // want where one thread meets it, and reports it.
        stop_.group = chunk.group;
        return false;
    }
    if (!chunk.last) return true;
    try {
        Join(chunk);
    } catch (...) {
        // Carried out of the pipeline, and reported there once the group's work files are left.
        stop_ = {.group = chunk.group, .joinFailure = std::current_exception()};
        return false;
    }
    return true;
}

// The failures of a group read alone come in the order one thread meets them, which parses the whole
// group before it maps it: a failure of the reading ends the group at once; a failed parse goes before
// a failed mapping in an earlier chunk. Either is met at the group's last chunk, with nothing of the
// group held.
bool JoinStage::TakeAlone(Chunk& chunk) {
    if (chunk.failure && chunk.failedIn == FailedIn::Reading) {
        DropGroup();
        stop_ = {.group = chunk.group, .failure = chunk.failure, .failedIn = chunk.failedIn};
        return false;
    }
    if (chunk.failure && chunk.failedIn == FailedIn::Parsing) {
        if (stop_.failedIn != FailedIn::Parsing)
            stop_ = {.failure = chunk.failure, .failedIn = chunk.failedIn};
    } else if (!stop_.failure) {
        if (chunk.failure) {
            stop_ = {.failure = chunk.failure, .failedIn = chunk.failedIn};
        } else {
            try {
                Keep(chunk);
            } catch (...) {
                stop_ = {.failure = std::current_exception(), .failedIn = FailedIn::Mapping};
            }
        }
    }
    if (stop_.failure) DropGroup();
    if (!chunk.last) return true;
    stop_.group = chunk.group;
    if (stop_.failure) return false;
    try {
        Join(chunk);
    } catch (...) {
        stop_.joinFailure = std::current_exception();
        return false;
    }
    stop_.group.reset();
    return true;
}

// Each chunk's document goes into the group's document as it comes: nothing of the group is held.
bool JoinStage::TakeToLeave(Chunk& chunk) {
    if (chunk.failure) {
        stop_ = {.group = chunk.group, .failure = chunk.failure, .failedIn = chunk.failedIn};
        return false;
    }
    try {
        if (chunk.first) {
            if (!saved_.Open(converter_.files.groupXml, LineWriter::Mode::Replace))
                ThrowWorkFileWriteError(converter_.files.groupXml);
            leftDocument_.emplace(saved_, converter_.document.bodyList);
        }
        leftDocument_->Add(chunk.saved, chunk.first, chunk.last);
        std::string().swap(chunk.saved);
        if (chunk.last && !saved_.Close()) ThrowWorkFileWriteError(converter_.files.groupXml);
    } catch (...) {
        stop_ = {.group = chunk.group, .failure = std::current_exception(), .failedIn = FailedIn::Mapping};
        return false;
    }
    return !chunk.last;
}

JoinStage::~JoinStage() {
    CloseSpill();
}

void JoinStage::Abandon() {
    CloseSpill();
    held_.clear();
    EmptyOrFail(converter_.files.groupXml);
}

void JoinStage::DropGroup() {
    CloseSpill();
    held_.clear();
    // As one thread leaves it: the group's document not written. A file that cannot be emptied is not
    // reported: the failure met first is.
    if (spilled_) EmptyWorkFile(converter_.files.groupXml);
    spilled_ = false;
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
    spillDescriptor_ = CreateWorkFile(path);
    if (spillDescriptor_ < 0) ThrowWorkFileWriteError(path);
    saved_.Borrow(spillDescriptor_);
    for (const std::string& saved : held_) saved_.Write(saved);
    held_.clear();
    spilled_ = true;
}

// The group's progress line and its join.
void JoinStage::Join(const Chunk& last) {
    const GroupTicket& group = *last.group;
    const bool whole = last.first;
    // A group read alone printed its line before its reading.
    if (mode_ == Mode::Join) PrintProgress(converter_.texts, group.units);
    AppendToDestination(destination_, [&](LineWriter& out) {
        if (whole) {
            join_.AppendSaved(last.saved, out);
        } else if (!spilled_) {
            for (const std::string& saved : held_) join_.AppendSaved(saved, out);
        } else if (!join_.AppendSavedGroups(spillDescriptor_, savedLengths_, out)) {
            ThrowWorkFileReadError(converter_.files.groupXml);
        }
    });
    if (!whole) {
        CloseSpill();
        held_.clear();
        EmptyOrFail(converter_.files.groupXml);
    }
    done_ = {.groups = done_.groups + 1, .units = done_.units + group.units, .followed = group.followed};
    joined_(group);
}

void JoinStage::CloseSpill() {
    saved_.Close();
    if (spillDescriptor_ >= 0) ::close(spillDescriptor_);
    spillDescriptor_ = -1;
}
