#include "converters/common/group_preparation.h"

#include <utility>

#include "converters/common/line_writer.h"
#include "converters/common/work_files.h"
#include "runtime/text/node_registry.h"

namespace {

// Extracts and decodes the group; a part's text is written to the group work file. False when it is
// not to be parsed: a step failed, or a part's text does not give its bytes again (the run reads the
// group whole). A continuing part's bytes go to the file as they are extracted: the text they give
// encodes back to them, and is not encoded again. A first part is written once it is known to be one.
bool Read(PreparedGroup& g, int32_t units, const ConverterDescription& converter, GroupExtraction& extraction,
          const HeaderAndTrailer& lines) {
    const std::string& partFileName = converter.files.groupInput;
    LineWriter partFile;
    const bool streamed = g.part.continuing;
    try {
        g.before = extraction.Where();
        const bool opened = streamed && partFile.Open(partFileName, LineWriter::Mode::Replace);
        g.extracted = extraction.ExtractGroup(
            [&](std::string_view piece) {
                g.decoder.Take(piece);
                if (opened) partFile.Write(piece);
            },
            lines, units, g.consumed, g.part);
        g.place = extraction.Where();
        g.document = converter.newDocument();
    } catch (...) {
        g.extractionFailure = std::current_exception();
        return false;
    }
    try {
        g.text = g.decoder.Keep(*g.document, g.encodesBack);
    } catch (...) {
        g.decodingFailure = std::current_exception();
        return false;
    }
    if (g.part.continuing || g.extracted.cut) {
        if (!g.encodesBack) return false;
        try {
            if (!streamed) {
                WriteWorkText(partFileName, g.text);
            } else if (!partFile.Close()) {
                ThrowWorkFileWriteError(partFileName);
            }
        } catch (...) {
            g.workFileFailure = std::current_exception();
            return false;
        }
    }
    return true;
}

}  // namespace

bool GroupFollows(bool reachedEnd, int64_t units, int64_t consumed, int64_t bodyLines) {
    return !reachedEnd && units > 0 && consumed < bodyLines;
}

void GroupPreparation::Start(int64_t consumed, GroupPart part, int32_t units) {
    if (!part.continuing) units = converter_.unit.groupSize;
    const Request request{consumed, part, units};
    thread_.Start([this, request] { Extract(request); });
}

void GroupPreparation::Extract(const Request& request) {
    // Shared: the parse is queued as a function that may be copied.
    auto made = std::make_shared<Made>();
    bool parse = false;
    try {
        made->group = std::make_unique<PreparedGroup>();
        PreparedGroup& group = *made->group;
        group.part = request.part;
        group.consumedBefore = request.consumed;
        group.consumed = request.consumed;
        parse = Read(group, request.units, converter_, extraction_, lines_);
    } catch (...) {
        made->failure = std::current_exception();  // not even the group could be made
    }
    {
        const std::lock_guard<std::mutex> hold(lock_);
        ++ahead_;
        PreparedGroup* group = made->group.get();
        std::optional<Request> next;
        // A group read whole at once is not read on from: the run maps it itself, one group after the
        // other. Nor is one decoded with a warning: the next one's would come early.
        if (parse && readOn_.partBytes > 0 && !stopping_ && group->part.bytes > 0 && group->encodesBack &&
            group->text.size() <= readOn_.largestText) {
            const auto units = static_cast<int32_t>(group->extracted.units);
            if (group->extracted.cut) {
                next = Request{group->consumed, GroupPart{readOn_.partBytes, true}, request.units - units};
            } else if (GroupFollows(group->extracted.reachedEnd,
                                    converter_.unit.groupSize - request.units + units, group->consumed,
                                    readOn_.bodyLines)) {
                next =
                    Request{group->consumed, GroupPart{readOn_.partBytes, false}, converter_.unit.groupSize};
            }
        }
        if (next) {
            group->readsOn = true;
            if (ahead_ < kPartsAhead) {
                thread_.Start([this, next = *next] { Extract(next); });
            } else {
                next_ = next;
            }
        }
        ready_.push_back(made);
    }
    // The parses take turns on their threads: a part is parsed while the one before still is.
    parsing_[nextParser_].Start([this, made, parse] {
        if (parse) Parse(made);
        {
            const std::lock_guard<std::mutex> hold(lock_);
            made->parsed = true;
        }
        readied_.notify_all();
    });
    nextParser_ = (nextParser_ + 1) % kParsers;
}

