#pragma once
// The PADRON4 syntax: the static command objects of the format, one of each per process, and the four
// fixed-width record layouts. A document's constructor links them into this tree:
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

extern trel::CTrelCommandProject gRoot;             // "Root", no TAB expansion
extern trel::CTrelCommandSplitSingle gFirstSplit;   // header line / the rest
extern trel::CTrelCommandSplitSingle gSecondSplit;  // property lines / trailer line
extern trel::CTrelCommandSplitMultiple gPropertySplit;
extern trel::CTrelCommandSplitSingle gRecordSplit;  // property record / holder records
extern trel::CTrelCommandFLF gCabecera;             // record type "01", 16 fields
extern trel::CTrelCommandFLF gBienInmueble;         // record type "53", 97 fields
extern trel::CTrelCommandFLF gTitular;              // record type "54", 51 fields
extern trel::CTrelCommandFLF gCola;                 // record type "90", 19 fields

// Writes the sub and second links of the tree above; the same values on every call.
void LinkSyntax();

}  // namespace PADRON4
