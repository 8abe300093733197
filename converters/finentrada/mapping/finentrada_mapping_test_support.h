#pragma once
// Test support for the FIN input mapping: record lines built from the layouts, joined into work files as
// the driver writes them (CR LF), parsed with the FINENTRADA4 syntax, mapped under a fresh root, and the
// produced elements as compact XML text.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/common/road/description/mapping_object.h"
#include "converters/finentrada/finentrada4_document.h"
#include "converters/finentrada/finentrada4_layouts.h"
#include "converters/finentrada/mapping/finentrada_mapping.h"
#include "runtime/values/exception.h"

namespace finentrada::testing {

using quorix::mapping::testing::Join;
using quorix::mapping::testing::Narrow;

using Values = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

// A record line of the layout (1000 columns unless said) with its type in `tr` and the values written in.
inline std::u16string Record(const quorix::layout::RecordLayout& layout, std::u16string_view type,
                             Values values, size_t length = 1000) {
    std::u16string line = quorix::layout::RecordText(layout, values, length);
    line.replace(0, type.size(), type);
    return line;
}

inline std::u16string Header(Values values = {}) {
    return Record(FINENTRADA4::kCabecera, u"01", values);
}
inline std::u16string Trailer(Values values = {}) {
    return Record(FINENTRADA4::kCola, u"90", values, 86);
}

// A group work file: the header line, the tagged body lines, the trailer line.
inline std::u16string GroupFile(const std::vector<std::u16string>& body) {
    return quorix::mapping::testing::GroupFile(Header(), body, Trailer());
}

// Parses `text` as one work file and runs `map` under the root of a new document.
inline std::u16string MapToText(const std::u16string& text,
                                void (*map)(quorix::text::CTextNode*, MappingObject&, platform::dom::Node*)) {
    FINENTRADA4::FINENTRADA4Document document;
    document.Parse(text);
    MappingObject mo;
    quorix::mapping::testing::TestOutput output;
    map(&document.generator, mo, output.Root());
    EXPECT_EQ(mo.recordLabel, "");  // no table of this converter sets a label
    return output.Text();
}

inline std::u16string MapGroup(const std::vector<std::u16string>& body) {
    return MapToText(GroupFile(body), MapBodyGroup);
}

// The message of the runtime exception that mapping `text` with `map` raises; "none" when it maps.
inline std::u16string FailureOf(const std::u16string& text,
                                void (*map)(quorix::text::CTextNode*, MappingObject&, platform::dom::Node*)) {
    try {
        MapToText(text, map);
    } catch (const quorix::Exception& e) {
        return quorix::Exception::GetMessage(e).value;
    }
    return u"none";
}

// What mapping `text` left under the root and the message of the runtime exception it raised ("none" when
// it mapped): a failing step leaves the elements built before it, its own included.
struct Outcome {
    std::u16string message;
    std::u16string output;
};
inline Outcome MapOutcome(const std::u16string& text,
                          void (*map)(quorix::text::CTextNode*, MappingObject&, platform::dom::Node*)) {
    FINENTRADA4::FINENTRADA4Document document;
    document.Parse(text);
    MappingObject mo;
    quorix::mapping::testing::TestOutput output;
    Outcome outcome{u"none", {}};
    try {
        map(&document.generator, mo, output.Root());
    } catch (const quorix::Exception& e) {
        outcome.message = quorix::Exception::GetMessage(e).value;
    }
    outcome.output = output.Text();
    return outcome;
}

// The part of `xml` from the first `<name>` (or `<name/>`) to its end, "" when there is none.
inline std::u16string Element(const std::u16string& xml, std::u16string_view name, size_t from = 0) {
    const std::u16string open = u"<" + std::u16string(name) + u">";
    const std::u16string empty = u"<" + std::u16string(name) + u"/>";
    const size_t at = xml.find(open, from);
    const size_t emptyAt = xml.find(empty, from);
    if (emptyAt != std::u16string::npos && (at == std::u16string::npos || emptyAt < at)) return empty;
    if (at == std::u16string::npos) return u"";
    // The matching close tag: count nested elements of the same name.
    const std::u16string close = u"</" + std::u16string(name) + u">";
    size_t depth = 0;
    size_t pos = at;
    while (pos < xml.size()) {
        const size_t nextOpen = xml.find(open, pos + 1);
        const size_t nextClose = xml.find(close, pos + 1);
        if (nextClose == std::u16string::npos) return u"";
        if (nextOpen != std::u16string::npos && nextOpen < nextClose) {
            ++depth;
            pos = nextOpen;
            continue;
        }
        if (depth == 0) return xml.substr(at, nextClose + close.size() - at);
        --depth;
        pos = nextClose;
    }
    return u"";
}

}  // namespace finentrada::testing
