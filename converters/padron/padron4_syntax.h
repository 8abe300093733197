#pragma once
// The PADRON4 syntax: one command tree per process, made on first use (so no static object depends on
// another's initialisation order), over the record layouts of padron4_layouts.h:
//
//   "Root"
//     "Split once"            first line  -> "CABECERA"
//       "Split once"          last line   -> "COLA"; the lines before it -> "Repeated split"
//         "Repeated split"    one piece per "@53#" marker
//           "Split once"      first line of the piece -> "BIEN INMUEBLE"; the others -> "TITULAR"
//
// A line's place, not its record type, decides its layout.

#include "runtime/text/trel_commands.h"

namespace PADRON4 {

namespace trel = quorix::text::trel;

// The marker the driver puts in front of the first line of every property.
inline constexpr char16_t kPropertyMarker[] = u"@53#";

struct Syntax {
    trel::CTrelCommandProject& root;  // "Root", no TAB expansion
    const trel::CTrelCommandFLF& cabecera;
    const trel::CTrelCommandFLF& bienInmueble;
    const trel::CTrelCommandFLF& titular;
    const trel::CTrelCommandFLF& cola;
};

const Syntax& TheSyntax();

}  // namespace PADRON4
