#pragma once
// The groups of the body made ready on a thread of their own: extracted, decoded and parsed, so that
// the next group can be parsed while the run maps the one before. A step that fails leaves its
// failure with the group, and the run meets it where it would have, doing the steps itself. A tree the
// run is done with gives its text back to the thread for the next extraction and ends on a thread of
// its own while that extraction and the next parse read on: a parse registers its nodes in a table of
// its own, which joins the run's once the tree before has left it (only one thread at a time may
// change a table).

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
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

    // A part is mapped as a part only when nothing failed and its text gives its bytes again.
    bool PartGood() const {
        return !extractionFailure && !decodingFailure && !parseFailure && !workFileFailure && encodesBack;
    }
};

class GroupPreparation {
  public:
    // All three outlive the preparation.
    GroupPreparation(const ConverterDescription& converter, GroupExtraction& extraction,
                     const HeaderAndTrailer& lines)
        : converter_(converter), extraction_(extraction), lines_(lines) {}
    GroupPreparation(const GroupPreparation&) = delete;
    GroupPreparation& operator=(const GroupPreparation&) = delete;
    // Waits for the thread; a group made ready and not taken ends.
    ~GroupPreparation() { Stop(); }

    // Makes the next group ready, the run having read `consumed` body lines before it: a whole group,
    // or a part of `units` units at most.
    void Start(int64_t consumed, GroupPart part = {}, int32_t units = 0);
    // The group Start made ready, once it is.
    std::unique_ptr<PreparedGroup> Take();
    // Ends the document's tree, after what was asked before; the document's text is not read again.
    // It only queues the work on the preparation's thread, and may be called from any thread while
    // the preparation runs (the threads that map a group's parts end their trees so).
    void End(std::unique_ptr<quorix::text::trel::CTextDocument> document);
    // Waits for everything asked; a group made ready and not taken ends. The caller's thread may then
    // parse and end trees itself.
    void Stop();
    // Stops, and puts the extraction back where it stood after `group`: a group made ready after it
    // is undone, so that the failing-unit search reads `group` again.
    void ReturnTo(const PreparedGroup& group);

  private:
    const ConverterDescription& converter_;
    GroupExtraction& extraction_;
    const HeaderAndTrailer& lines_;
    // The group made ready, or why none could be made; Take waits for either alone, not for the
    // trees asked to end after it.
    std::mutex lock_;
    std::condition_variable readied_;
    std::unique_ptr<PreparedGroup> ready_;
    std::exception_ptr failure_;
    BackgroundJob ending_;   // outlives the thread, which hands it the trees
    BackgroundJob writing_;  // and a part's text for the group work file
    BackgroundJob thread_;
};
