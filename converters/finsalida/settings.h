#pragma once
// Settings of the FIN output converter: the authority's namespace and the host of its schema and
// stylesheet locations.

#include <string_view>

namespace finsalida_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/finsalida";
inline constexpr std::u16string_view kSchemaHost = u"http://www.example.org";
inline constexpr std::string_view kStylesheetHost = "http://www.example.org";

}  // namespace finsalida_settings
