#pragma once
// A strict, self-contained check that bytes form one well-formed XML 1.0 document in UTF-8 with
// well-formed namespaces, as a parser without a document type would read it. The fuzz targets judge
// every saved document by it; a document type declaration counts as not well-formed, since the save
// never writes one.

#include <string>
#include <string_view>

namespace fuzz_support {

// Empty when the document is well-formed; otherwise what is wrong and the byte offset where it was met.
std::string XmlWellFormednessError(std::string_view bytes);

}  // namespace fuzz_support
