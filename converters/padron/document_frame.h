#pragma once
// The frame of every padron document: the root element "padron" in the authority's namespace with its
// three namespace attributes.

#include "converters/common/documents/document_frame.h"

DocumentFrame CreateDocumentFrame();
