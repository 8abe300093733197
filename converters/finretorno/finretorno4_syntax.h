#pragma once
// The FINRETORNO4 syntax: one command tree per process, made on first use (so no static object depends
// on another's initialisation order), over the record layouts of finretorno4_layouts.h. A line's place
// between the group markers that record tagging writes, not its record type, decides its layout:
//
//   "Root"
//   . "Split once"            first line -> "CABECERA"
//   . . "Split once"          last line -> "COLA"; the lines before it:
//   . . . "Repeated split"    one expediente per "@41#"
//   . . . . "Split once"      first line -> "EXPEDIENTE"; the rest:
//   . . . . . "Repeated split"  one FINCA group per "@11#"
//   . . . . . . "Split once"    up to the first CR LF -> "FINCA"; the rest:
//   . . . . . . . "Split once"  before "@13#" -> "SUELO"; after:
//   . . . . . . . . "Split once"  before "@14#" -> "UNIDAD CONSTRUCTIVA"; after:
//   . . . . . . . . . "Split once"  before "@1515#" -> "CONSTRUCCION"; after:
//   . . . . . . . . . . "Repeated split"  one BIEN INMUEBLE piece per "@15#"
//   . . . . . . . . . . . "Split once"    at the first "@16#"; before it:
//   . . . . . . . . . . . . "Split once (1)"  first line -> "BIEN INMUEBLE"; the rest:
//   . . . . . . . . . . . . . "Split once"    before "@47#" -> "SITUACION FINAL"; after:
//   . . . . . . . . . . . . . . "Split once"  before "@48#" -> "COMUNIDADES DE BIENES";
//                                             after -> "REPRESENTANTE"
//   . . . . . . . . . . . . "Split once"      after that "@16#": after "@17#" -> "CULTIVO"; before:
//   . . . . . . . . . . . . . "REPARTO"       one share per further "@16#"
//   . . . . . . . . . . . . . . "Split once"  first line -> "REPARTO"; the rest -> "PORCENTAJES REPARTO"

#include "runtime/text/trel_commands.h"

namespace FINRETORNO4 {

namespace trel = quorix::text::trel;

// The group markers record tagging writes in front of the lines that open a unit or a section.
inline constexpr char16_t kExpedienteMarker[] = u"@41#";
inline constexpr char16_t kFincaMarker[] = u"@11#";
inline constexpr char16_t kUnidadConstructivaMarker[] = u"@13#";
inline constexpr char16_t kConstruccionMarker[] = u"@14#";
inline constexpr char16_t kBienesInmueblesMarker[] = u"@1515#";
inline constexpr char16_t kBienInmuebleMarker[] = u"@15#";
inline constexpr char16_t kComunidadesMarker[] = u"@47#";
inline constexpr char16_t kRepresentanteMarker[] = u"@48#";
inline constexpr char16_t kRepartoMarker[] = u"@16#";
inline constexpr char16_t kCultivoMarker[] = u"@17#";

struct Syntax {
    trel::CTrelCommandProject& root;  // "Root", no TAB expansion
};

const Syntax& TheSyntax();

}  // namespace FINRETORNO4
