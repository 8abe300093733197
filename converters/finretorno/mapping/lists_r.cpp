// The CONSTRUCCION, CULTIVO and REPARTO lists of an `elemsr` and the COMUNIDADES DE BIENES list of its
// `bij`: the entries of the "F" branch, each list there only when its records meet a property that
// carries expediente data. The group's constructions meet every property of the group; a piece's
// crops and apportionments only the properties of their own piece. Nothing here sets the record label.

#include "converters/common/mapping/records/walk_to_record.h"
#include "converters/finretorno/finretorno4_syntax.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno {

using namespace quorix::mapping;

namespace {

const SyntaxTree kSyntax{FINRETORNO4::TheSyntax().root, in::kNodeNames};

// From a FINCA group to its CONSTRUCCION records, keeping their level, and from that level to every
// property of the group.
const Walk kWalkGroupConstruccionesKeepingLevel =
    WalkFrom(kSyntax, u"FINCA", 1, u"CONSTRUCCION", {{1, kConstruccionSplit}});
const Walk kWalkLevelBienesInmuebles = WalkFrom(kSyntax, u"CONSTRUCCION", 1, u"BIEN INMUEBLE");
// From a FINCA group to the CULTIVO and REPARTO records of its pieces, keeping the piece, and from a
// piece to its own properties.
const Walk kWalkGroupCultivosKeepingPiece = WalkFrom(kSyntax, u"FINCA", 1, u"CULTIVO", {{2, kCurrentPieceR}});
const Walk kWalkGroupRepartosKeepingPiece =
    WalkToRecordFrom(kSyntax, u"FINCA", 1, u"REPARTO", {{4, kCurrentPieceR}});
const Walk kWalkPieceBienesInmuebles = WalkFrom(kSyntax, u"CULTIVO", 2, u"BIEN INMUEBLE");

}  // namespace

const Step kHasLconscsR = AlterationExistence(kWalkGroupConstruccionesKeepingLevel, cons(u"tr"),
                                              kConstruccionSplit, kWalkLevelBienesInmuebles, kLconscsRExists);
const Step kMapLconscsR = LconscsList(kCurrentFincaGroupR);

const Step kHasLsprcsR = AlterationExistence(kWalkGroupCultivosKeepingPiece, cult(u"tr"), kCurrentPieceR,
                                             kWalkPieceBienesInmuebles, kLsprcsRExists);
const Step kMapLsprcsR = LsprcsList(kCurrentFincaGroupR);

const Step kHasLreparcsR = AlterationExistence(kWalkGroupRepartosKeepingPiece, repa(u"tr"), kCurrentPieceR,
                                               kWalkPieceBienesInmuebles, kLreparcsRExists);
const Step kMapLreparcsR = LreparcsList(kCurrentFincaGroupR, u"");

// Input: the property piece ("Split once (1)") that the `bij` maps.
const Step kHasLcbiR = ExistenceTest(kWalkPieceComunidades, comb(u"tr"), kLcbiRExists);
const Step kMapLcbiR = FromRecord(kCurrentBienInmuebleGroupR, LcbiList());

}  // namespace finretorno
