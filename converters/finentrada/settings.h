#pragma once
// Settings of the FIN input converter: the authority's namespace, which the mapping's output schema
// carries and the document frame declares, the host of the schema location, and the banner lines that
// name the authority and its department.

#include <string_view>

namespace finentrada_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/finentrada/";
inline constexpr std::u16string_view kSchemaHost = u"http://www.example.org";
inline constexpr std::string_view kAuthorityLine = "Autoridad catastral de ejemplo";
inline constexpr std::string_view kDepartmentLine = "Departamento de sistemas de ejemplo";

}  // namespace finentrada_settings
