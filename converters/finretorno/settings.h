#pragma once
// Settings of the FIN return converter: the authority's namespace and the host of its schema and
// stylesheet locations.

#include <string_view>

namespace finretorno_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/finretorno";
inline constexpr std::u16string_view kSchemaHost = u"http://www.example.org";
inline constexpr std::string_view kStylesheetHost = "http://www.example.org";

}  // namespace finretorno_settings
