/*
 * Builds the output schema's tables as constants that refer to each other: the binder points at
 * the namespace, type, member and facet arrays, while the rows of the first three are made with
 * the binder's address. `constinit` forces all of this to compile time, so no static
 * initialization order can expose a half-built table.
 */
#include "converters/duvaru/mapping/duvaru_output_schema.h"

#include "converters/common/mapping/core/output_schema_rows.h"
#include "converters/duvaru/settings.h"

namespace duvaru::out_schema {

namespace {
constexpr std::u16string_view kUri = duvaru_settings::kNamespaceUri;

// Declared ahead of their definitions because kBinder needs their addresses first.
extern const std::array<quorix::NamespaceInfo, quorix::mapping::kOutputNamespaceRows> kNamespaces;
extern const std::array<quorix::TypeInfo, quorix::mapping::kOutputTypeRows> kTypes;
extern const quorix::FacetInfo kFacets[];
}  // namespace

constinit const quorix::SchemaBinder kBinder{kNamespaces.data(), kTypes.data(), kMembers.data(), kFacets};

constinit const std::array<quorix::MemberInfo, quorix::mapping::kContentRows + kElements.size()> kMembers =
    quorix::mapping::OutputMembers(&kBinder, kUri, kElements);

namespace {
constinit const std::array<quorix::NamespaceInfo, quorix::mapping::kOutputNamespaceRows> kNamespaces =
    quorix::mapping::OutputNamespaces(&kBinder, kUri);
constinit const std::array<quorix::TypeInfo, quorix::mapping::kOutputTypeRows> kTypes =
    quorix::mapping::OutputTypes(&kBinder, quorix::mapping::OutputWhitespace{});
constinit const quorix::FacetInfo kFacets[] = {{}};
}  // namespace

}  // namespace duvaru::out_schema
