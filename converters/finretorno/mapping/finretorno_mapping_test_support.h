#pragma once
// Test support for the FIN return mapping: record lines built by field name from the layouts, work
// files joined as the driver writes them, parsed with the FINRETORNO4 syntax, mapped under the root of
// a new finretorno document, and the produced elements as compact XML text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/finretorno/finretorno4_document.h"
#include "converters/finretorno/finretorno4_layouts.h"
#include "converters/finretorno/mapping/finretorno_mapping.h"
#include "converters/finretorno/settings.h"
#include "platform/com/com_error.h"
#include "runtime/xml/xml_output.h"

namespace finretorno::testing {

using quorix::mapping::testing::Join;

using Values = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

// A record line of `length` blanks with the named fields written in; `tr` is the record's type.
inline std::u16string Rec(const quorix::layout::RecordLayout& layout, std::u16string_view tr, Values values,
                          size_t length = 1000) {
    std::u16string line = quorix::layout::RecordText(layout, values, length);
    line.replace(0, tr.size(), tr);
    return line;
}
inline std::u16string Cabecera(Values values = {}) {
    return Rec(FINRETORNO4::kCabecera, u"01", values);
}
inline std::u16string Cola(Values values = {}) {
    return Rec(FINRETORNO4::kCola, u"90", values, 86);
}
inline std::u16string Expediente(Values values = {}) {
    return u"@41#" + Rec(FINRETORNO4::kExpediente, u"41", values);
}
inline std::u16string Finca(Values values = {}) {
    return u"@11#" + Rec(FINRETORNO4::kFinca, u"11", values);
}

// A group work file: the header line, the tagged body lines, the trailer line.
inline std::u16string GroupFile(const std::vector<std::u16string>& body) {
    return quorix::mapping::testing::GroupFile(Cabecera(), body, Cola());
}

// A new finretorno document with its root element in the authority's namespace and the root's
// namespace attributes, as the driver makes every document it maps into.
struct Frame {
    quorix::XmlDocument document = quorix::CreateXmlDocument();
    platform::dom::Node* root = nullptr;
    Frame() {
        if (!document) throw platform::com::ComError(platform::com::E_POINTER);
        root = document->CreateNode(platform::dom::NodeType::Element, u"finretorno",
                                    finretorno_settings::kNamespaceUri);
        document->AppendChild(root);
        std::u16string schemaLocation(finretorno_settings::kNamespaceUri);
        schemaLocation.append(u" ")
            .append(finretorno_settings::kSchemaHost)
            .append(u"/ws/esquemas/finretorno.xsd");
        root->SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
        root->SetAttribute(u"xsi:schemaLocation", schemaLocation);
        root->SetAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
    }
};

inline std::u16string Render(const Frame& frame) {
    std::u16string out;
    quorix::mapping::testing::Render(frame.root, out);
    return out;
}

// Parses `text` as one work file and maps it; the produced elements as compact text.
inline std::u16string MapHeaderText(const std::u16string& text, MappingObject& mo) {
    FINRETORNO4::FINRETORNO4Document document;
    document.Parse(text);
    Frame frame;
    MapHeader(&document.generator, mo, frame.root);
    return Render(frame);
}
inline std::u16string MapGroupText(const std::u16string& text, MappingObject& mo) {
    FINRETORNO4::FINRETORNO4Document document;
    document.Parse(text);
    Frame frame;
    MapBodyGroup(&document.generator, mo, frame.root);
    return Render(frame);
}

inline std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

}  // namespace finretorno::testing
