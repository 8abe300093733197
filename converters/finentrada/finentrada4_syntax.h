#pragma once
// The FINENTRADA4 syntax: one command tree per process, made on first use (so no static object depends on
// another's initialisation order), over the record layouts of finentrada4_layouts.h. The driver's markers
// cut the text into nested levels; [part | rest] is what a "Split once" holds, ">" leads into each piece
// of a repeated split:
//
//   "Root" > "Split once" [CABECERA | "Split once" ["Repeated split" (at "@41#") > "Split once"
//     [EXPEDIENTE | "Repeated split" (at "@11#") > "Split once" (at CR LF)
//       [FINCA | "Split once" (at "@13#") [SUELO | "Split once" (at "@14#") [UNIDAD CONSTRUCTIVA |
//        "Split once" (at "@1515#") [CONSTRUCCION | "Repeated split" (at "@15#") > "Split once" (at "@16#")
//          ["Split once (1)" [BIEN INMUEBLE | "Split once" (at "@47#") [SITUACION FINAL |
//             "Split once" (at "@48#") [COMUNIDADES DE BIENES | "Split once" (at "@49#")
//               [REPRESENTANTE | SITUACION INICIAL]]]]
//          | "Split once" (at "@17#") ["REPARTO" (at "@16#") > "Split once" [REPARTO | PORCENTAJES REPARTO]
//                                    | CULTIVO]]]]]]]
//     | COLA]]
//
// A line's place, not its record type, decides its layout. The FINCA level is cut at the first CR LF,
// so every text parsed here ends its lines with CR LF.

#include "runtime/text/trel_commands.h"

namespace FINENTRADA4 {

namespace trel = quorix::text::trel;

// The markers the driver writes in front of the records (the REPARTO marker opens both the REPARTO and
// CULTIVO level of a property and each REPARTO record).
inline constexpr char16_t kExpedienteMarker[] = u"@41#";
inline constexpr char16_t kFincaMarker[] = u"@11#";
inline constexpr char16_t kUnidadConstructivaMarker[] = u"@13#";
inline constexpr char16_t kConstruccionMarker[] = u"@14#";
inline constexpr char16_t kBienesInmueblesMarker[] = u"@1515#";
inline constexpr char16_t kBienInmuebleMarker[] = u"@15#";
inline constexpr char16_t kRepartoMarker[] = u"@16#";
inline constexpr char16_t kComunidadesMarker[] = u"@47#";
inline constexpr char16_t kRepresentanteMarker[] = u"@48#";
inline constexpr char16_t kSituacionInicialMarker[] = u"@49#";
inline constexpr char16_t kCultivoMarker[] = u"@17#";

struct Syntax {
    trel::CTrelCommandProject& root;  // "Root", no TAB expansion
    // The split that holds one REPARTO record and its PORCENTAJES REPARTO pieces.
    const trel::CTrelCommandSplitSingle& repartoSplit;
};

const Syntax& TheSyntax();

}  // namespace FINENTRADA4
