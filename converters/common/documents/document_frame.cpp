/*
 * Builds a DOM document with its root element attached and returns both in one frame; the body
 * list name is not used here.
 */
#include "converters/common/documents/document_frame.h"

#include "platform/com/com_error.h"

DocumentFrame CreateDocumentFrame(const DocumentNames& names) {
    DocumentFrame frame;
    frame.document = quorix::CreateXmlDocument();
    if (!frame.document) throw platform::com::ComError(platform::com::E_POINTER);
    // Widens byte by byte without decoding, so only ASCII names survive: a two-byte UTF-8 letter
    // would become two characters.
    const std::u16string root(names.root.begin(), names.root.end());
    frame.root = frame.document->CreateNode(platform::dom::NodeType::Element, root, names.namespaceUri);
    frame.document->AppendChild(frame.root);
    frame.root->SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    frame.root->SetAttribute(u"xsi:schemaLocation", names.schemaLocation);
    frame.root->SetAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
    return frame;
}
