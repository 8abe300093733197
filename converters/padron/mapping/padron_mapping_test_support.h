#pragma once
// Test support for the PADRON mapping: record lines built by column, parsed as the driver parses its
// work files, mapped under a fresh document frame, and the produced elements as compact XML text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/mapping/core/mapping_test_support.h"
#include "converters/padron/document_frame.h"
#include "converters/padron/mapping/padron_mapping.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron4_document.h"

namespace padron::testing {

using quorix::mapping::testing::Join;

// A value at its 1-based start column.
struct Placed {
    int32_t column;
    std::u16string_view text;
};

// A record line of `length` blanks (1000 in the exchange files) with the values written in.
inline std::u16string Line(std::u16string_view type, std::initializer_list<Placed> values,
                           size_t length = 1000) {
    std::u16string line(length, u' ');
    line.replace(0, type.size(), type);
    for (const Placed& v : values) line.replace(static_cast<size_t>(v.column - 1), v.text.size(), v.text);
    line.resize(length);
    return line;
}

// Parses `text` as one work file and runs `map` under the root of a new document.
template <class Map>
std::u16string MapToText(const std::u16string& text, MappingObject& mo, Map map) {
    PADRON4::PADRON4Document document;
    document.Parse(text);
    DocumentFrame frame = CreateDocumentFrame();
    map(&document.generator, mo, frame.root);
    std::u16string out;
    quorix::mapping::testing::Render(frame.root, out);
    return out;
}

inline std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

}  // namespace padron::testing
