#pragma once
// Test support for the DUVARU mapping: record lines built from the layouts, work-file texts as the
// driver writes them (header and trailer around the tagged lines), parsed with the DUVARU4 syntax and
// mapped under a root `duvaru` element like the driver's document frame, and the produced elements as
// compact XML text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/duvaru/duvaru4_document.h"
#include "converters/duvaru/duvaru4_layouts.h"
#include "converters/duvaru/mapping/duvaru_mapping.h"
#include "converters/duvaru/settings.h"
#include "runtime/xml/xml_output.h"

namespace duvaru::testing {

using quorix::mapping::testing::Blanks;
using quorix::mapping::testing::Join;
using quorix::mapping::testing::Narrow;

using Values = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

// A record line of 1000 blanks with its type in `tr` and the named fields written in their columns.
inline std::u16string Record(const quorix::layout::RecordLayout& layout, std::u16string_view type,
                             Values values = {}) {
    std::u16string line = quorix::layout::RecordText(layout, values);
    line.replace(0, type.size(), type);
    return line;
}
inline std::u16string Cabecera(Values values = {}) {
    return Record(DUVARU4::kCabecera, u"01", values);
}
inline std::u16string Cola(Values values = {}) {
    return Record(DUVARU4::kCola, u"90", values);
}
inline std::u16string Expediente(Values values = {}) {
    return Record(DUVARU4::kExpediente, u"41", values);
}
inline std::u16string Property(Values values = {}) {
    return Record(DUVARU4::kBienInmueble, u"15", values);
}
inline std::u16string Final(Values values = {}) {
    return Record(DUVARU4::kSituacionFinal, u"46", values);
}
inline std::u16string Community(Values values = {}) {
    return Record(DUVARU4::kComunidades, u"47", values);
}
inline std::u16string Representative(Values values = {}) {
    return Record(DUVARU4::kRepresentante, u"48", values);
}
inline std::u16string Initial(Values values = {}) {
    return Record(DUVARU4::kSituacionesIniciales, u"49", values);
}

// A group work file: a header line, the tagged lines (markers already in front), a trailer line.
inline std::u16string GroupFile(const std::vector<std::u16string>& tagged) {
    return quorix::mapping::testing::GroupFile(Cabecera(), tagged, Cola());
}

// The root the driver gives every document: `duvaru` in the authority's namespace, with the
// schema-instance and schema namespaces and the schema location.
struct Frame {
    quorix::XmlDocument document = quorix::CreateXmlDocument();
    platform::dom::Node* root = nullptr;
    Frame() {
        root =
            document->CreateNode(platform::dom::NodeType::Element, u"duvaru", duvaru_settings::kNamespaceUri);
        document->AppendChild(root);
        std::u16string location(duvaru_settings::kNamespaceUri);
        location += u" ";
        location += duvaru_settings::kNamespaceUri;
        location += u"ws/esquemas/duvaru.xsd";
        root->SetAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
        root->SetAttribute(u"xsi:schemaLocation", location);
        root->SetAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
    }
};

// Parses `text` as one work file and runs `map` under a new root; the produced elements as text.
template <class Map>
std::u16string MapToText(const std::u16string& text, MappingObject& mo, Map map) {
    DUVARU4::DUVARU4Document document;
    document.Parse(text);
    Frame frame;
    map(&document.generator, mo, frame.root);
    std::u16string out;
    quorix::mapping::testing::Render(frame.root, out);
    return out;
}

}  // namespace duvaru::testing
