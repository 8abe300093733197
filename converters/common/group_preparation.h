#pragma once
// The groups of the body made ready on threads of their own: extracted and decoded on one, parsed on
// two others in turn, so that the next groups can be parsed while the run maps the ones before, and
// the next part of a large group extracted while the ones before are parsed; the run takes them in
// order. A step that fails leaves its failure with the group, and the run meets it where it would
// have, doing the steps itself. A tree the run is done with gives its text back to the extracting
// thread for the next extraction and ends on a thread of its own while that extraction and the next
// parse read on: a parse registers its nodes in a table of its own, which joins the run's once the
// tree before has left it (only one thread at a time may change a table).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "converters/common/background_job.h"
#include "converters/common/converter_description.h"
#include "converters/common/group_extraction.h"
#include "converters/common/work_file_document.h"
#include "runtime/text/text_document.h"

struct PreparedGroup {
    GroupPart part;  // what was asked: a whole group, or a part of one
    ExtractedGroup extracted;
    int64_t consumedBefore = 0;     // the run's count of body lines read, before the group
    int64_t consumed = 0;           // and after it
    GroupExtraction::Place before;  // where the extraction stood before the group
    GroupExtraction::Place place;   // and after it
    WorkTextDecoder decoder;
    std::unique_ptr<quorix::text::trel::CTextDocument> document;  // keeps the text
    std::u16string_view text;                                     // what the document parsed
    bool encodesBack = false;                                     // see WorkTextDecoder::Keep
    std::exception_ptr extractionFailure;  // the extraction, or making the document, failed
    std::exception_ptr decodingFailure;
    std::exception_ptr parseFailure;
    // A part's text is the group work file's while the part is read (a whole group's is written by the
    // run): writing it failed.
    std::exception_ptr workFileFailure;
    bool readsOn = false;  // the preparation reads the next part, or the next group, after it

    // A part is mapped as a part only when nothing failed and its text gives its bytes again.
    bool PartGood() const {
        return !extractionFailure && !decodingFailure && !parseFailure && !workFileFailure && encodesBack;
    }
};

// Another group follows one that ended there: the extraction met neither the trailer nor the body's
// end, copied some units and left body lines unread.
bool GroupFollows(bool reachedEnd, int64_t units, int64_t consumed, int64_t bodyLines);

// A group read in parts (a whole one included, when it fits in one part), or a part cut from one, of at
// most `largestText` units of text and read without failure, is followed by the group's next part, or
// by the first of the group that follows, of `partBytes`, read after it without being asked: a few
// parts and groups are made ready ahead of the one the run takes.
struct ReadOn {
    int64_t partBytes = 0;  // 0: every group and part is asked for
    size_t largestText = 0;
    int64_t bodyLines = 0;  // the body's, the header line first
};

class GroupPreparation {
  public:
    // All three outlive the preparation.
    GroupPreparation(const ConverterDescription& converter, GroupExtraction& extraction,
                     const HeaderAndTrailer& lines, ReadOn readOn = {})
        : converter_(converter), extraction_(extraction), lines_(lines), readOn_(readOn) {}
    GroupPreparation(const GroupPreparation&) = delete;
    GroupPreparation& operator=(const GroupPreparation&) = delete;
    // Waits for the threads; the groups made ready and not taken end.
    ~GroupPreparation() { Stop(); }

    // Makes the next group ready, the run having read `consumed` body lines before it: a whole group,
    // or a part of `units` units at most.
    void Start(int64_t consumed, GroupPart part = {}, int32_t units = 0);
    // The group made ready first and not yet taken, once it is.
    std::unique_ptr<PreparedGroup> Take();
    // Ends the document's tree, after what was asked before; the document's text is not read again.
    // It queues the work on the preparation's thread, once fewer than kTreesEnding trees wait to end,
    // and may be called from any thread while the preparation runs (the threads that map a group's
    // parts end their trees so).
    void End(std::unique_ptr<quorix::text::trel::CTextDocument> document);
    // Waits for everything asked or read on; the groups made ready and not taken end. The caller's
    // thread may then parse and end trees itself.
    void Stop();
    // Stops, and puts the extraction back where it stood after `group`: a group made ready after it
    // is undone, so that the failing-unit search reads `group` again.
    void ReturnTo(const PreparedGroup& group);

  private:
    struct Request {
        int64_t consumed = 0;
        GroupPart part;
        int32_t units = 0;
    };
    // A group made, or why none could be.
    struct Made {
        std::unique_ptr<PreparedGroup> group;
        std::exception_ptr failure;
        bool parsed = false;  // or not to be parsed: it may be taken
    };
    // At most this many parts read on and not yet taken: each holds its text and tree.
    static constexpr int kPartsAhead = 3;
    // At most this many trees wait to end: beyond, End waits, as the trees would take the room of the
    // parts read on.
    static constexpr int kTreesEnding = 2;
    struct EndingTree;

    void Extract(const Request& request);           // on the extracting thread
    void Parse(const std::shared_ptr<Made>& made);  // on a parsing thread

    const ConverterDescription& converter_;
    GroupExtraction& extraction_;
    const HeaderAndTrailer& lines_;
    const ReadOn readOn_;
    // The groups made, in order; Take waits for the first, not for the trees asked to end after it.
    std::mutex lock_;
    std::condition_variable readied_;
    std::deque<std::shared_ptr<Made>> ready_;  // in the order extracted, each taken once parsed
    std::unique_ptr<PreparedGroup> failed_;    // kept until the run stops: its tree may be partly made
    int ahead_ = 0;                            // groups extracted and not yet taken
    std::optional<Request> next_;              // a part to read on once fewer are ahead
    bool stopping_ = false;
    int endingTrees_ = 0;  // trees asked to end that have not
    std::condition_variable treeEnded_;
    BackgroundJob ending_;  // outlives the threads, which hand it the trees
    // Parses at once: one alone keeps the lanes waiting. Two trees parsed beside the parts read on and
    // mapped stay within the bound of memory.
    static constexpr int kParsers = 2;
    BackgroundJob parsing_[kParsers];
    int nextParser_ = 0;    // on the extracting thread
    BackgroundJob thread_;  // extracts; the trees' texts come back to it
};
