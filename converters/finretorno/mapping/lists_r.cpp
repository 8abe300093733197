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

const SyntaxTree& Syntax() {
    static const SyntaxTree syntax{FINRETORNO4::TheSyntax().root, in::kNodeNames};
    return syntax;
}

// From a FINCA group to its CONSTRUCCION records, keeping their level, and from that level to every
// property of the group.
const Walk& WalkGroupConstruccionesKeepingLevel() {
    static const Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CONSTRUCCION", {{1, kConstruccionSplit}});
    return walk;
}
const Walk& WalkLevelBienesInmuebles() {
    static const Walk walk = WalkFrom(Syntax(), u"CONSTRUCCION", 1, u"BIEN INMUEBLE");
    return walk;
}
// From a FINCA group to the CULTIVO and REPARTO records of its pieces, keeping the piece, and from a
// piece to its own properties.
const Walk& WalkGroupCultivosKeepingPiece() {
    static const Walk walk = WalkFrom(Syntax(), u"FINCA", 1, u"CULTIVO", {{2, kCurrentPieceR}});
    return walk;
}
const Walk& WalkGroupRepartosKeepingPiece() {
    static const Walk walk = WalkToRecordFrom(Syntax(), u"FINCA", 1, u"REPARTO", {{4, kCurrentPieceR}});
    return walk;
}
const Walk& WalkPieceBienesInmuebles() {
    static const Walk walk = WalkFrom(Syntax(), u"CULTIVO", 2, u"BIEN INMUEBLE");
    return walk;
}

}  // namespace

const Step& HasLconscsR() {
    static const Step step = [] {
        return AlterationExistence(WalkGroupConstruccionesKeepingLevel(), cons(u"tr"), kConstruccionSplit,
                                   WalkLevelBienesInmuebles(), kLconscsRExists);
    }();
    return step;
}
const Step& MapLconscsR() {
    static const Step step = [] { return LconscsList(kCurrentFincaGroupR); }();
    return step;
}

const Step& HasLsprcsR() {
    static const Step step = [] {
        return AlterationExistence(WalkGroupCultivosKeepingPiece(), cult(u"tr"), kCurrentPieceR,
                                   WalkPieceBienesInmuebles(), kLsprcsRExists);
    }();
    return step;
}
const Step& MapLsprcsR() {
    static const Step step = [] { return LsprcsList(kCurrentFincaGroupR); }();
    return step;
}

const Step& HasLreparcsR() {
    static const Step step = [] {
        return AlterationExistence(WalkGroupRepartosKeepingPiece(), repa(u"tr"), kCurrentPieceR,
                                   WalkPieceBienesInmuebles(), kLreparcsRExists);
    }();
    return step;
}
const Step& MapLreparcsR() {
    static const Step step = [] { return LreparcsList(kCurrentFincaGroupR, u""); }();
    return step;
}

// Input: the property piece ("Split once (1)") that the `bij` maps.
const Step& HasLcbiR() {
    static const Step step = [] {
        return ExistenceTest(WalkPieceComunidades(), comb(u"tr"), kLcbiRExists);
    }();
    return step;
}
const Step& MapLcbiR() {
    static const Step step = [] { return FromRecord(kCurrentBienInmuebleGroupR, LcbiList()); }();
    return step;
}

}  // namespace finretorno
