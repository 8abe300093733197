#include "converters/common/group_preparation.h"

#include <utility>

#include "runtime/text/node_registry.h"

namespace {

void Prepare(PreparedGroup& g, int32_t units, const ConverterDescription& converter,
             GroupExtraction& extraction, const HeaderAndTrailer& lines, BackgroundJob& ending,
             BackgroundJob& writing) {
    try {
        g.before = extraction.Where();
        g.extracted = extraction.ExtractGroup([&](std::string_view piece) { g.decoder.Take(piece); }, lines,
                                              units, g.consumed, g.part);
        g.place = extraction.Where();
        g.document = converter.newDocument();
    } catch (...) {
        g.extractionFailure = std::current_exception();
        return;
    }
    try {
        g.text = g.decoder.Keep(*g.document, g.encodesBack);
    } catch (...) {
        g.decodingFailure = std::current_exception();
        return;
    }
    const bool written = g.part.continuing || g.extracted.cut;
    if (written) {
        if (!g.encodesBack) return;  // the run reads the group whole
        // Beside the parse, which reads the same text.
        writing.Start([&converter, text = g.text] { WriteWorkText(converter.files.groupInput, text); });
    }
    {
        // The nodes go to a table of their own while the tree before ends and leaves the run's table;
        // they join it once that is done, also after a failure, so that the tree releases them.
        quorix::text::TextNodeRegistry registry;
        try {
            const quorix::text::RegistryScope scope(registry);
            if (!g.text.empty()) g.document->Parse(g.text);
        } catch (...) {
            g.parseFailure = std::current_exception();
        }
        try {
            ending.Wait();
        } catch (...) {
            if (!g.parseFailure) g.parseFailure = std::current_exception();
        }
        quorix::text::NodeRegistry().Absorb(registry);
    }
    if (written) {
        try {
            writing.Wait();
        } catch (...) {
            g.workFileFailure = std::current_exception();
        }
    }
}

}  // namespace

void GroupPreparation::Start(int64_t consumed, GroupPart part, int32_t units) {
    if (!part.continuing) units = converter_.unit.groupSize;
    thread_.Start([this, consumed, part, units] {
        std::unique_ptr<PreparedGroup> group;
        std::exception_ptr failure;
        try {
            group = std::make_unique<PreparedGroup>();
            group->part = part;
            group->consumedBefore = consumed;
            group->consumed = consumed;
            Prepare(*group, units, converter_, extraction_, lines_, ending_, writing_);
        } catch (...) {
            failure = std::current_exception();  // not even the group could be made
        }
        {
            const std::lock_guard<std::mutex> hold(lock_);
            ready_ = std::move(group);
            failure_ = failure;
        }
        readied_.notify_all();
    });
}

std::unique_ptr<PreparedGroup> GroupPreparation::Take() {
    std::unique_lock<std::mutex> hold(lock_);
    readied_.wait(hold, [this] { return ready_ != nullptr || failure_ != nullptr; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::move(ready_);
}

void GroupPreparation::End(std::unique_ptr<quorix::text::trel::CTextDocument> document) {
    // The pointer is moved into a function that may be copied: it is held by a shared one.
    std::shared_ptr<quorix::text::trel::CTextDocument> shared(std::move(document));
    thread_.Start([this, shared = std::move(shared)]() mutable {
        // The text goes back to this thread's next extraction, which fills it while the tree ends.
        shared->generator.GiveBackInputs();
        ending_.Start([shared = std::move(shared)]() mutable { shared.reset(); });
    });
}

void GroupPreparation::Stop() {
    try {
        thread_.Wait();
    } catch (...) {
        // What the thread did is dropped: the run ends on a failure of its own.
    }
    try {
        ending_.Wait();
    } catch (...) {
    }
    const std::lock_guard<std::mutex> hold(lock_);
    ready_.reset();
    failure_ = nullptr;
}

void GroupPreparation::ReturnTo(const PreparedGroup& group) {
    Stop();
    extraction_.ReturnTo(group.place);
}
