#pragma once
// A converter's input schema: the rows that name the nodes of its syntax tree (the group nodes, the
// record nodes, every field of every layout) and the few types they have, bound together by `binder`.
// A converter names it once, e.g. `using Schema = InputSchema<kDocumentType, kGroups, kRecords>;`.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "converters/common/syntax/record_layout.h"
#include "runtime/values/schema_tables.h"

namespace quorix::layout {

// The types a converter's fields have: text and integers (text keeps its blanks, integers collapse
// theirs), or text alone with no whiteSpace mode.
enum class InputFieldTypes { kTextAndInteger, kTextOnly };

template <size_t N>
constexpr size_t FieldCount(const std::array<RecordLayout, N>& layouts) {
    size_t count = 0;
    for (const RecordLayout& layout : layouts) count += layout.fields.size();
    return count;
}

template <const std::u16string_view& documentType, const auto& groups, const auto& records,
          InputFieldTypes fieldTypes = InputFieldTypes::kTextAndInteger>
struct InputSchema {
    static constexpr size_t kNodeRows = groups.size() + records.size();
    static constexpr size_t kMemberRows = kNodeRows + FieldCount(records);
    // Types by index: the document, a group or record node, the text of a field, an integer field.
    static constexpr size_t kTypeRows = fieldTypes == InputFieldTypes::kTextAndInteger ? 4 : 3;

    static const std::array<NamespaceInfo, 2> namespaces;
    static const std::array<TypeInfo, kTypeRows + 1> types;
    static const std::array<MemberInfo, kMemberRows> members;
    static constexpr FacetInfo facets[] = {{}};
    static const SchemaBinder binder;

    // The group and record rows, which name the nodes of the syntax tree.
    static constexpr std::span<const MemberInfo> NodeNames() { return {members.data(), kNodeRows}; }

    // Where the field rows of the layout at `record` in `records` start among the member rows.
    static constexpr size_t FirstFieldRow(size_t record) {
        size_t at = kNodeRows;
        for (size_t i = 0; i < record; ++i) at += records[i].fields.size();
        return at;
    }

    // The field rows of the layout at `record` in `records`: how tables name its fields.
    static constexpr RecordFields FieldsOf(size_t record) {
        return {records[record].fields, &members[FirstFieldRow(record)]};
    }

  private:
    static constexpr std::array<TypeInfo, kTypeRows + 1> Types() {
        if constexpr (fieldTypes == InputFieldTypes::kTextAndInteger) {
            return {{
                {&binder, 0, documentType, kNoIndex, 0, 1},
                {&binder, 0, u"", kNoIndex, 0, 0},
                {&binder, 0, u"string", kNoIndex, 0, 0, kNoIndex, kWhitespacePreserve},
                {&binder, 0, u"integer", kNoIndex, 0, 0, kNoIndex, kWhitespaceCollapse},
                {},
            }};
        } else {
            return {{
                {&binder, 0, documentType, kNoIndex, 0, 1},
                {&binder, 0, u"", kNoIndex, 0, 0},
                {&binder, 0, u"string", kNoIndex, 0, 0},
                {},
            }};
        }
    }
};

template <const std::u16string_view& documentType, const auto& groups, const auto& records,
          InputFieldTypes fieldTypes>
constinit const std::array<NamespaceInfo, 2>
    InputSchema<documentType, groups, records, fieldTypes>::namespaces = {
        {{&binder, u"", u"", 0, static_cast<int32_t>(kTypeRows)}, {}}};

template <const std::u16string_view& documentType, const auto& groups, const auto& records,
          InputFieldTypes fieldTypes>
constinit const std::array<TypeInfo, InputSchema<documentType, groups, records, fieldTypes>::kTypeRows + 1>
    InputSchema<documentType, groups, records, fieldTypes>::types = Types();

template <const std::u16string_view& documentType, const auto& groups, const auto& records,
          InputFieldTypes fieldTypes>
constinit const std::array<MemberInfo, InputSchema<documentType, groups, records, fieldTypes>::kMemberRows>
    InputSchema<documentType, groups, records, fieldTypes>::members =
        InputMembers<groups.size(), records.size(), FieldCount(records)>(&binder, groups, records);

template <const std::u16string_view& documentType, const auto& groups, const auto& records,
          InputFieldTypes fieldTypes>
constinit const SchemaBinder InputSchema<documentType, groups, records, fieldTypes>::binder{
    namespaces.data(), types.data(), members.data(), facets};

}  // namespace quorix::layout
