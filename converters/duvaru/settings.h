#pragma once
// Settings of the DUVARU converter: the authority's namespace (which ends in "/" and is also the host of
// the schema location) and the banner lines that name the authority and its department.

#include <string_view>

namespace duvaru_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/";
inline constexpr std::u16string_view kSchemaHost = u"http://www.example.org";
inline constexpr std::string_view kAuthorityLine = "Autoridad catastral de ejemplo";
inline constexpr std::string_view kDepartmentLine = "Departamento de sistemas de ejemplo";

}  // namespace duvaru_settings
