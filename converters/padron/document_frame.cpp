/*
 * Builds the padron frame from the document description that PadronConverter() gives.
 */
#include "converters/padron/document_frame.h"

#include "converters/padron/padron_converter.h"

DocumentFrame CreateDocumentFrame() {
    return CreateDocumentFrame(PadronConverter().document);
}
