#pragma once
// The namespace and type rows of a converter's output schema, which every converter builds alike: the
// target namespace (empty prefix), "xsd" and "xml"; one type per content kind (element_set.h): the
// complex type of the group elements (one row stands for all: nothing reads them), the string text
// type, and the typed texts with the formatter of the XSD type they restrict (fecha is a date; the
// counts and codes derive from integer or int). Only the whiteSpace modes differ between schemas.

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "converters/common/mapping/core/element_set.h"
#include "runtime/values/formatters.h"
#include "runtime/values/schema_tables.h"

namespace quorix::mapping {

inline constexpr size_t kOutputNamespaceRows = 4;  // with the end row
inline constexpr size_t kOutputTypeRows = 8;       // with the end row

constexpr std::array<NamespaceInfo, kOutputNamespaceRows> OutputNamespaces(const SchemaBinder* binder,
                                                                           std::u16string_view uri) {
    return {{
        {binder, uri, u"", 0, 7},
        {binder, u"http://www.w3.org/2001/XMLSchema", u"xsd", 7, 7},
        {binder, u"http://www.w3.org/XML/1998/namespace", u"xml", 7, 7},
        {},
    }};
}

// The whiteSpace modes a schema gives its string type, its date and time types, and its year and
// integer types.
struct OutputWhitespace {
    int32_t text = kWhitespacePreserve;
    int32_t dateTime = kWhitespaceNotGiven;
    int32_t numbers = kWhitespaceCollapse;
};

constexpr std::array<TypeInfo, kOutputTypeRows> OutputTypes(const SchemaBinder* binder, OutputWhitespace ws) {
    return {{
        {binder, 0, u"", kNoIndex, 0, 0},
        {binder, 0, u"", kNoIndex, 0, 0, kNoIndex, ws.text, &kDefaultFormatterCell},
        {binder, 0, u"fecha", kNoIndex, 0, 0, kNoIndex, ws.dateTime, &kXmlDateFormatterCell},
        {binder, 0, u"time", kNoIndex, 0, 0, kNoIndex, ws.dateTime, &kXmlTimeFormatterCell},
        {binder, 0, u"gYear", kNoIndex, 0, 0, kNoIndex, ws.numbers, &kXmlGYearFormatterCell},
        {binder, 0, u"integer", kNoIndex, 0, 0, kNoIndex, ws.numbers, &kXmlIntegerFormatterCell},
        {binder, 0, u"int", kNoIndex, 0, 0, kNoIndex, ws.numbers, &kXmlIntegerFormatterCell},
        {},
    }};
}

// A converter's output schema: the rows above for its namespace `uri`, the member rows of its
// `elements`, bound together by `binder`. A converter names it once, e.g.
// `using Schema = OutputSchema<kNamespaceUri, kElements>;`.
template <const std::u16string_view& uri, const auto& elements,
          OutputWhitespace whitespace = OutputWhitespace{}>
struct OutputSchema {
    static const std::array<NamespaceInfo, kOutputNamespaceRows> namespaces;
    static const std::array<TypeInfo, kOutputTypeRows> types;
    static const std::array<MemberInfo,
                            kContentRows + std::tuple_size_v<std::remove_cvref_t<decltype(elements)>>>
        members;
    static constexpr FacetInfo facets[] = {{}};
    static const SchemaBinder binder;
};

template <const std::u16string_view& uri, const auto& elements, OutputWhitespace whitespace>
constinit const std::array<NamespaceInfo, kOutputNamespaceRows>
    OutputSchema<uri, elements, whitespace>::namespaces = OutputNamespaces(&binder, uri);

template <const std::u16string_view& uri, const auto& elements, OutputWhitespace whitespace>
constinit const std::array<TypeInfo, kOutputTypeRows> OutputSchema<uri, elements, whitespace>::types =
    OutputTypes(&binder, whitespace);

template <const std::u16string_view& uri, const auto& elements, OutputWhitespace whitespace>
constinit const std::array<MemberInfo,
                           kContentRows + std::tuple_size_v<std::remove_cvref_t<decltype(elements)>>>
    OutputSchema<uri, elements, whitespace>::members = OutputMembers(&binder, uri, elements);

template <const std::u16string_view& uri, const auto& elements, OutputWhitespace whitespace>
constinit const SchemaBinder OutputSchema<uri, elements, whitespace>::binder{namespaces.data(), types.data(),
                                                                             members.data(), facets};

}  // namespace quorix::mapping
