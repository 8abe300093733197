#include "converters/common/road/pipeline/map_stage.h"

#include <string>
#include <string_view>

#include "converters/common/documents/document_frame.h"
#include "converters/common/documents/work_file_document.h"

void MapStage::Map(Chunk& chunk) {
    if (!chunk.failure) {
        FailedIn stage = FailedIn::Parsing;
        try {
            MapOnThread(chunk, stage);
        } catch (...) {
            chunk.Fail(stage);
            if (stage == FailedIn::Mapping) chunk.group->MappingFailed(chunk.index);
        }
    }
    std::string().swap(chunk.text);
}

// `stage` follows the chunk from its parse to its mapping, for the failure it meets. After a failed
// mapping in an earlier chunk of its group a chunk is only parsed: a failed parse is met before the
// failed mapping, as one thread parses the whole group before it maps it, and the group is not joined.
void MapStage::MapOnThread(Chunk& chunk, FailedIn& stage) {
    ThreadMapping& thread = mappings_.local();
    if (!thread.mapping) thread.mapping = converter_.newMapping();
    const quorix::text::RegistryScope scope(thread.registry);
    const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter_.newDocument();
    WorkTextDecoder decoder;
    decoder.Take(chunk.text);
    const std::u16string_view text = decoder.Keep(*document);
    if (!text.empty()) document->Parse(text);
    if (chunk.group->MappingFailedBefore(chunk.index)) return;
    stage = FailedIn::Mapping;
    DocumentFrame frame = CreateDocumentFrame(converter_.document);
    thread.mapping->MapBodyGroup(&document->generator, frame.root);
    chunk.saved = SaveWorkDocumentToBytes(
        frame, ChunkRoom::ForSaved(chunk.text.size(), thread.textBefore, thread.savedBefore));
    thread.textBefore = chunk.text.size();
    thread.savedBefore = chunk.saved.size();
}
