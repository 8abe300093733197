#pragma once
// The DUVARU4 syntax: one command tree per process, made on first use (so no static object depends on
// another's initialisation order), over the record layouts of duvaru4_layouts.h:
//
//   "Root"
//     "Split once"                  first line -> "CABECERA"
//       "Split once"                last line -> "COLA"; the lines before it -> "Repeated split"
//         "Repeated split"          one piece per "@41#" marker (the text before the first one too)
//           "Split once"            an expediente: first line -> "EXPEDIENTE"; the rest -> "Repeated split"
//             "Repeated split"      one property piece per "@15#" marker
//               "Split once"        first line -> "BIEN INMUEBLE"; the rest ->
//                 "Split once"      lines before "@47#" -> "SITUACIÓN FINAL"; after it ->
//                   "Split once"    lines before "@48#" -> "COMUNIDADES DE BIENES"; after it ->
//                     "Split once"  lines before "@49#" -> "REPRESENTANTE"; after it -> "SITUACIONES
//                     INICIALES"
//
// A line's place and the markers the driver writes decide its layout, never its record type.

#include "runtime/text/trel_commands.h"

namespace DUVARU4 {

namespace trel = quorix::text::trel;

// The markers the driver puts in front of lines: an expediente, a property piece, and the blocks of a
// piece that follow its final-situation lines.
inline constexpr char16_t kExpedienteMarker[] = u"@41#";
inline constexpr char16_t kPropertyMarker[] = u"@15#";
inline constexpr char16_t kComunidadesMarker[] = u"@47#";
inline constexpr char16_t kRepresentanteMarker[] = u"@48#";
inline constexpr char16_t kSituacionesInicialesMarker[] = u"@49#";

struct Syntax {
    trel::CTrelCommandProject& root;  // "Root", no TAB expansion
    const trel::CTrelCommandFLF& cabecera;
    const trel::CTrelCommandFLF& expediente;
    const trel::CTrelCommandFLF& bienInmueble;
    const trel::CTrelCommandFLF& situacionFinal;
    const trel::CTrelCommandFLF& comunidades;
    const trel::CTrelCommandFLF& representante;
    const trel::CTrelCommandFLF& situacionesIniciales;
    const trel::CTrelCommandFLF& cola;
};

const Syntax& TheSyntax();

}  // namespace DUVARU4
