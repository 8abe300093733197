#pragma once
// The frame of every XML document a converter builds: the root element in the authority's namespace
// with its three namespace attributes, and the name of the body list that the groups fill.

#include <string>

#include "runtime/xml/xml_output.h"

struct DocumentNames {
    std::string root;               // e.g. "padron"; ASCII
    std::u16string namespaceUri;    // the authority's namespace
    std::u16string schemaLocation;  // the namespace URI, one blank and the schema's URL
    std::string bodyList;           // e.g. "ludsa", the element under the root that holds the units
};

struct DocumentFrame {
    quorix::XmlDocument document;
    platform::dom::Node* root = nullptr;
};

// A new DOM document holding the root element with "xmlns:xsi", "xsi:schemaLocation" and "xmlns:xsd",
// in this order. A document that cannot be created raises the COM error for an invalid pointer.
DocumentFrame CreateDocumentFrame(const DocumentNames& names);