void GroupPreparation::Parse(const std::shared_ptr<Made>& made) {
    PreparedGroup& g = *made->group;
    // The nodes go to a table of their own while the trees before end and leave the run's table; they
    // join it on the thread that ends trees, after those asked before and before this tree's own end,
    // also after a failure, so that the tree releases them.
    auto registry = std::make_shared<quorix::text::TextNodeRegistry>();
    try {
        const quorix::text::RegistryScope scope(*registry);
        if (!g.text.empty()) g.document->Parse(g.text);
    } catch (...) {
        g.parseFailure = std::current_exception();
    }
    ending_.Start([registry] { quorix::text::NodeRegistry().Absorb(*registry); });
}

std::unique_ptr<PreparedGroup> GroupPreparation::Take() {
    std::unique_lock<std::mutex> hold(lock_);
    readied_.wait(hold, [this] { return !ready_.empty() && ready_.front()->parsed; });
    Made made = std::move(*ready_.front());
    ready_.pop_front();
    --ahead_;
    if (next_ && ahead_ < kPartsAhead) {
        thread_.Start([this, next = *next_] { Extract(next); });
        next_.reset();
    }
    if (made.failure) {
        failed_ = std::move(made.group);
        std::rethrow_exception(made.failure);
    }
    return std::move(made.group);
}

// A tree asked to end, counted until it has, wherever that happens: also when a failed job drops the
// work that held it.
struct GroupPreparation::EndingTree {
    EndingTree(GroupPreparation& preparation, std::unique_ptr<quorix::text::trel::CTextDocument> document)
        : preparation(preparation), document(std::move(document)) {}
    EndingTree(const EndingTree&) = delete;
    EndingTree& operator=(const EndingTree&) = delete;

    GroupPreparation& preparation;
    std::unique_ptr<quorix::text::trel::CTextDocument> document;
    ~EndingTree() {
        document.reset();
        {
            const std::lock_guard<std::mutex> hold(preparation.lock_);
            --preparation.endingTrees_;
        }
        preparation.treeEnded_.notify_all();
    }
};

void GroupPreparation::End(std::unique_ptr<quorix::text::trel::CTextDocument> document) {
    {
        std::unique_lock<std::mutex> hold(lock_);
        treeEnded_.wait(hold, [this] { return endingTrees_ < kTreesEnding; });
        ++endingTrees_;
    }
    // Held by a shared pointer: the work is a function that may be copied.
    auto ending = std::make_shared<EndingTree>(*this, std::move(document));
    thread_.Start([this, ending = std::move(ending)]() mutable {
        // The text goes back to this thread's next extraction, which fills it while the tree ends.
        ending->document->generator.GiveBackInputs();
        ending_.Start([ending = std::move(ending)]() mutable { ending.reset(); });
    });
}

void GroupPreparation::Stop() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        next_.reset();
    }
    // What the threads did is dropped: the run ends on a failure of its own. The extraction first, as
    // it hands the parses their work, and they the ending thread.
    const auto waitFor = [](BackgroundJob& job) {
        try {
            job.Wait();
        } catch (...) {
        }
    };
    waitFor(thread_);
    for (BackgroundJob& parsing : parsing_) waitFor(parsing);
    waitFor(ending_);
    const std::lock_guard<std::mutex> hold(lock_);
    ready_.clear();
    failed_.reset();
    ahead_ = 0;
    stopping_ = false;
}

void GroupPreparation::ReturnTo(const PreparedGroup& group) {
    Stop();
    extraction_.ReturnTo(group.place);
}
