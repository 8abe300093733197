#include "converters/common/road/pipeline/read_stage.h"

#include <utility>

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
    chunk->index = group_->chunks++;
    ExtractedGroup extracted;
    try {
        chunk->text.reserve(ChunkRoom::ForText(chunkBytes_, textBefore_));
        extracted =
            extraction_.ExtractGroup(chunk->text, lines_, groupSize_ - static_cast<int32_t>(group_->units),
                                     GroupPart{chunkBytes_, !chunk->first});
    } catch (...) {
        return Failed(std::move(chunk), first);
    }
    textBefore_ = chunk->text.size();
    group_->units += extracted.units;
    chunk->last = !extracted.cut;
    if (chunk->last) {
        group_->followed = GroupFollows(extracted.reachedEnd, group_->units);
        more_ = group_->followed && !oneGroup_;
        group_.reset();
    }
    return chunk;
}

// The group ends here: the join stage meets the failure where one thread meets it. Without room for a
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
        chunk->index = group_->chunks++;
    }
    chunk->Fail(FailedIn::Reading);
    chunk->last = true;
    group_.reset();
    more_ = false;
    return chunk;
}
