/*
 * Parses a chunk's text and maps it into a document of its own, leaving the saved bytes in the
 * chunk; whatever is thrown on the way is reduced to the chunk's failed flag.
 */
#include "converters/common/road/map_stage.h"

#include <string>
#include <string_view>

#include "converters/common/documents/document_frame.h"
#include "converters/common/documents/work_file_document.h"

void MapStage::Map(Chunk& chunk) {
    if (chunk.failed) return;
    try {
        MapOnThread(chunk, mappings_.local());
    } catch (...) {
        // Met again, and reported, by the group's lone conversion.
        chunk.failed = true;
    }
    // The swap gives the buffer back, which clear() need not do; a chunk that arrives failed
    // returns earlier and keeps its text.
    std::string().swap(chunk.text);
}

void MapStage::MapOnThread(Chunk& chunk, ThreadMapping& thread) const {
    if (!thread.mapping) thread.mapping = converter_.newMapping();
    const quorix::text::RegistryScope scope(thread.registry);
    const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter_.newDocument();
    WorkTextDecoder decoder;
    decoder.Take(chunk.text);
    const std::u16string_view text = decoder.Keep(*document);
    if (!text.empty()) document->Parse(text);
    DocumentFrame frame = CreateDocumentFrame(converter_.document);
    thread.mapping->MapBodyGroup(&document->generator, frame.root);
    chunk.saved = SaveWorkDocumentToBytes(
        frame, ChunkRoom::ForSaved(chunk.text.size(), thread.textBefore, thread.savedBefore));
    // Read by this thread's next chunk to size its room; a chunk that threw leaves the earlier
    // pair.
    thread.textBefore = chunk.text.size();
    thread.savedBefore = chunk.saved.size();
}
