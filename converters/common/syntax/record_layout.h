#pragma once
// A record layout as one list: each field's node name and width (and, where the mapping reads it, its
// type), in column order. One list per record type feeds everything that knows the record: the
// syntax's store commands and fixed-width rows, the input member rows the mapping looks fields up by
// (a misspelt field name is a compile error), and the record lines that tests and generators build.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/values/schema_tables.h"

namespace quorix::layout {

enum class FieldType : uint8_t { kString, kInteger };

struct FieldRow {
    std::u16string_view name;
    int32_t width = 0;
    FieldType type = FieldType::kString;
};

struct RecordLayout {
    std::u16string_view name;  // the record node's name, e.g. "BIEN INMUEBLE"
    std::span<const FieldRow> fields;
    // The record type in columns 1-2 of the lines it reads, e.g. "15"; empty for a record the run makes
    // of a cut of another (a REPARTO share), which no line of the source is.
    std::string_view type = {};
};

// The position of `name` in the layout; not compiling when the layout has no such field, or has it
// twice (a second field of one name could never be looked up).
consteval int32_t FieldIndex(std::span<const FieldRow> fields, std::u16string_view name) {
    int32_t found = -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name != name) continue;
        if (found >= 0) throw "the record layout has two fields of this name";
        found = static_cast<int32_t>(i);
    }
    if (found < 0) throw "the record layout has no field of this name";
    return found;
}

// The 1-based column where the field at `index` starts.
constexpr int32_t StartColumn(std::span<const FieldRow> fields, int32_t index) {
    int32_t column = 1;
    for (int32_t i = 0; i < index; ++i) column += fields[static_cast<size_t>(i)].width;
    return column;
}

// The columns the fields cover together.
constexpr int32_t RecordWidth(std::span<const FieldRow> fields) {
    return StartColumn(fields, static_cast<int32_t>(fields.size())) - 1;
}

// The widest of the layouts: no field of theirs reads a column past it.
constexpr int32_t WidestRecord(std::span<const RecordLayout> layouts) {
    int32_t widest = 0;
    for (const RecordLayout& layout : layouts) widest = std::max(widest, RecordWidth(layout.fields));
    return widest;
}

// --- input member rows ---
// Type rows of an input structure, by index: the document, a group or record node, a text field, an
// integer field.
inline constexpr int32_t kInputDocumentType = 0;
inline constexpr int32_t kInputGroupType = 1;
inline constexpr int32_t kInputStringType = 2;
inline constexpr int32_t kInputIntegerType = 3;

constexpr size_t FieldCount(std::initializer_list<RecordLayout> layouts) {
    size_t count = 0;
    for (const RecordLayout& layout : layouts) count += layout.fields.size();
    return count;
}

// The input member rows: the group nodes (the first is the document's own), the record nodes, then
// every layout's fields in order.
template <size_t Groups, size_t Records, size_t Fields>
constexpr std::array<MemberInfo, Groups + Records + Fields> InputMembers(
    const SchemaBinder* binder, const std::array<std::u16string_view, Groups>& groups,
    const std::array<RecordLayout, Records>& layouts) {
    std::array<MemberInfo, Groups + Records + Fields> rows{};
    size_t at = 0;
    for (size_t i = 0; i < Groups; ++i)
        rows[at++] = {binder, u"", groups[i], i == 0 ? kInputDocumentType : kInputGroupType, kInputGroupType};
    for (const RecordLayout& layout : layouts)
        rows[at++] = {binder, u"", layout.name, kInputGroupType, kInputGroupType};
    for (const RecordLayout& layout : layouts) {
        for (const FieldRow& field : layout.fields) {
            rows[at++] = {binder, u"", field.name, kInputGroupType,
                          field.type == FieldType::kInteger ? kInputIntegerType : kInputStringType};
        }
    }
    return rows;
}

// The fields of one record type among the input member rows, looked up by name at compile time:
// `bi(u"cvp")` is the row of BIEN INMUEBLE's `cvp`.
struct RecordFields {
    std::span<const FieldRow> fields;
    const MemberInfo* firstRow;  // the row of the layout's first field

    consteval const MemberInfo& operator()(std::u16string_view name) const {
        return firstRow[FieldIndex(fields, name)];
    }
};

// --- record lines ---
// A record line of `length` blanks with the named fields' values written in their columns (cut to
// the field's width); an unknown field name throws std::invalid_argument.
std::u16string RecordText(const RecordLayout& layout,
                          std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> values,
                          size_t length = 1000);
std::string RecordBytes(const RecordLayout& layout,
                        std::initializer_list<std::pair<std::u16string_view, std::string_view>> values,
                        size_t length = 1000);

}  // namespace quorix::layout
