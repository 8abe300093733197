#include "converters/common/road/pipeline/group_alone_stage.h"

#include <unistd.h>

#include <utility>

#include "converters/common/files/work_files.h"

namespace {

// Where a failure comes in one thread's order over a group: its whole reading, then its whole parse,
// then its mapping and its document.
constexpr int kReading = 0;
constexpr int kParsing = 1;
constexpr int kMapping = 2;

}  // namespace

GroupAloneStage::~GroupAloneStage() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void GroupAloneStage::Take(Chunk& chunk, const PipelineStop& stop) {
    group_ = chunk.group;
    try {
        if (chunk.failure) std::rethrow_exception(chunk.failure);
        if (!failure_) Add(chunk);
    } catch (const ReadFailure&) {
        Met(kReading);
    } catch (const MappingFailure&) {
        Met(kMapping);
    } catch (...) {
        // A chunk's own is its parse's; the stage's own, its document's.
        Met(chunk.failure ? kParsing : kMapping);
    }
    std::string().swap(chunk.saved);
    if (failure_ && WantsMemory(failure_)) stop();
}

void GroupAloneStage::Add(Chunk& chunk) {
    const std::string& path = converter_.files.groupXml;
    if (chunk.first) {
        descriptor_ = CreateWorkFile(path);
        if (descriptor_ < 0) ThrowWorkFileWriteError(path);
        document_.Borrow(descriptor_);
        chunks_.emplace(document_, converter_.document.bodyList);
    }
    chunks_->Add(chunk.saved, chunk.first, chunk.last);
    if (!(chunk.last ? document_.Close() : document_.Good())) ThrowWorkFileWriteError(path);
}

void GroupAloneStage::Met(int order) {
    if (failure_ && failureOrder_ <= order) return;
    failure_ = std::current_exception();
    failureOrder_ = order;
    if (descriptor_ < 0 || WantsMemory(failure_)) return;
    document_.Close();
    ::close(std::exchange(descriptor_, -1));
    try {
        EmptyWorkFile(converter_.files.groupXml);
    } catch (...) {
        // Not reported, as a file that cannot be emptied is not: the failure met first is.
    }
}
