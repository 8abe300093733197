#include "converters/padron/document_frame.h"

#include <string>

#include "converters/padron/settings.h"
#include "platform/com/com_error.h"

DocumentFrame CreateDocumentFrame() {
    DocumentFrame frame;
    frame.document = quorix::CreateXmlDocument();
    if (!frame.document) throw platform::com::ComError(platform::com::E_POINTER);
    frame.root = frame.document->CreateNode(platform::dom::NodeType::Element, u"padron",
                                            padron_settings::kNamespaceUri);
    frame.document->AppendChild(frame.root);
    std::u16string schemaLocation(padron_settings::kNamespaceUri);
    schemaLocation += u" ";
    schemaLocation += padron_settings::kSchemaHost;
    schemaLocation += u"/ws/esquemas/padron.xsd";
    frame.root->SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    frame.root->SetAttribute(u"xsi:schemaLocation", schemaLocation);
    frame.root->SetAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
    return frame;
}
