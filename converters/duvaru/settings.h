#pragma once
// Settings of the DUVARU converter: the authority's namespace (it ends in "/"; the schema location is
// the namespace followed by "ws/esquemas/duvaru.xsd").

#include <string_view>

namespace duvaru_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/";

}  // namespace duvaru_settings
