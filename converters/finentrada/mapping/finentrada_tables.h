#pragma once
// The FIN input mapping's tables as the table files share them: the mapping state's slots, the walks read
// off the FINENTRADA4 syntax, the steps that one file defines and another calls, and the blocks built
// alike over different records (the movement tests, the domicile `df`, the holders' `der` and `idpa`).
// A step's input node is named in its comment.

#include <array>

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/finentrada/mapping/finentrada_input_schema.h"
#include "converters/finentrada/mapping/finentrada_output_schema.h"

namespace finentrada {

using quorix::mapping::Cond;
using quorix::mapping::FlagSlot;
using quorix::mapping::RecordSlot;
using quorix::mapping::Step;
using quorix::mapping::Walk;

// --- the mapping state ---
// Current records and groups (MappingState::CurrentRecord).
inline constexpr RecordSlot kCurrentExpedienteGroup = 0;    // the "Split once" of one expediente
inline constexpr RecordSlot kCurrentExpediente = 1;         // its EXPEDIENTE record
inline constexpr RecordSlot kCurrentFincaGroupV = 2;        // the FINCA group the "V" loop is at
inline constexpr RecordSlot kCurrentFincaV = 3;             // its FINCA record
inline constexpr RecordSlot kCurrentBienInmuebleGroup = 4;  // the "Split once (1)" of a bicec, bij or bicf
inline constexpr RecordSlot kCurrentBienInmueble = 5;       // its BIEN INMUEBLE record
inline constexpr RecordSlot kCurrentConstructionLevel =
    6;                                                  // the level holding the FINCA's CONSTRUCCION records
inline constexpr RecordSlot kCurrentApportionment = 7;  // the "Split once" of one REPARTO and its pieces
inline constexpr RecordSlot kCurrentReparto = 8;        // that REPARTO record
inline constexpr RecordSlot kCurrentPiece = 9;          // the PORCENTAJES REPARTO piece being joined
inline constexpr RecordSlot kCurrentFincaGroupF = 10;   // the FINCA group the "F" loop is at
inline constexpr RecordSlot kCurrentFincaF = 11;        // its FINCA record
inline constexpr RecordSlot kCurrentBienInmuebleGroupR = 12;  // the "Split once (1)" an `elemr` is made for
// Existence flags (MappingState::Flag), one per test.
inline constexpr FlagSlot kDcfExists = 0;               // some CABECERA record has `dcf`
inline constexpr FlagSlot kFincaExistsV = 1;            // the FINCA group has its FINCA record
inline constexpr FlagSlot kSueloRecordsV = 2;           // the SUELO level at hand has SUELO records
inline constexpr FlagSlot kUnidadRecordsV = 3;          // the level at hand has UNIDAD CONSTRUCTIVA records
inline constexpr FlagSlot kBienInmuebleExistsV = 4;     // the FINCA group has a BIEN INMUEBLE record
inline constexpr FlagSlot kSituacionFinalBicec = 5;     // the bicec pass's group has a SITUACION FINAL
inline constexpr FlagSlot kSituacionFinalBij = 6;       // the bij pass's group has a SITUACION FINAL
inline constexpr FlagSlot kSituacionInicialExists = 7;  // the bij's group has a SITUACION INICIAL
inline constexpr FlagSlot kComunidadesExists = 8;       // the bij's group has a COMUNIDADES DE BIENES
inline constexpr FlagSlot kConstruccionRecordsV = 9;    // the level at hand has CONSTRUCCION records
inline constexpr FlagSlot kCultivoExistsV = 10;         // the FINCA group has a CULTIVO record
inline constexpr FlagSlot kRepartoExistsV = 11;         // the FINCA group has a REPARTO record
inline constexpr FlagSlot kSueloRecordsF = 12;          // as kSueloRecordsV, for the "F" branch
inline constexpr FlagSlot kUnidadRecordsF = 13;         // as kUnidadRecordsV, for the "F" branch
inline constexpr FlagSlot kCultivoExistsF = 14;         // the "F" FINCA group has a CULTIVO record
inline constexpr FlagSlot kRepartoExistsF = 15;         // the "F" FINCA group has a REPARTO record
inline constexpr FlagSlot kConstruccionRecordsF = 16;   // as kConstruccionRecordsV, for the "F" branch

inline constexpr quorix::mapping::SlotCounts kSlotCounts{13, 17, 0};

// --- walks (finentrada_walks.cpp); the node a walk starts from is named first ---
// Root > Split once > CABECERA
const Walk& WalkCabecera();
// Root > Split once > Split once > COLA
const Walk& WalkCola();
// Root > Split once > Split once > Repeated split > Split once (kCurrentExpedienteGroup) >
// EXPEDIENTE (kCurrentExpediente)
const Walk& WalkExpediente();
// From an expediente group: Repeated split > Split once (kCurrentFincaGroupV) > FINCA (kCurrentFincaV).
const Walk& WalkFincaV();
// The same, keeping kCurrentFincaGroupF and kCurrentFincaF.
const Walk& WalkFincaF();
// From a FINCA group: its FINCA records.
const Walk& WalkFincaInGroup();
// From a FINCA group: the SUELO levels (Split once), and from one of them its SUELO records.
const Walk& WalkSueloLevels();
const Walk& WalkSueloInLevel();
// From a FINCA group: the UNIDAD CONSTRUCTIVA levels (Split once > Split once), and their records.
const Walk& WalkUnidadLevels();
const Walk& WalkUnidadInLevel();
// From a FINCA group: the CONSTRUCCION levels (three Split once), and from one of them its records.
const Walk& WalkConstruccionLevels();
const Walk& WalkConstruccionInLevel();
// From a FINCA group: ... Repeated split > Split once > Split once (1) (kCurrentBienInmuebleGroup) >
// BIEN INMUEBLE (kCurrentBienInmueble); and the same records without keeping them.
const Walk& WalkBienInmueble();
const Walk& WalkBienInmuebleRecords();
// From an expediente group: every BIEN INMUEBLE record of its FINCA groups, keeping its group
// (kCurrentBienInmuebleGroupR); and from such a group its BIEN INMUEBLE records.
const Walk& WalkBienInmuebleR();
const Walk& WalkBienInmuebleInGroup();
// From a BIEN INMUEBLE group: its SITUACION FINAL, COMUNIDADES DE BIENES, REPRESENTANTE and
// SITUACION INICIAL records.
const Walk& WalkSituacionFinal();
const Walk& WalkComunidades();
const Walk& WalkRepresentante();
const Walk& WalkSituacionInicial();
// From a FINCA group: its CULTIVO records.
const Walk& WalkCultivo();
// From a FINCA group: its REPARTO records, keeping the CONSTRUCCION level above them
// (kCurrentConstructionLevel), their apportionment (kCurrentApportionment) and the record
// (kCurrentReparto); and the same records without keeping them.
const Walk& WalkReparto();
const Walk& WalkRepartoRecords();
// From an apportionment: its PORCENTAJES REPARTO pieces (each kept in kCurrentPiece).
const Walk& WalkPieces();

// --- entry steps ---
const Step& Cab();    // `cab` under the root, from the header document's top node
const Step& Luden();  // `luden` under the root, from a group document's top node

// --- the expediente (input: the EXPEDIENTE record) ---
const Step& Exp();    // `exp`
const Step& Lelem();  // `lelem` and its three FINCA loops, from kCurrentExpedienteGroup

// --- the FINCA loops (input: an expediente group) ---
const Step& ElemvLoop();  // one `elemv` per FINCA record of a "V" expediente
const Step& ElemfLoop();  // one `elemf` per FINCA record of an "F" expediente
const Step& ElemrLoop();  // one `elemr` per BIEN INMUEBLE record of an expediente neither "V" nor "F"

// --- the "V" branch (input: the FINCA group, unless a comment says otherwise) ---
const Step& Elemv();     // `elemv` of the FINCA group in kCurrentFincaGroupV (any input)
const Step& Fincacev();  // `fincacev` (input: the FINCA record)
const Step& Lsuelov();   // the `lsuelov` lists
const Step& Lucv();      // the `lucv` lists
const Step& Lbicenv();   // `lbicenv` with its bicec, bij and biccb passes
const Step& Lconsv();    // the `lconsv` lists
const Step& Lsprv();     // `lsprv`
const Step& Lreparv();   // `lreparv`

// --- FINCA content shared by both branches (input: the FINCA record) ---
const Step& FincaIdfcat();  // `idfcat`
const Step& FincaDt();      // `dt` with its `locs`
const Step& FincaSsf();     // `ssf` with its five surfaces
const Step& FincaCen();     // `cen`, when both coordinates and `srs` have content
const Step& FincaDval();    // `dval`, when `apv` is not zero

// --- SUELO and UNIDAD CONSTRUCTIVA content shared by both branches (input: the record) ---
const Step& SueloIdsucat();
const Step& SueloDfsu();
const Step& SueloDvs();
const Step& UnidadIducat();
const Step& UnidadDt();
const Step& UnidadDfuc();
const Step& UnidadDvuc();

// --- a BIEN INMUEBLE of the "V" branch (input: the BIEN INMUEBLE record) ---
const Step& Bicec();      // `bicec`
const Step& Bij();        // `bij`
const Step& Bi();         // `bi` of bicec and bij
const Step& BiIdcat();    // `idcat` of every `bi`
const Step& BiDt();       // `dt` of `bi`
const Step& BiF();        // `bi` of bicf, with BiDtF()
const Step& BiDtF();      // `dt` of that `bi`
const Step& Debi();       // `debi`
const Step& Inft();       // `inft` of bicec and bij
const Step& Mov();        // `mov` of bicec, bij and biccb
const Step& RepLoop();    // one `rep` per REPRESENTANTE record (input: the BIEN INMUEBLE group)
const Step& Lsf();        // `lsf` (input: the BIEN INMUEBLE group)
const Step& Lcbi();       // `lcbi` (input: the BIEN INMUEBLE group)
const Step& Lsi();        // `lsi` (input: the BIEN INMUEBLE group)
const Step& BiccbLoop();  // one `biccb` per BIEN INMUEBLE record with `tm` "B"

// --- the "F" branch ---
const Step& Elemf();          // `elemf` of the FINCA group in kCurrentFincaGroupF (any input)
const Step& Fincacef();       // `fincacef` (input: the FINCA record)
const Step& Lsuelof();        // the `lsuelof` lists (input: the FINCA group)
const Step& Lucf();           // the `lucf` lists (input: the FINCA group)
const Step& GuardLbicenf();   // `lbicenf` unless the FINCA's `tmov` is "B" (input: the FINCA record)
const Step& Lconsf();         // the `lconsf` lists (input: the FINCA group)
const Step& HasLsprf();       // sets kCultivoExistsF (input: the FINCA group)
const Step& Lsprf();          // `lsprf` (input: the FINCA group)
const Step& HasLreparf();     // sets kRepartoExistsF (input: the FINCA group)
const Step& Lreparf();        // `lreparf` (input: the FINCA group)
const Step& FincacefbLoop();  // `fincacefb` when the FINCA's `tmov` is "B" (input: the FINCA group)

// --- tests and blocks built alike over different records ---
// The movement types of a record's `tmov` (or `tm`): "A" or "M", and "B" when it is neither.
Cond MovementAM(const quorix::MemberInfo& tmov);
Cond MovementB(const quorix::MemberInfo& tmov);

// A domicile `df`: of a representative (REPRESENTANTE), of a final-situation holder (SITUACION FINAL)
// and of a community of property (COMUNIDADES DE BIENES). Each member names the input field of the
// output element it is called after; `loint` lists the fields of its guard in the order they are tested.
struct DomicileFields {
    const quorix::MemberInfo& cp;
    const quorix::MemberInfo& cm;
    const quorix::MemberInfo& cmc;
    const quorix::MemberInfo& np;
    const quorix::MemberInfo& nm;
    const quorix::MemberInfo& nem;
    const quorix::MemberInfo& cv;
    const quorix::MemberInfo& tv;
    const quorix::MemberInfo& nv;
    const quorix::MemberInfo& pnp;
    const quorix::MemberInfo& plp;
    const quorix::MemberInfo& snp;
    const quorix::MemberInfo& slp;
    const quorix::MemberInfo& km;
    const quorix::MemberInfo& td;
    const quorix::MemberInfo& tr;  // only its presence: `loint` needs it
    const quorix::MemberInfo& bq;
    const quorix::MemberInfo& es;
    const quorix::MemberInfo& pt;
    const quorix::MemberInfo& pu;
    std::array<const quorix::MemberInfo*, 4> loint;
    const quorix::MemberInfo& dp;
    const quorix::MemberInfo& ac;
    bool posWhenDpNotZero;  // a representative's `pos` needs a postal code; the holders' is always there
};
Step DomicileDf(const DomicileFields& in);

// A holder's share `der` (`cdr`, and `pct` always, the default included) and identification `idpa`.
Step HolderDer(const quorix::MemberInfo& cder, const quorix::MemberInfo& pct);
Step HolderIdpa(const quorix::MemberInfo& nif, const quorix::MemberInfo& anif, const quorix::MemberInfo& nom);

}  // namespace finentrada
