// The FIN output tables as a whole: every root step and all it reaches is sound, and the walks are the
// syntax tree's paths to their records.

#include "converters/finsalida/mapping/finsalida_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/table_check.h"

namespace finsalida {
namespace {

using quorix::mapping::Walk;

// Writes a walk as its level names from the outermost to the record, adding the slot number in
// brackets where a level stores its node. A walk that carries a problem comes out as "problem", so
// it matches no expected path.
std::u16string Path(const Walk& walk) {
    std::u16string path;
    for (const quorix::mapping::Level& level : walk.levels) {
        if (!path.empty()) path += u" > ";
        path += level.member->localName;
        // A slot prints as one character counted up from '0', which reads as a digit for slots 0
        // to 9; the highest in use is 6.
        if (level.store != quorix::mapping::kNoSlot)
            path += u" [" + std::u16string(1, u'0' + level.store) + u"]";
    }
    return walk.problem.empty() ? path : u"problem";
}

// The two entry steps are enough as roots because the check follows them to what they reach. A new
// slot has to be counted in `kSlotCounts` too.
TEST(FinsalidaTables, EveryRootStepIsSound) {
    const std::vector<std::string> problems =
        quorix::mapping::CheckTables({&Cabecera(), &Ludsa()}, kSlotCounts);
    // Reports each problem as its own failure, so one run lists them all.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

// The bracketed numbers pin which level fills which slot: moving `kFincaGroup` one level up would
// change "Split once [1] > FINCA".
TEST(FinsalidaTables, WalksAreTheSyntaxPathsToTheirRecords) {
    const struct {
        const Walk& walk;
        std::u16string path;
    } cases[] = {
        {WalkCabecera(), u"Root > Split once [0] > CABECERA"},
        {WalkCola(), u"Split once > COLA"},
        {WalkFinca(), u"Root > Split once > Split once > Repeated split > Split once [1] > FINCA"},
        {WalkSuelo(), u"Split once > SUELO"},
        {WalkUnidadConstructiva(), u"Split once > Split once > UNIDAD CONSTRUCTIVA"},
        {WalkBienInmueble(),
         u"Split once > Split once > Split once > Split once > Repeated split > Split once [2] > BIEN "
         u"INMUEBLE"},
        {WalkSituacionFinal(), u"Split once > SITUACI\u00D3N FINAL"},
        {WalkComunidades(), u"Split once > Split once > COMUNIDADES DE BIENES"},
        {WalkRepresentante(), u"Split once > Split once > REPRESENTANTE"},
        {WalkConstruccion(), u"Split once > Split once > Split once > CONSTRUCCION"},
        {WalkCultivo(), u"Split once > Split once > Split once > Split once > Split once > CULTIVO"},
        {WalkReparto(),
         u"Split once > Split once > Split once [3] > Split once > Split once > REPARTO > Split once [4] > "
         u"REPARTO [5]"},
        {WalkPiece(), u"PORCENTAJES REPARTO [6]"},
        {WalkJoinConstruccion(), u"CONSTRUCCION"},
    };
    for (const auto& c : cases) EXPECT_EQ(Path(c.walk), c.path);
}

}  // namespace
}  // namespace finsalida
