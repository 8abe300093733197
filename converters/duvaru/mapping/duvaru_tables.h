#pragma once
// The DUVARU mapping's tables as the table files share them: the mapping state's slots, the walks read
// off the DUVARU4 syntax, the steps that one file defines and another calls, and the address blocks
// built alike over the fields of five record types. A step's input node is named in its comment.

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/duvaru/mapping/duvaru_input_schema.h"
#include "converters/duvaru/mapping/duvaru_output_schema.h"

namespace duvaru {

// --- the mapping state ---
// Current records (MappingState::CurrentRecord).
inline constexpr quorix::mapping::RecordSlot kExpedienteGroup = 0;   // the expediente's "Split once" node
inline constexpr quorix::mapping::RecordSlot kExpedienteRecord = 1;  // its EXPEDIENTE record
inline constexpr quorix::mapping::RecordSlot kBiPiece = 2;           // a property piece's "Split once" node
inline constexpr quorix::mapping::RecordSlot kBiRecord = 3;          // its BIEN INMUEBLE record
inline constexpr quorix::mapping::RecordSlot kElemrRecord = 4;       // the record the registry walk maps
// Existence flags (MappingState::Flag).
inline constexpr quorix::mapping::FlagSlot kRepFound = 0;   // the piece has a REPRESENTANTE record
inline constexpr quorix::mapping::FlagSlot kLcbiFound = 1;  // ... a COMUNIDADES DE BIENES record
inline constexpr quorix::mapping::FlagSlot kLsiFound = 2;   // ... a SITUACIONES INICIALES record

inline constexpr quorix::mapping::SlotCounts kSlotCounts{5, 3, 0};

// The label of every record walked below `lelem`.
inline constexpr char16_t kPropertyLabel[] = u"RELACIONADOS CON BIENES INMUEBLES (15,46,47,48,49)";

// --- walks ---
// Root > Split once > CABECERA
const quorix::mapping::Walk& WalkCabecera();
// Root > Split once > Split once > COLA
const quorix::mapping::Walk& WalkCola();
// Root > Split once > Split once > Repeated split > Split once (kExpedienteGroup) >
// EXPEDIENTE (kExpedienteRecord)
const quorix::mapping::Walk& WalkExpedientes();
// From an expediente group: Repeated split > Split once (kBiPiece) > BIEN INMUEBLE (kBiRecord)
const quorix::mapping::Walk& WalkElemv();
// The same records for the registry block, each kept in kElemrRecord only.
const quorix::mapping::Walk& WalkElemr();
// From a property piece: Split once > SITUACIÓN FINAL
const quorix::mapping::Walk& WalkFinalSituations();
// From a property piece: Split once > Split once > COMUNIDADES DE BIENES
const quorix::mapping::Walk& WalkCommunities();
// From a property piece: Split once > Split once > Split once > REPRESENTANTE
const quorix::mapping::Walk& WalkRepresentatives();
// From a property piece: Split once > Split once > Split once > SITUACIONES INICIALES
const quorix::mapping::Walk& WalkInitialSituations();

// --- entry steps ---
const quorix::mapping::Step& Cab();    // `cab` under the root, from the header document
const quorix::mapping::Step& Luden();  // `luden` under the root, from a group document

// --- an expediente's blocks (input: its EXPEDIENTE record) ---
const quorix::mapping::Step& Exp();    // `exp`, the expediente's own data
const quorix::mapping::Step& Lelem();  // `lelem`: `elemv` per property of a "V" expediente, else `elemr`
const quorix::mapping::Step& Elemr();  // the registry walk from kExpedienteGroup, `elemr` per property

// --- a property's blocks (input: its BIEN INMUEBLE record) ---
const quorix::mapping::Step& Bij();  // `bij`: `bi`, `mov`, `lsf`, `lsi`
const quorix::mapping::Step& Bi();   // `bi`: identification, `idad`, `dt`, `debi`, `rep`
const quorix::mapping::Step& Dt();   // `dt` of `bi`: the location with `locs`
const quorix::mapping::Step& Mov();  // `mov` with the movement type

// --- lists of a property piece (input: the piece's "Split once" node) ---
const quorix::mapping::Step& Rep();   // `rep`, each leaf over every REPRESENTANTE record
const quorix::mapping::Step& Lsf();   // `lsf`: the holders `ltit`, then `lcbi`
const quorix::mapping::Step& Lcbi();  // `lcbi`, one `cbi` per COMUNIDADES DE BIENES record
const quorix::mapping::Step& Lsi();   // `lsi`, one `tit` per SITUACIONES INICIALES record

// --- the address blocks (address_blocks.cpp), one row each ---
const quorix::mapping::Step& ExpedienteDfn();     // `dfn` of `dec` (input: the EXPEDIENTE record)
const quorix::mapping::Step& RepresentativeDf();  // `df` of `rep` (input: the property piece)
const quorix::mapping::Step& HolderDf();          // `df` of `tit` (input: the SITUACIÓN FINAL record)
const quorix::mapping::Step& CommunityDf();       // `df` of `cbi` (input: the COMUNIDADES DE BIENES record)
const quorix::mapping::Step& PropertyDir();       // `dir` of the street location (input: BIEN INMUEBLE)
const quorix::mapping::Step& PropertyLoint();     // `loint` of both locations (input: BIEN INMUEBLE)

}  // namespace duvaru
