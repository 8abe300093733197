#pragma once
// The FINSALIDA4 syntax: one command tree per process, made on first use (so no static object depends
// on another's initialisation order), over the record layouts of finsalida4_layouts.h. The driver's
// markers cut a finca's lines into its sections:
//
//   "Root"
//     "Split once"                 first line -> "CABECERA"
//       "Split once"               last line -> "COLA"; the lines before it -> "Repeated split"
//         "Repeated split"         one finca per "@11#"
//           "Split once"           first line -> "FINCA"
//             "Split once"         before "@13#" -> "SUELO"
//               "Split once"       before "@14#" -> "UNIDAD CONSTRUCTIVA"
//                 "Split once"     before "@1515#" -> "CONSTRUCCION"
//                   "Split once"   before the first "@16#" -> "Repeated split", one property per "@15#":
//                                    "Split once": first line "BIEN INMUEBLE", then "Split once":
//                                    before "@47#" "SITUACI\u00D3N FINAL", then "Split once": before
//                                    "@48#" "COMUNIDADES DE BIENES", after it "REPRESENTANTE"
//                     "Split once" before "@17#" -> "REPARTO", one per "@16#": "Split once" with the
//                                    "REPARTO" record and its "PORCENTAJES REPARTO" pieces;
//                                  after it -> "CULTIVO"
//
// A line's place, not its record type, decides its layout.

#include "runtime/text/trel_commands.h"

namespace FINSALIDA4 {

namespace trel = quorix::text::trel;

// The markers the driver writes in front of the record lines.
inline constexpr char16_t kFincaMarker[] = u"@11#";
inline constexpr char16_t kSueloEndMarker[] = u"@13#";
inline constexpr char16_t kUnidadConstructivaEndMarker[] = u"@14#";
inline constexpr char16_t kConstruccionEndMarker[] = u"@1515#";
inline constexpr char16_t kBienInmuebleMarker[] = u"@15#";
inline constexpr char16_t kSituacionFinalEndMarker[] = u"@47#";
inline constexpr char16_t kComunidadesEndMarker[] = u"@48#";
inline constexpr char16_t kRepartoMarker[] = u"@16#";
inline constexpr char16_t kCultivoMarker[] = u"@17#";

struct Syntax {
    trel::CTrelCommandProject& root;  // "Root", no TAB expansion
};

const Syntax& TheSyntax();

}  // namespace FINSALIDA4
