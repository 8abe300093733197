/*
 * Turns a chunk's text into saved document bytes on the calling thread's own state, or leaves the
 * exception in the chunk. The text is released either way, so what follows has only the bytes or
 * the failure.
 */
#include "converters/common/road/pipeline/map_stage.h"

#include <string>
#include <string_view>

#include "converters/common/documents/document_frame.h"
#include "converters/common/documents/work_file_document.h"

void MapStage::Map(Chunk& chunk) noexcept {
    if (!chunk.failure) {
        try {
            ParseAndMap(chunk);
        } catch (...) {
            chunk.failure = std::current_exception();
        }
    }
    std::string().swap(chunk.text);
}

// A failed parse passes as it is; the mapping's and the saving's failures go nested in a MappingFailure.
void MapStage::ParseAndMap(Chunk& chunk) {
    ThreadMapping& thread = mappings_.local();
    if (!thread.mapping || objects_ == Objects::PerChunk) thread.mapping = converter_.newMapping();
    // Declared before the document, so destroyed after it: the document ends while this scope
    // still stands.
    const quorix::text::RegistryScope scope(thread.registry);
    const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter_.newDocument();
    WorkTextDecoder decoder;
    decoder.Take(chunk.text);
    const std::u16string_view text = decoder.Keep(*document);
    if (!text.empty()) document->Parse(text);
    try {
        DocumentFrame frame = CreateDocumentFrame(converter_.document);
        thread.mapping->MapBodyGroup(&document->generator, frame.root);
        chunk.saved = SaveWorkDocumentToBytes(
            frame, ChunkRoom::ForSaved(chunk.text.size(), thread.textBefore, thread.savedBefore));
    } catch (...) {
        std::throw_with_nested(MappingFailure(std::string(thread.mapping->RecordLabel())));
    }
    // Reached only on success: a thread's first chunk passes 0 and 0, and after 1000 bytes of text
    // saved as 5000 the next passes 1000 and 5000.
    thread.textBefore = chunk.text.size();
    thread.savedBefore = chunk.saved.size();
}
