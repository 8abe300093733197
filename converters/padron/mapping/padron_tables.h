#pragma once
// The PADRON mapping's tables as the table files share them: the mapping state's slots, the walks read
// off the PADRON4 syntax, the steps that one file defines and another calls, and the two blocks built
// alike over different fields (the domicile `df`, the expediente blocks). Every step's input node is
// the BIEN INMUEBLE record unless its comment says otherwise.

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_output_schema.h"

namespace padron {

// --- the mapping state ---
// Current records (MappingState::CurrentRecord).
inline constexpr quorix::mapping::RecordSlot kCurrentPropertyGroup = 0;  // the group's "Split once" node
inline constexpr quorix::mapping::RecordSlot kCurrentProperty = 1;       // its BIEN INMUEBLE record
inline constexpr quorix::mapping::RecordSlot kCurrentTitular = 2;        // the TITULAR record being mapped
// Existence flags (MappingState::Flag).
inline constexpr quorix::mapping::FlagSlot kDcfExists = 0;  // some header record has `dcf`
// Written values the driver reads (MappingState::StoreText).
inline constexpr quorix::mapping::TextTarget kFileTypeCode = 0;  // `tfi`, the header's file type

inline constexpr quorix::mapping::SlotCounts kSlotCounts{3, 1, 1};

// --- walks ---
// Root > Split once > CABECERA
const quorix::mapping::Walk& WalkCabecera();
// Root > Split once > Split once > COLA
const quorix::mapping::Walk& WalkCola();
// Root > Split once > Split once > Repeated split > Split once (kept in kCurrentPropertyGroup) >
// BIEN INMUEBLE (kept in kCurrentProperty)
const quorix::mapping::Walk& WalkProperty();
// From a property group's "Split once" node to its TITULAR records (each kept in kCurrentTitular).
const quorix::mapping::Walk& WalkTitular();

// --- entry steps ---
const quorix::mapping::Step& Cabecera();  // `cabecera` under the root, from the header document
const quorix::mapping::Step& Ludsa();     // `ludsa` under the root, from a group document

// --- the property's blocks, in the order `bij` calls them ---
const quorix::mapping::Step& Bi();      // `bi`: identification, location `dt`, economic data `debi`
const quorix::mapping::Step& Dt();      // `dt` of `bi`: location
const quorix::mapping::Step& Debi();    // `debi` of `bi`
const quorix::mapping::Step& Lorus();   // `lorus`, the rural part of both location forms
const quorix::mapping::Step& Inft();    // `inft` with `dcbl` and `spas`
const quorix::mapping::Step& Spas();    // `spas` with `drsp`, `idps`, `df` and `cony`
const quorix::mapping::Step& SpasDf();  // the holder's domicile as the property record carries it
const quorix::mapping::Step& Exp();     // the property's `exp`
// `lsf`: the TITULAR walk from kCurrentPropertyGroup (label "54 - TITULAR"), one `sft` per record
// with `tit` and its `exp`.
const quorix::mapping::Step& Lsf();

// --- a holder's blocks, with the TITULAR record as input node ---
const quorix::mapping::Step& TitularTit();  // `tit` with `der`, `idps`, `df` and `idcbf`
const quorix::mapping::Step& TitularDf();   // the holder's domicile `df` inside `tit`
const quorix::mapping::Step& TitularExp();  // the holder's `exp`, after `tit`

// --- blocks built alike over two sets of fields ---
// A domicile `df`: a holder's TITULAR record (`df` of `tit`) and the property record's copy of the
// holder's domicile (`df` of `spas`). Each member names the input field of the output element it is
// called after; `tv` also decides whether `dir` is written, and `dp` is the postal code field.
struct DomicileFields {
    const quorix::MemberInfo& cp;
    const quorix::MemberInfo& cm;
    const quorix::MemberInfo& cmc;
    const quorix::MemberInfo& np;
    const quorix::MemberInfo& nm;
    const quorix::MemberInfo& nem;
    const quorix::MemberInfo& tv;
    const quorix::MemberInfo& cv;
    const quorix::MemberInfo& nv;
    const quorix::MemberInfo& pnp;
    const quorix::MemberInfo& plp;
    const quorix::MemberInfo& snp;
    const quorix::MemberInfo& slp;
    const quorix::MemberInfo& km;
    const quorix::MemberInfo& td;
    const quorix::MemberInfo& bq;
    const quorix::MemberInfo& es;
    const quorix::MemberInfo& pt;
    const quorix::MemberInfo& pu;
    const quorix::MemberInfo& dp;
    const quorix::MemberInfo& ac;
};
quorix::mapping::Step DomicileDf(const DomicileFields& in);

// The two optional blocks of an `exp`, for a property and for a holder over their own fields:
// `expg` (year, reference, office written as an integer) when its year field is not zero, and
// `expec` (year, reference blank where zero, office) likewise.
quorix::mapping::Step ExpgBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
                                const quorix::MemberInfo& office);
quorix::mapping::Step ExpecBlock(const quorix::MemberInfo& year, const quorix::MemberInfo& reference,
                                 const quorix::MemberInfo& office);

}  // namespace padron
