/*
 * Reads one chunk per call: a group's chunks share one ticket, held here until its last chunk, and
 * null ends the sequence.
 */
#include "converters/common/road/read_stage.h"

ChunkRef ReadStage::Next() {
    if (!group_ && !more_) return nullptr;
    auto chunk = std::make_shared<Chunk>();
    chunk->first = !group_;
    if (chunk->first) {
        group_ = std::make_shared<GroupTicket>();
        group_->before = extraction_.Where();
    }
    chunk->group = group_;
    chunk->index = group_->chunks++;
    ExtractedGroup extracted;
    try {
        // Reserved inside the try, so that a failed allocation also travels in the chunk.
        chunk->text.reserve(ChunkRoom::ForText(chunkBytes_, textBefore_));
        // Units of the group's earlier chunks count against its size: with 100 a group and 60
        // read, 40 are passed.
        extracted =
            extraction_.ExtractGroup(chunk->text, lines_, groupSize_ - static_cast<int32_t>(group_->units),
                                     GroupPart{chunkBytes_, !chunk->first});
    } catch (...) {
        // The group ends here: the join stage meets the failure where one thread meets it.
        chunk->Fail(FailedIn::Reading);
        chunk->last = true;
        group_.reset();
        // With no group open either, the next call returns null.
        more_ = false;
        return chunk;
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
