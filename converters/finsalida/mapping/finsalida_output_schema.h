#pragma once
// The elements of the finsalida document that the mapping writes, as one list: local name and the kind
// of content whose type writes its text (dates, times, years and integers through their formatters,
// every other text unchanged; groups have none). Tables name them as `out(u"cv")`; a name written
// with two kinds of content is named with its kind, `out(u"ac", C::kGYear)`.

#include <array>

#include "converters/common/mapping/element_set.h"
#include "runtime/values/schema_tables.h"

namespace finsalida::out_schema {

using C = quorix::mapping::Content;

// clang-format off
inline constexpr std::array<quorix::mapping::ElementRow, 19> kElements = {{
    {u"cabecera", C::kGroup},
    {u"cd", C::kString},
    {u"ced", C::kString},
    {u"ceg", C::kGroup},
    {u"cubi", C::kInteger},
    {u"cufin", C::kInteger},
    {u"cutit", C::kInteger},
    {u"dfi", C::kString},
    {u"ffi", C::kDate},
    {u"ffp", C::kDate},
    {u"fip", C::kDate},
    {u"hfi", C::kTime},
    {u"ieg", C::kGroup},
    {u"ifi", C::kGroup},
    {u"iper", C::kGroup},
    {u"neg", C::kString},
    {u"nfi", C::kString},
    {u"teg", C::kString},
    {u"tfi", C::kString},
}};
// clang-format on

extern const quorix::SchemaBinder kBinder;
extern const std::array<quorix::MemberInfo, quorix::mapping::kContentRows + kElements.size()> kMembers;

}  // namespace finsalida::out_schema

namespace finsalida {

inline constexpr quorix::mapping::ElementSet out{out_schema::kElements, out_schema::kMembers.data()};

}  // namespace finsalida
