#pragma once
// Tests only: the driver exception's texts as the console entry prints them, each a line of its own.

#include <string>

namespace qx_testing {

inline constexpr const char* kCode2 = "Exceptionstd: No es posible abrir el fichero de salida\n";
inline constexpr const char* kCode3 = "Exceptionstd: Fichero de origen esta vacio\n";
inline constexpr const char* kCode4 =
    "Exceptionstd: Fichero de origen no es un fichero de texto, o esta corrupto\n";

// The line without its break, for a search in a console whatever follows it.
std::string WithoutLineBreak(const std::string& line);

}  // namespace qx_testing
