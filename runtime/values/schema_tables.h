#pragma once
// Schema tables: constant descriptions of the output XML schema and of the input text structure.
// Each set is four row tables headed by a SchemaBinder; rows point back at their binder and refer to
// one another by index into their own tables (-1 for none, first/end pairs are half-open ranges).
// The mapping's steps hand MemberInfo rows (by reference) to the runtime, which reads from them the
// namespace URI and local name to create or find, and the data type whose formatter writes a value.
//
// Every row type is a literal type (an aggregate, or MemberInfo, whose constructor also hashes its
// name), so a converter defines its tables as constexpr or constinit arrays: no start-up work, no copies. A
// table may end with a value-initialised row ({}).

#include <cstdint>
#include <string_view>

#include "runtime/values/formatters.h"
#include "runtime/values/name_hash.h"

namespace quorix {

struct NamespaceInfo;
struct TypeInfo;
struct MemberInfo;
struct FacetInfo;
class FacetCheck;

// whiteSpace modes of a type row.
inline constexpr int32_t kWhitespaceNotGiven = 0;
inline constexpr int32_t kWhitespacePreserve = 1;
inline constexpr int32_t kWhitespaceReplace = 2;
inline constexpr int32_t kWhitespaceCollapse = 3;

inline constexpr int32_t kNoIndex = -1;

struct SchemaBinder {
    const NamespaceInfo* namespaces = nullptr;
    const TypeInfo* types = nullptr;  // the table that data-type indexes refer to
    const MemberInfo* members = nullptr;
    const FacetInfo* facets = nullptr;
};

struct NamespaceInfo {
    const SchemaBinder* binder = nullptr;
    std::u16string_view uri;     // empty for an input structure
    std::u16string_view prefix;  // empty for the target namespace
    int32_t firstType = 0;
    int32_t endType = 0;
};

struct TypeInfo {
    const SchemaBinder* binder = nullptr;
    int32_t namespaceIndex = 0;
    std::u16string_view localName;  // empty for an anonymous type
    int32_t baseType = kNoIndex;
    int32_t firstMember = 0;
    int32_t endMember = 0;
    int32_t firstFacet = kNoIndex;  // facets run from here to the next all-empty facet row
    int32_t whitespace = kWhitespaceNotGiven;
    // A variable holding the formatter of this type's values; null for complex and list types.
    const ValueFormatter* const* formatterCell = nullptr;
};

struct MemberInfo {
    constexpr MemberInfo() = default;
    constexpr MemberInfo(const SchemaBinder* binder, std::u16string_view uri, std::u16string_view localName,
                         int32_t containingType = 0, int32_t dataType = 0)
        : binder(binder),
          uri(uri),
          localName(localName),
          containingType(containingType),
          dataType(dataType),
          nameHash(NameHash(localName)) {}

    const SchemaBinder* binder = nullptr;  // leads to the types table
    std::u16string_view uri;               // empty for none
    std::u16string_view localName;         // empty for a content member (the element's own text)
    int32_t containingType = 0;
    int32_t dataType = 0;
    // NameHash(localName), made with the row: the text engine finds the row's nodes by it.
    uint32_t nameHash = NameHash({});
};

struct FacetInfo {
    const FacetCheck* check = nullptr;  // empty in every row of the converters' tables
    std::u16string_view name;           // "maxLength", "enumeration", ...; empty in an end row
    std::u16string_view value;          // as written in the schema
    int32_t number = 0;                 // a length facet's value, else 0
};

// A member without a name stands for the simple content of its containing type.
constexpr bool IsContentMember(const MemberInfo& member) {
    return member.uri.empty() && member.localName.empty();
}

// An all-empty row ends the facets of one type.
constexpr bool IsFacetEnd(const FacetInfo& facet) {
    return facet.check == nullptr && facet.name.empty() && facet.value.empty() && facet.number == 0;
}

// The row of the member's data type in its binder's types table.
constexpr const TypeInfo& DataTypeOf(const MemberInfo& member) {
    return member.binder->types[member.dataType];
}

// The formatter of values of the type: the one its cell holds, else the default XmlFormatter.
inline const XmlFormatter& FormatterOf(const TypeInfo& type) {
    if (type.formatterCell != nullptr && *type.formatterCell != nullptr)
        return AsXmlFormatter(**type.formatterCell);
    return kXmlFormatter;
}

// The formatter that writes a typed value through the member (SetNodeTextInt/Int64/DateTime).
inline const XmlFormatter& FormatterOf(const MemberInfo& member) {
    return FormatterOf(DataTypeOf(member));
}

}  // namespace quorix
