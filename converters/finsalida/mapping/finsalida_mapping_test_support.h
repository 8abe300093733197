#pragma once
// Test support for the FIN output mapping: record lines built by field name, work files tagged as the
// driver tags them, parsed as the driver parses them, mapped under a fresh document root, and the
// produced elements as compact XML text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/common/syntax/record_layout.h"
#include "converters/finsalida/finsalida4_document.h"
#include "converters/finsalida/finsalida4_layouts.h"
#include "converters/finsalida/mapping/finsalida_mapping.h"
#include "converters/finsalida/mapping/finsalida_work_files_for_tests.h"
#include "converters/finsalida/settings.h"
#include "runtime/xml/xml_output.h"

namespace finsalida::testing {

using quorix::mapping::testing::Blanks;
using quorix::mapping::testing::Join;
using quorix::mapping::testing::Narrow;

using Fields = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

// A record line of `length` blanks (1000 in the exchange files) with the named fields written in;
// the record type goes into "tr" unless the fields give it.
inline std::u16string Line(const quorix::layout::RecordLayout& layout, Fields fields, size_t length = 1000) {
    return quorix::layout::RecordText(layout, fields, length);
}

// The root element `finsalida` of a new document, in the authority's namespace.
struct Frame {
    quorix::XmlDocument document = quorix::CreateXmlDocument();
    platform::dom::Node* root = nullptr;
    Frame() {
        root = document->CreateNode(platform::dom::NodeType::Element, u"finsalida",
                                    finsalida_settings::kNamespaceUri);
        document->AppendChild(root);
    }
};

// Parses `text` as one work file and runs `map` under the root of a new document.
template <class Map>
std::u16string MapToText(const std::u16string& text, MappingObject& mo, Map map) {
    FINSALIDA4::FINSALIDA4Document document;
    document.Parse(text);
    Frame frame;
    map(&document.generator, mo, frame.root);
    std::u16string out;
    quorix::mapping::testing::Render(frame.root, out);
    return out;
}

// The body of one group document mapped from source records (header and trailer added), tagged and
// cut as the driver does.
inline std::u16string MapGroup(const std::vector<std::u16string>& records, MappingObject& mo) {
    std::vector<std::u16string> source{Line(FINSALIDA4::kCabecera, {{u"tr", u"01"}})};
    source.insert(source.end(), records.begin(), records.end());
    source.push_back(Line(FINSALIDA4::kCola, {{u"tr", u"90"}}));
    const std::vector<std::u16string> files = GroupFiles(TagLines(source), records.size() + 1);
    return MapToText(files.empty() ? Join({source.front(), source.back()}) : files.front(), mo, MapBodyGroup);
}

// The part of `text` from the first `open` to the end of the element it opens, or "" when none.
inline std::u16string Element(const std::u16string& text, std::u16string_view name, size_t from = 0) {
    const std::u16string open = u"<" + std::u16string(name) + u">";
    const size_t start = text.find(open, from);
    if (start == std::u16string::npos) {
        const size_t empty = text.find(u"<" + std::u16string(name) + u"/>", from);
        return empty == std::u16string::npos ? u"" : u"<" + std::u16string(name) + u"/>";
    }
    const std::u16string close = u"</" + std::u16string(name) + u">";
    // Elements of one name do not nest in these documents, except where a test says so.
    const size_t end = text.find(close, start);
    return end == std::u16string::npos ? u"" : text.substr(start, end + close.size() - start);
}

}  // namespace finsalida::testing
