#pragma once
// The frame of every padron document the driver builds: the root element "padron" in the authority's
// namespace with its three namespace attributes.

#include "runtime/xml/xml_output.h"

struct DocumentFrame {
    quorix::XmlDocument document;
    platform::dom::Node* root = nullptr;
};

DocumentFrame CreateDocumentFrame();
