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
    chunk->text.reserve(ChunkRoom::ForText(chunkBytes_, textBefore_));
    ExtractedGroup extracted;
    try {
        extracted =
            extraction_.ExtractGroup(chunk->text, lines_, groupSize_ - static_cast<int32_t>(group_->units),
                                     GroupPart{chunkBytes_, !chunk->first});
    } catch (...) {
        // Met again, and reported, by the group's lone conversion.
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
