#pragma once
// Settings of the FIN input converter: the authority's namespace, which the mapping's output schema
// carries and the document frame declares.

#include <string_view>

namespace finentrada_settings {

inline constexpr std::u16string_view kNamespaceUri = u"http://www.example.org/finentrada/";

}  // namespace finentrada_settings
