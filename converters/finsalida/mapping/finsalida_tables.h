#pragma once
// The FIN output mapping's tables as the table files share them: the mapping state's slots, the walks
// read off the FINSALIDA4 syntax, the steps that one file defines and another calls, and the blocks
// built alike over different fields. A body step's input node is the record named in its comment;
// builders hand theirs on to their children.

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/finsalida/mapping/finsalida_input_schema.h"
#include "converters/finsalida/mapping/finsalida_output_schema.h"

namespace finsalida {

// --- the mapping state ---
// Current records (MappingState::CurrentRecord).
inline constexpr quorix::mapping::RecordSlot kHeaderSplit = 0;        // the header's first "Split once" node
inline constexpr quorix::mapping::RecordSlot kFincaGroup = 1;         // the finca group's "Split once" node
inline constexpr quorix::mapping::RecordSlot kPropertyPiece = 2;      // a property's "Split once" node
inline constexpr quorix::mapping::RecordSlot kConstruccionSplit = 3;  // the group's CONSTRUCCION split
inline constexpr quorix::mapping::RecordSlot kRepartoGroup = 4;       // a REPARTO line's "Split once" node
inline constexpr quorix::mapping::RecordSlot kReparto = 5;            // its REPARTO record
inline constexpr quorix::mapping::RecordSlot kPiece = 6;              // a PORCENTAJES REPARTO piece
// Existence flags (MappingState::Flag).
inline constexpr quorix::mapping::FlagSlot kSuelosFound = 0;
inline constexpr quorix::mapping::FlagSlot kUnidadesFound = 1;
inline constexpr quorix::mapping::FlagSlot kConstruccionesFound = 2;
inline constexpr quorix::mapping::FlagSlot kCultivosFound = 3;
inline constexpr quorix::mapping::FlagSlot kRepartosFound = 4;

inline constexpr quorix::mapping::SlotCounts kSlotCounts{7, 5, 0};

// The label of a property and of every record that belongs to it.
inline constexpr char16_t kPropertyLabel[] = u"RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)";

// --- walks ---
// Root > Split once (kept in kHeaderSplit) > CABECERA
const quorix::mapping::Walk& WalkCabecera();
// From the header's first "Split once" node: Split once > COLA
const quorix::mapping::Walk& WalkCola();
// Root > Split once > Split once > Repeated split > Split once (kept in kFincaGroup) > FINCA
const quorix::mapping::Walk& WalkFinca();
// From a finca group's "Split once" node to its SUELO records.
const quorix::mapping::Walk& WalkSuelo();
// From a finca group's "Split once" node to its UNIDAD CONSTRUCTIVA records.
const quorix::mapping::Walk& WalkUnidadConstructiva();
// From a finca group's "Split once" node through the properties' pieces (each kept in
// kPropertyPiece) to their BIEN INMUEBLE records.
const quorix::mapping::Walk& WalkBienInmueble();
// From a property's piece to its final-situation (46), community (47) and representative (48) records.
const quorix::mapping::Walk& WalkSituacionFinal();
const quorix::mapping::Walk& WalkComunidades();
const quorix::mapping::Walk& WalkRepresentante();
// From a finca group's "Split once" node to its CONSTRUCCION and CULTIVO records.
const quorix::mapping::Walk& WalkConstruccion();
const quorix::mapping::Walk& WalkCultivo();
// From a finca group's "Split once" node to its REPARTO records, keeping the CONSTRUCCION split on
// the way (kConstruccionSplit), each REPARTO line's "Split once" node (kRepartoGroup) and its record
// (kReparto).
const quorix::mapping::Walk& WalkReparto();
// From a REPARTO line's "Split once" node to its pieces (each kept in kPiece).
const quorix::mapping::Walk& WalkPiece();
// From the CONSTRUCCION split to the group's CONSTRUCCION records, for the join of the pieces.
const quorix::mapping::Walk& WalkJoinConstruccion();

// --- entry steps ---
const quorix::mapping::Step& Cabecera();  // `cabecera` under the root, from the header document
const quorix::mapping::Step& Ludsa();     // `ludsa` under the root, from a group document

// --- a finca's blocks, with the FINCA record as input node ---
const quorix::mapping::Step& Udsa();                 // `udsa` and everything under it
const quorix::mapping::Step& FincaIdentification();  // `idfcat`
const quorix::mapping::Step& FincaDt();              // `dt`, the finca's address
const quorix::mapping::Step& FincaPhysicalData();    // `dff`, when its guard passes
const quorix::mapping::Step& FincaValues();          // `dval`, when `apv` is not zero

// --- the lists of a finca group, with the group's "Split once" node as input node ---
const quorix::mapping::Step& Lsuelocs();  // `lsuelocs`, when the group has SUELO records
const quorix::mapping::Step& Luccs();     // `luccs`, when it has UNIDAD CONSTRUCTIVA records
const quorix::mapping::Step& Lbics();     // `lbics`, always, with one `bij` per property
const quorix::mapping::Step& Lconscs();   // `lconscs`, when the group has CONSTRUCCION records
const quorix::mapping::Step& Lsprcs();    // `lsprcs`, when it has CULTIVO records
const quorix::mapping::Step& Lreparcs();  // `lreparcs`, when it has REPARTO records

// --- a building unit's data blocks, with the UNIDAD CONSTRUCTIVA record as input node ---
const quorix::mapping::Step& Dfuc();       // `dfuc`
const quorix::mapping::Step& GuardDvuc();  // `dvuc`, when one of its five fields has a value

// --- a property's blocks, with the BIEN INMUEBLE record as input node ---
const quorix::mapping::Step& Bij();   // `bij`: `bi`, `inft`, `exp`, `lsf`; the communities walked
const quorix::mapping::Step& BiDt();  // `dt` of `bi`, the property's address
const quorix::mapping::Step& Debi();  // `debi`, the economic data
const quorix::mapping::Step& Inft();  // `inft`, when the amount `imp` is neither blank nor zero
// --- a representative's and a holder's blocks, with their record as input node ---
const quorix::mapping::Step& Rep();    // `rep` of a REPRESENTANTE record
const quorix::mapping::Step& Sft();    // `sft` of a final-situation record (46)
const quorix::mapping::Step& TitDf();  // `df` of the holder `tit`

// --- a distribution's entries ---
// `lerep` of a REPARTO record (none as input node): the pieces joined to the group's CONSTRUCCION
// records by `noec`.
const quorix::mapping::Step& Lerep();
// One `irepc` of `lcrep`, with the piece as input node.
const quorix::mapping::Step& LcrepEntry();

// --- blocks built alike over different fields ---
// The expediente reference `exp` of a record: its type, date and two expedientes. `movr` (the
// property's) always writes the type and the date, their defaults for blank fields; `movr2` leaves
// out a blank type and the default date.
struct ExpFields {
    const quorix::MemberInfo& texp;
    const quorix::MemberInfo& year;
    const quorix::MemberInfo& month;
    const quorix::MemberInfo& day;
    const quorix::MemberInfo& expgYear;
    const quorix::MemberInfo& expgReference;
    const quorix::MemberInfo& expgCode;
    const quorix::MemberInfo& expecYear;
    const quorix::MemberInfo& expecReference;
    const quorix::MemberInfo& expecCode;
};
enum class ExpForm : uint8_t { kMovr, kMovr2 };
quorix::mapping::Step ExpBlock(const ExpFields& in, ExpForm form);

// The records that carry the expediente fields, each with its own names for them.
// clang-format off
inline constexpr ExpFields kFincaExp{fin(u"tipex"), fin(u"faca"), fin(u"facm"), fin(u"facd"),
    fin(u"eeo"), fin(u"reo"), fin(u"ero"), fin(u"eeoec"), fin(u"reoec"), fin(u"cec")};
inline constexpr ExpFields kSueloExp{sue(u"tipex"), sue(u"faca"), sue(u"facm"), sue(u"facd"),
    sue(u"eeg"), sue(u"reo"), sue(u"ero"), sue(u"eeoec (1)"), sue(u"reoec"), sue(u"ecoe")};
inline constexpr ExpFields kUnidadConstructivaExp{uc(u"tipex"), uc(u"faca"), uc(u"facm"), uc(u"facd"),
    uc(u"eeo"), uc(u"reo"), uc(u"ero"), uc(u"eeec"), uc(u"reec"), uc(u"cecoe")};
inline constexpr ExpFields kBienInmuebleExp{bi(u"texp"), bi(u"faca"), bi(u"facm"), bi(u"facd"),
    bi(u"eexpc"), bi(u"rexp"), bi(u"ero"), bi(u"eec"), bi(u"rec"), bi(u"cec")};
inline constexpr ExpFields kSituacionFinalExp{sf(u"tipex"), sf(u"faca"), sf(u"facm"), sf(u"facd"),
    sf(u"eexpc"), sf(u"rexpg"), sf(u"cer"), sf(u"eexpec"), sf(u"rexpec"), sf(u"cec")};
inline constexpr ExpFields kConstruccionExp{cons(u"tipex"), cons(u"faca"), cons(u"facm"), cons(u"facd"),
    cons(u"eeo"), cons(u"reo"), cons(u"ero"), cons(u"eeoec"), cons(u"reoec"), cons(u"cecoe")};
inline constexpr ExpFields kCultivoExp{cult(u"tipex"), cult(u"faca"), cult(u"facm"), cult(u"facd"),
    cult(u"eeo (1)"), cult(u"reo(1)"), cult(u"ero"), cult(u"eec"), cult(u"reec"), cult(u"ecoe")};
inline constexpr ExpFields kPorcentajeExp{pr(u"tipex"), pr(u"faca"), pr(u"facam"), pr(u"facd"),
    pr(u"eeg"), pr(u"reg"), pr(u"ero"), pr(u"eeec"), pr(u"reec"), pr(u"ceco")};
// clang-format on

// The codes `loine` of an address or a domicile: the province and municipality codes, "0" when blank.
quorix::mapping::Step LoineBlock(const quorix::MemberInfo& cp, const quorix::MemberInfo& cm);

// The street part `dir` of an address or a domicile. Every instance reads these fields alike but for
// its `cv`, which the instance gives.
struct DirFields {
    const quorix::MemberInfo& tv;
    const quorix::MemberInfo& nv;
    const quorix::MemberInfo& pnp;
    const quorix::MemberInfo& plp;
    const quorix::MemberInfo& snp;
    const quorix::MemberInfo& slp;
    const quorix::MemberInfo& km;
    const quorix::MemberInfo& td;
};
quorix::mapping::Step DirBlock(const DirFields& in, quorix::mapping::Step cv);

// The address `dt` of a FINCA or BIEN INMUEBLE record: codes, names, and `locs` with the street form
// `lous` or, when `cvp` is zero and the street type and name blank, the rural form `lors`. The rows
// where the two instances differ are steps of the instance.
struct DtFields {
    const quorix::MemberInfo& cp;
    const quorix::MemberInfo& cm;
    const quorix::MemberInfo& cmc;
    const quorix::MemberInfo& np;
    const quorix::MemberInfo& nm;
    quorix::mapping::Step nem;
    const quorix::MemberInfo& cvp;  // the location test, with the street type and name of `dir`
    quorix::mapping::Step cv;
    DirFields dir;
    quorix::mapping::Step afterDir;  // what `lourb` holds between `dir` and `dp`
    const quorix::MemberInfo& dp;
    const quorix::MemberInfo& dm;
    quorix::mapping::Step lousLorus;  // the rural part of the street form, with its test
    quorix::mapping::Step lorsLorus;  // the rural form's one `lorus`
};
quorix::mapping::Step DtBlock(const DtFields& in);

// The floor data `loint` of an address or a domicile: written unless its four fields are all
// padded-blank, each field then only when it is not.
quorix::mapping::Cond LointBlank(const quorix::MemberInfo& bq, const quorix::MemberInfo& es,
                                 const quorix::MemberInfo& pt, const quorix::MemberInfo& pu);
quorix::mapping::Step Loint(const quorix::MemberInfo& bq, const quorix::MemberInfo& es,
                            const quorix::MemberInfo& pt, const quorix::MemberInfo& pu);

}  // namespace finsalida
