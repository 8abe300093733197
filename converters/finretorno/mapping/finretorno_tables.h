#pragma once
// The FIN return mapping's tables as the table files share them: the mapping state's slots, the walks
// read off the FINRETORNO4 syntax, the steps that one file defines and another calls, and the blocks
// built alike over different fields. Every step's input node is the record it reads unless its
// comment says otherwise.

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/finretorno/mapping/finretorno_input_schema.h"
#include "converters/finretorno/mapping/finretorno_output_schema.h"

namespace finretorno {

// --- the mapping state ---
// Current records (MappingState::CurrentRecord).
inline constexpr quorix::mapping::RecordSlot kCurrentHeaderSplit = 0;         // the header's "Split once"
inline constexpr quorix::mapping::RecordSlot kCurrentExpedienteGroup = 1;     // an expediente's "Split once"
inline constexpr quorix::mapping::RecordSlot kCurrentExpediente = 2;          // its EXPEDIENTE record
inline constexpr quorix::mapping::RecordSlot kCurrentFincaGroup = 3;          // a FINCA group's "Split once"
inline constexpr quorix::mapping::RecordSlot kCurrentFinca = 4;               // its FINCA record
inline constexpr quorix::mapping::RecordSlot kCurrentBienInmuebleGroupF = 5;  // a property piece, "F" branch
inline constexpr quorix::mapping::RecordSlot kCurrentFincaGroupR = 6;  // the "R" branch's own FINCA group
inline constexpr quorix::mapping::RecordSlot kCurrentFincaR = 7;       // and its FINCA record
// The REPARTO walk of an `elemsf`: the FINCA group's "Split once" of CONSTRUCCION records, the "Split
// once" of a REPARTO record and its pieces, that record, and the piece and CONSTRUCCION record of the
// share joins.
inline constexpr quorix::mapping::RecordSlot kConstruccionSplit = 8;
inline constexpr quorix::mapping::RecordSlot kRepartoSplit = 9;
inline constexpr quorix::mapping::RecordSlot kCurrentReparto = 10;
inline constexpr quorix::mapping::RecordSlot kCurrentPiece = 11;
// The "R" branch's property piece ("Split once (1)"), kept by its BIEN INMUEBLE walk for `lcbi`.
inline constexpr quorix::mapping::RecordSlot kCurrentBienInmuebleGroupR = 12;
// The "Split once" nodes at which the "R" SUELO and UNIDAD CONSTRUCTIVA tests found their records: each
// test walks to the group's properties again from there.
inline constexpr quorix::mapping::RecordSlot kSueloSplitR = 13;
inline constexpr quorix::mapping::RecordSlot kUnidadConstructivaSplitR = 14;
// The piece of a FINCA group ("Split once" under its "Repeated split") whose CULTIVO or REPARTO record
// the "R" branch's tests pair with that piece's properties.
inline constexpr quorix::mapping::RecordSlot kCurrentPieceR = 15;
// Existence flags (MappingState::Flag), each cleared by the step that calls its test.
inline constexpr quorix::mapping::FlagSlot kFincaExists = 0;  // the FINCA group has its FINCA record
inline constexpr quorix::mapping::FlagSlot kLsuelocsFExists = 1;
inline constexpr quorix::mapping::FlagSlot kLuccsFExists = 2;
inline constexpr quorix::mapping::FlagSlot kLbicsFExists = 3;
inline constexpr quorix::mapping::FlagSlot kLconscsFExists = 4;
inline constexpr quorix::mapping::FlagSlot kLsprcsFExists = 5;
inline constexpr quorix::mapping::FlagSlot kLreparcsFExists = 6;
inline constexpr quorix::mapping::FlagSlot kLcbiFExists = 7;  // a property's COMUNIDADES DE BIENES
inline constexpr quorix::mapping::FlagSlot kLconscsRExists = 8;
inline constexpr quorix::mapping::FlagSlot kLsprcsRExists = 9;
inline constexpr quorix::mapping::FlagSlot kLreparcsRExists = 10;
inline constexpr quorix::mapping::FlagSlot kFincacsRExists = 11;  // a property of the group carries data
inline constexpr quorix::mapping::FlagSlot kLsuelocsRExists = 12;
inline constexpr quorix::mapping::FlagSlot kLuccsRExists = 13;
inline constexpr quorix::mapping::FlagSlot kLcbiRExists = 14;  // the "R" property's COMUNIDADES DE BIENES

inline constexpr quorix::mapping::SlotCounts kSlotCounts{16, 15, 0};

// --- walks ---
// Root > Split once (kept in kCurrentHeaderSplit) > CABECERA
const quorix::mapping::Walk& WalkCabecera();
// From the header's "Split once": Split once > COLA
const quorix::mapping::Walk& WalkHeaderCola();
// Root > Split once > Split once > Repeated split > Split once (kept in kCurrentExpedienteGroup) >
// EXPEDIENTE (kept in kCurrentExpediente)
const quorix::mapping::Walk& WalkExpediente();
// From an expediente's "Split once": Repeated split > Split once (kept in kCurrentFincaGroup) > FINCA
// (kept in kCurrentFinca)
const quorix::mapping::Walk& WalkExpedienteFincas();
// From a FINCA group's "Split once": its FINCA record
const quorix::mapping::Walk& WalkGroupFinca();
// From a FINCA group's "Split once": Split once > SUELO
const quorix::mapping::Walk& WalkGroupSuelos();
// From a FINCA group's "Split once": Split once > Split once > UNIDAD CONSTRUCTIVA
const quorix::mapping::Walk& WalkGroupUnidadesConstructivas();
// From a FINCA group's "Split once": Split once > Split once > Split once > Repeated split > Split once >
// Split once (1), the property piece > BIEN INMUEBLE; the builder's walk keeps each piece in
// kCurrentBienInmuebleGroupF, the test's walk keeps nothing.
const quorix::mapping::Walk& WalkGroupBienesInmuebles();
const quorix::mapping::Walk& WalkGroupBienesInmueblesKeepingPiece();
// The same walk for the "R" branch, keeping each piece in kCurrentBienInmuebleGroupR.
const quorix::mapping::Walk& WalkGroupBienesInmueblesKeepingPieceR();
// From a property piece ("Split once (1)"): Split once > Split once > REPRESENTANTE
const quorix::mapping::Walk& WalkPieceRepresentantes();
// From an expediente's "Split once": Repeated split > Split once (kept in kCurrentFincaGroupR) > FINCA
// (kept in kCurrentFincaR)
const quorix::mapping::Walk& WalkExpedienteFincasR();
// From a FINCA group's "Split once": Split once > Split once > Split once > CONSTRUCCION, and on to
// Repeated split > Split once > Split once > CULTIVO
const quorix::mapping::Walk& WalkGroupConstrucciones();
const quorix::mapping::Walk& WalkGroupCultivos();
// From a FINCA group's "Split once": the level-6 "Split once" nodes of its pieces (those that hold the
// REPARTO groups and CULTIVO records), and from one of them REPARTO > Split once > REPARTO.
const quorix::mapping::Walk& WalkGroupRepartoLevels();
const quorix::mapping::Walk& WalkLevelRepartos();
// From a FINCA group's "Split once" to every REPARTO record, keeping kConstruccionSplit, kRepartoSplit
// and kCurrentReparto; from a REPARTO's "Split once" its PORCENTAJES REPARTO pieces (kept in
// kCurrentPiece); from a CONSTRUCCION split its CONSTRUCCION records.
const quorix::mapping::Walk& WalkGroupRepartos();
const quorix::mapping::Walk& WalkRepartoPieces();
const quorix::mapping::Walk& WalkSplitConstrucciones();
// From a property piece: Split once > SITUACION FINAL, and Split once > Split once > COMUNIDADES DE
// BIENES
const quorix::mapping::Walk& WalkPieceSituacionesFinales();
const quorix::mapping::Walk& WalkPieceComunidades();
// The "R" SUELO and UNIDAD CONSTRUCTIVA tests: from a FINCA group's "Split once" to the records, keeping
// the "Split once" that holds them (kSueloSplitR, kUnidadConstructivaSplitR), and from that node on to
// the group's BIEN INMUEBLE records.
const quorix::mapping::Walk& WalkGroupSuelosKeepingSplitR();
const quorix::mapping::Walk& WalkSueloSplitBienesInmuebles();
const quorix::mapping::Walk& WalkGroupUnidadesConstructivasKeepingSplitR();
const quorix::mapping::Walk& WalkUnidadConstructivaSplitBienesInmuebles();

// --- entry steps ---
const quorix::mapping::Step& Header();  // `cabecera` under the root, from the header document
const quorix::mapping::Step& Ludsa();   // `ludsa` under the root, from a group document

// --- an expediente, in the order `udsa` builds it (input: the EXPEDIENTE record) ---
const quorix::mapping::Step& ExpedienteExp();  // `exp`, the expediente's own data
// `lelems`: the "F" branch walk over the FINCA groups of kCurrentExpedienteGroup, then the "R" one.
const quorix::mapping::Step& Lelems();
// The `elemsf` hub for kCurrentFincaGroup: `fincacs` and the six lists, each when its records exist.
const quorix::mapping::Step& MapElemsf();

// --- a FINCA record's data, in the order `fincacs` builds it (input: the FINCA record) ---
const quorix::mapping::Step& Fincacs();   // `fincacs` > `fincas` > `idfcat`, `dt`, then the two below
const quorix::mapping::Step& Dff();       // surfaces `ssf` and centroid `cen`, when any is given
const quorix::mapping::Step& Dval();      // values, when `apv` or `cfcvc` is not zero
const quorix::mapping::Step& FincaExp();  // movement `exp` after `fincas`
const quorix::mapping::Step& Tmovb();     // `tmovb`, last in `fincacs`

// --- the lists of an `elemsf` ---
// Each test gets the FINCA group node, sets its flag (kLsuelocsFExists ... kLreparcsFExists) when the
// group holds a record of its list, never clears it, and writes its record label. Each builder gets
// the same node and the `elemsf` element, reads kCurrentFincaGroup and creates its list under
// `elemsf`. The hub runs them through ExistencePair, in this order.
const quorix::mapping::Step& HasLsuelocsF();  // SUELO: `lsuelocs`
const quorix::mapping::Step& MapLsuelocsF();
const quorix::mapping::Step& HasLuccsF();  // UNIDAD CONSTRUCTIVA: `luccs`
const quorix::mapping::Step& MapLuccsF();
const quorix::mapping::Step& HasLbicsF();    // BIEN INMUEBLE: `lbics`, each piece kept in
const quorix::mapping::Step& MapLbicsF();    // kCurrentBienInmuebleGroupF
const quorix::mapping::Step& HasLconscsF();  // CONSTRUCCION: `lconscs`
const quorix::mapping::Step& MapLconscsF();
const quorix::mapping::Step& HasLsprcsF();  // CULTIVO: `lsprcs`
const quorix::mapping::Step& MapLsprcsF();
const quorix::mapping::Step& HasLreparcsF();  // REPARTO: `lreparcs`
const quorix::mapping::Step& MapLreparcsF();
// The CONSTRUCCION, CULTIVO, REPARTO and COMUNIDADES DE BIENES lists as both branches build them:
// each of the first three reads its FINCA group from `group`; the first share pass of `lreparcs` sets
// `shareLabel` unless it is empty; `lcbi` walks its input node, the property piece.
quorix::mapping::Step LconscsList(quorix::mapping::RecordSlot group);
quorix::mapping::Step LsprcsList(quorix::mapping::RecordSlot group);
quorix::mapping::Step LreparcsList(quorix::mapping::RecordSlot group, std::u16string shareLabel);
quorix::mapping::Step LcbiList();
// The entries of the three lists, each for one record (input: the record): `suelocs` holds `suelos`
// and its movement `exp`, `uccs` holds `ucs` and its `exp`; `bij` is a BIEN INMUEBLE record's entry.
const quorix::mapping::Step& MapSuelosF();
const quorix::mapping::Step& MapExpSuelocsF();
const quorix::mapping::Step& MapUcsF();
const quorix::mapping::Step& MapExpUccsF();
const quorix::mapping::Step& MapBijF();
// The building data `dfuc` and the value data `dvuc`, last in `ucs` (input: the UNIDAD CONSTRUCTIVA
// record).
const quorix::mapping::Step& MapDfucF();
const quorix::mapping::Step& MapDvucF();
// The blocks of a `bij` (input: the BIEN INMUEBLE record): the location `locs`, last in `dt`; the
// economic data `debi` and the representatives `rep` (which read the piece from
// kCurrentBienInmuebleGroupF), last in `bi`; the tax data `inft` and the movement `exp` after `bi`.
const quorix::mapping::Step& MapLocsF();
const quorix::mapping::Step& MapDebiF();
const quorix::mapping::Step& MapRepF();
const quorix::mapping::Step& MapInftF();
const quorix::mapping::Step& MapExpBijF();
// A property's lists, for the `bij` of kCurrentBienInmuebleGroupF, each with the piece as its input
// node and the `bij` element: `lsf`, and the COMUNIDADES DE BIENES test (sets kLcbiFExists, which
// `bij` clears) with its list.
const quorix::mapping::Step& MapLsfF();
const quorix::mapping::Step& HasLcbiF();
const quorix::mapping::Step& MapLcbiF();
// The entry and the blocks that read the piece, built alike in both branches over the piece slot a
// branch keeps: the representatives, whose walk sets `label` when one is given; the final situation
// (input: the piece), whose walk sets `label` likewise and whose `sft` entries end in the block that
// `exp` builds; and the whole `bij`, its lists and COMUNIDADES DE BIENES pair run on the piece kept in
// `piece`.
quorix::mapping::Step Rep(quorix::mapping::RecordSlot piece, std::u16string label);
struct MovementFields;
using MovementBlock = quorix::mapping::Step (*)(const MovementFields&);
quorix::mapping::Step Lsf(std::u16string label, MovementBlock exp);
struct BijForm {
    quorix::mapping::RecordSlot piece;
    const quorix::mapping::Step& rep;
    const quorix::mapping::Step& lsf;
    quorix::mapping::FlagSlot lcbiExists;
    const quorix::mapping::Step& hasLcbi;
    const quorix::mapping::Step& mapLcbi;
};
quorix::mapping::Step Bij(const BijForm& form);
// The "R" branch: gets the expediente's "Split once" node and the `lelems` element; keeps its groups
// and records in kCurrentFincaGroupR and kCurrentFincaR and writes no record label.
const quorix::mapping::Step& WalkElemsr();
// The `elemsr` of kCurrentFincaGroupR and kCurrentFincaR: `fincacs` when a property of the group
// carries expediente data, then the lists of the "R" branch, each test and builder getting the group
// node (the builders the `elemsr` element).
const quorix::mapping::Step& MapElemsr();
const quorix::mapping::Step& HasLsuelocsR();
const quorix::mapping::Step& MapLsuelocsR();
const quorix::mapping::Step& HasLuccsR();
const quorix::mapping::Step& MapLuccsR();
const quorix::mapping::Step& WalkLbicsR();
const quorix::mapping::Step& HasLconscsR();
const quorix::mapping::Step& MapLconscsR();
const quorix::mapping::Step& HasLsprcsR();
const quorix::mapping::Step& MapLsprcsR();
const quorix::mapping::Step& HasLreparcsR();
const quorix::mapping::Step& MapLreparcsR();
const quorix::mapping::Step& WalkBicreg();
// The COMUNIDADES DE BIENES list of an "R" `bij`: the test gets the piece node ("Split once (1)") and
// sets kLcbiRExists, which the `bij` builder clears; the builder gets the `bij` element and reads the
// piece from kCurrentBienInmuebleGroupR.
const quorix::mapping::Step& HasLcbiR();
const quorix::mapping::Step& MapLcbiR();
// A BIEN INMUEBLE record carries expediente data unless its `tegc` and `reoa` are blank (zeros are
// content), its `aeoa` is zero and its date reads "0001-01-01"; absent when one of the six fields is.
quorix::mapping::Cond CarriesExpedienteData();
// The existence test of an "R" list: every record of `records` with `tr` starts the walk to the
// properties (`properties`) again from the node that the records' walk kept in `kept`; the first
// property that carries expediente data raises `flag`, and from then on nothing more is read.
quorix::mapping::Step AlterationExistence(const quorix::mapping::Walk& records, const quorix::MemberInfo& tr,
                                          quorix::mapping::RecordSlot kept,
                                          const quorix::mapping::Walk& properties,
                                          quorix::mapping::FlagSlot flag);

// --- blocks built alike over different fields ---
// A street address `dir`: the expediente's fiscal domicile and a FINCA's urban location. `cv` is the
// street code, written only when not zero in the domicile and as it stands in the location.
struct DirFields {
    const quorix::MemberInfo& cv;
    const quorix::MemberInfo& tv;
    const quorix::MemberInfo& nv;
    const quorix::MemberInfo& pnp;
    const quorix::MemberInfo& plp;
    const quorix::MemberInfo& snp;
    const quorix::MemberInfo& slp;
    const quorix::MemberInfo& km;
    const quorix::MemberInfo& td;
};
enum class StreetCode { kWhenNotZero, kAsItStands };
quorix::mapping::Step Dir(const DirFields& in, StreetCode cv);

// The interior location `loint` of a property's and a representative's address: built when one of
// its four fields is not blank, each written when not blank.
struct LointFields {
    const quorix::MemberInfo& bq;
    const quorix::MemberInfo& es;
    const quorix::MemberInfo& pt;
    const quorix::MemberInfo& pu;
};
quorix::mapping::Step Loint(const LointFields& in);

// The rural part `lorus` of a location: `cma` and `czc` when not zero, the pair `cpp` as it stands,
// the place name `npa` and the code `cpaj`. Under `lous` it is built only for a polygon or parcel
// that is not zero, with name and code only when given; under `lors` always, with the name's "NC"
// default, and the code with its "NC" default (a FINCA) or as it stands (a BIEN INMUEBLE).
struct LorusFields {
    const quorix::MemberInfo& cma;
    const quorix::MemberInfo& czc;
    const quorix::MemberInfo& cpo;
    const quorix::MemberInfo& cpa;
    const quorix::MemberInfo& npa;
    const quorix::MemberInfo& cpaj;
};
enum class LorusForm { kUrban, kRusticCodeDefaulted, kRusticCodeAsItStands };
quorix::mapping::Step Lorus(const LorusFields& in, LorusForm form);

// A movement `exp` over a record's movement fields: `texp`, the date `fac`, and the `expg` and `expec`
// blocks. Type movr2 (FINCA, SUELO, UNIDAD CONSTRUCTIVA) leaves out what is blank or zero: `texp`
// blank, the default date, each block whose year is zero; a share's movr2 (PORCENTAJES REPARTO) leaves
// out `texp` only when zeros and blanks fill its four characters. Type movr (BIEN INMUEBLE) writes `texp`,
// `fac` and `expg` whenever their fields exist, with defaults, and `expec` unless its three fields are
// all blank or zero.
enum class MovementForm { kMovr2, kMovr2Share, kMovr };
struct MovementFields {
    const quorix::MemberInfo& texp;
    const quorix::MemberInfo& facYear;
    const quorix::MemberInfo& facMonth;
    const quorix::MemberInfo& facDay;
    const quorix::MemberInfo& expgYear;
    const quorix::MemberInfo& expgReference;
    const quorix::MemberInfo& expgOffice;
    const quorix::MemberInfo& expecYear;
    const quorix::MemberInfo& expecReference;
    const quorix::MemberInfo& expecOffice;
};
quorix::mapping::Step MovementExp(const MovementFields& in, MovementForm form);
// The expediente block that ends every `suelocs`, `uccs` and `sft` entry of the "R" branch: the movr2
// block, so the `suelocs` and `uccs` entries share the "F" entries' MapExpSuelocsF() and MapExpUccsF().
quorix::mapping::Step MovementExpR(const MovementFields& in);

// The domicile `df` of a holder record: `loine` unless both codes are zero, `dir` unless street type
// and name are both blank, `loint` unless its four fields are blank, `pos` for a postal code that is
// not zero. `plant` is the floor (the record's second `pl`), `pt` the door.
struct HolderDfFields {
    const quorix::MemberInfo& cpine;
    const quorix::MemberInfo& cmine;
    const quorix::MemberInfo& cmc;
    const quorix::MemberInfo& np;
    const quorix::MemberInfo& nm;
    const quorix::MemberInfo& nem;
    const quorix::MemberInfo& cvp;
    const quorix::MemberInfo& tv;
    const quorix::MemberInfo& nv;
    const quorix::MemberInfo& pnp;
    const quorix::MemberInfo& pl;
    const quorix::MemberInfo& snp;
    const quorix::MemberInfo& sl;
    const quorix::MemberInfo& km;
    const quorix::MemberInfo& bq;
    const quorix::MemberInfo& es;
    const quorix::MemberInfo& plant;
    const quorix::MemberInfo& pt;
    const quorix::MemberInfo& dne;
    const quorix::MemberInfo& dpos;
    const quorix::MemberInfo& ac;
};
quorix::mapping::Step HolderDf(const HolderDfFields& in);

}  // namespace finretorno
