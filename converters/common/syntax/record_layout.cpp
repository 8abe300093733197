/*
 * Writes named values into a blank line at the columns their layout gives them. One template
 * serves both UTF-16 text and bytes: it looks up each field, then cuts and places its value.
 */
#include "converters/common/syntax/record_layout.h"

#include <stdexcept>

namespace quorix::layout {

namespace {

// The 0-based column and the width of a field, found at run time.
std::pair<size_t, size_t> Place(const RecordLayout& layout, std::u16string_view name) {
    // Summed widths give the column: after fields of 2 and 8, the third starts at 10.
    size_t column = 0;
    for (const FieldRow& field : layout.fields) {
        if (field.name == name) return {column, static_cast<size_t>(field.width)};
        column += static_cast<size_t>(field.width);
    }
    throw std::invalid_argument("the record layout has no field of this name");
}

template <class Text, class View>
Text Build(const RecordLayout& layout, std::initializer_list<std::pair<std::u16string_view, View>> values,
           size_t length) {
    Text line(length, ' ');
    for (const auto& [name, value] : values) {
        const auto [column, width] = Place(layout, name);
        const View cut = value.substr(0, width);
        // A field may start past the line's end, where replace would throw, so the line grows
        // first.
        if (line.size() < column + cut.size()) line.resize(column + cut.size(), ' ');
        line.replace(column, cut.size(), cut);
    }
    // Drops what went past `length`: with 5, "ABC" at column 4 leaves only "A".
    line.resize(length, ' ');
    return line;
}

}  // namespace

std::u16string RecordText(const RecordLayout& layout,
                          std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> values,
                          size_t length) {
    return Build<std::u16string>(layout, values, length);
}

std::string RecordBytes(const RecordLayout& layout,
                        std::initializer_list<std::pair<std::u16string_view, std::string_view>> values,
                        size_t length) {
    return Build<std::string>(layout, values, length);
}

}  // namespace quorix::layout
