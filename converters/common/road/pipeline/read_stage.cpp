#include "converters/common/road/pipeline/read_stage.h"

#include <new>
#include <string_view>
#include <utility>

#include "converters/common/files/work_files.h"
#include "converters/common/road/destination/road_writes.h"

ChunkRef ReadStage::NewChunk() {
    auto chunk = std::make_shared<Chunk>();
    if (!group_) group_ = std::make_shared<GroupTicket>();
    return chunk;
}

ChunkRef ReadStage::Next() noexcept {
    if (!group_ && !more_) return nullptr;
    const bool first = !group_;
    ChunkRef chunk;
    try {
        chunk = NewChunk();
    } catch (...) {
        return Failed(nullptr, first);
    }
    chunk->first = first;
    if (first) group_->before = extraction_.Where();
    chunk->group = group_;
    try {
        Extract(*chunk);
    } catch (...) {
        return Failed(std::move(chunk), first);
    }
    if (chunk->last) {
        ++groupsRead_;
        more_ = reading_.groups == 0 ? group_->followed : groupsRead_ < reading_.groups;
        group_.reset();
    }
    return chunk;
}

void ReadStage::Extract(Chunk& chunk) {
    if (chunk.first && !reading_.copy.empty()) CopyGroup();
    chunk.text.reserve(ChunkRoom::ForText(reading_.chunkBytes, textBefore_));
    const ExtractedGroup extracted =
        extraction_.ExtractGroup(chunk.text, lines_, reading_.groupSize - static_cast<int32_t>(group_->units),
                                 GroupPart{reading_.chunkBytes, !chunk.first});
    textBefore_ = chunk.text.size();
    group_->units += extracted.units;
    chunk.last = !extracted.cut;
    if (chunk.last) group_->followed = GroupFollows(extracted.reachedEnd, group_->units);
}

// Streamed as one thread extracts it, in bounded memory whatever its units' sizes, then read again from
// its start.
void ReadStage::CopyGroup() {
    const std::string& path = reading_.copy;
    const GroupExtraction::Place before = extraction_.Where();
    LineWriter copy;
    if (!copy.Open(path, LineWriter::Mode::Replace)) ThrowWorkFileWriteError(path);
    ExtractedGroup group;
    try {
        group = extraction_.WriteGroup(copy, lines_, reading_.groupSize);
    } catch (...) {
        // What the failure leaves holds the group as far as it was copied; the failure met first is
        // the one reported.
        copy.Close();
        throw;
    }
    if (!copy.Close()) ThrowWorkFileWriteError(path);
    if (reading_.progress != nullptr) PrintProgress(*reading_.progress, group.units);
    extraction_.ReturnTo(before);
}

// The group ends here: the take stage meets the failure where one thread meets it. Without room for a
// chunk, the spare one carries it, in the group being read or, for a group's first, a spare ticket.
ChunkRef ReadStage::Failed(ChunkRef chunk, bool first) noexcept {
    if (!chunk) {
        chunk = std::move(spare_);
        chunk->first = first;
        if (!group_) {
            group_ = std::move(spareGroup_);
            group_->before = extraction_.Where();
        }
        chunk->group = group_;
    }
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // Room for a unit that is held whole, not the reading's failure: the take stage ends the run with
        // it, as it would a parse's.
        chunk->failure = std::current_exception();
    } catch (...) {
        try {
            std::throw_with_nested(ReadFailure{});
        } catch (...) {
            // Without room for the ReadFailure itself, the want of memory is carried as it is.
            chunk->failure = std::current_exception();
        }
    }
    chunk->last = true;
    group_.reset();
    more_ = false;
    return chunk;
}
