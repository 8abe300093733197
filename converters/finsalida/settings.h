#pragma once
// Settings of the FIN output converter: the authority's namespace, the host of its schema and
// stylesheet locations, and the banner lines that name the authority and its department.

#include <string_view>

namespace finsalida_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/finsalida";
inline constexpr std::u16string_view kSchemaHost = u"http://www.example.org";
inline constexpr std::string_view kStylesheetHost = "http://www.example.org";
inline constexpr std::string_view kAuthorityLine = "Autoridad catastral de ejemplo";
inline constexpr std::string_view kDepartmentLine = "Departamento de sistemas de ejemplo";

}  // namespace finsalida_settings
