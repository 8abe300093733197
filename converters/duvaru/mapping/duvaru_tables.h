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
extern const quorix::mapping::Walk kWalkCabecera;
// Root > Split once > Split once > COLA
extern const quorix::mapping::Walk kWalkCola;
// Root > Split once > Split once > Repeated split > Split once (kExpedienteGroup) >
// EXPEDIENTE (kExpedienteRecord)
extern const quorix::mapping::Walk kWalkExpedientes;
// From an expediente group: Repeated split > Split once (kBiPiece) > BIEN INMUEBLE (kBiRecord)
extern const quorix::mapping::Walk kWalkElemv;
// The same records for the registry block, each kept in kElemrRecord only.
extern const quorix::mapping::Walk kWalkElemr;
// From a property piece: Split once > SITUACIÓN FINAL
extern const quorix::mapping::Walk kWalkFinalSituations;
// From a property piece: Split once > Split once > COMUNIDADES DE BIENES
extern const quorix::mapping::Walk kWalkCommunities;
// From a property piece: Split once > Split once > Split once > REPRESENTANTE
extern const quorix::mapping::Walk kWalkRepresentatives;
// From a property piece: Split once > Split once > Split once > SITUACIONES INICIALES
extern const quorix::mapping::Walk kWalkInitialSituations;

// --- entry steps ---
extern const quorix::mapping::Step kCab;    // `cab` under the root, from the header document
extern const quorix::mapping::Step kLuden;  // `luden` under the root, from a group document

// --- an expediente's blocks (input: its EXPEDIENTE record) ---
extern const quorix::mapping::Step kExp;    // `exp`, the expediente's own data
extern const quorix::mapping::Step kLelem;  // `lelem`: `elemv` per property of a "V" expediente, else `elemr`
extern const quorix::mapping::Step kElemr;  // the registry walk from kExpedienteGroup, `elemr` per property

// --- a property's blocks (input: its BIEN INMUEBLE record) ---
extern const quorix::mapping::Step kBij;  // `bij`: `bi`, `mov`, `lsf`, `lsi`
extern const quorix::mapping::Step kBi;   // `bi`: identification, `idad`, `dt`, `debi`, `rep`
extern const quorix::mapping::Step kDt;   // `dt` of `bi`: the location with `locs`
extern const quorix::mapping::Step kMov;  // `mov` with the movement type

// --- lists of a property piece (input: the piece's "Split once" node) ---
extern const quorix::mapping::Step kRep;   // `rep`, each leaf over every REPRESENTANTE record
extern const quorix::mapping::Step kLsf;   // `lsf`: the holders `ltit`, then `lcbi`
extern const quorix::mapping::Step kLcbi;  // `lcbi`, one `cbi` per COMUNIDADES DE BIENES record
extern const quorix::mapping::Step kLsi;   // `lsi`, one `tit` per SITUACIONES INICIALES record

// --- the address blocks (address_blocks.cpp), one row each ---
extern const quorix::mapping::Step kExpedienteDfn;     // `dfn` of `dec` (input: the EXPEDIENTE record)
extern const quorix::mapping::Step kRepresentativeDf;  // `df` of `rep` (input: the property piece)
extern const quorix::mapping::Step kHolderDf;          // `df` of `tit` (input: the SITUACIÓN FINAL record)
extern const quorix::mapping::Step kCommunityDf;    // `df` of `cbi` (input: the COMUNIDADES DE BIENES record)
extern const quorix::mapping::Step kPropertyDir;    // `dir` of the street location (input: BIEN INMUEBLE)
extern const quorix::mapping::Step kPropertyLoint;  // `loint` of both locations (input: BIEN INMUEBLE)

}  // namespace duvaru
