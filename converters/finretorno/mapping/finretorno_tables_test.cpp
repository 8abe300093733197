// The FIN return tables as a whole: every root step and all it reaches is sound, and the walks are the
// syntax tree's paths to their records.

#include "converters/finretorno/mapping/finretorno_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/table_check.h"

namespace finretorno {
namespace {

using quorix::mapping::Walk;

std::u16string Path(const Walk& walk) {
    std::u16string path;
    for (const quorix::mapping::Level& level : walk.levels) {
        if (!path.empty()) path += u" > ";
        path += level.member->localName;
        if (level.store != quorix::mapping::kNoSlot)
            path += u" [" + std::u16string(1, u'0' + level.store) + u"]";
    }
    return path;
}

// The entry points still without rows are roots too, so that whatever fills them is checked here.
TEST(FinretornoTables, EveryRootStepIsSound) {
    const std::vector<std::string> problems = quorix::mapping::CheckTables(
        {&Header(),     &Ludsa(),      &HasLsuelocsF(), &MapLsuelocsF(), &HasLuccsF(),
         &MapLuccsF(),  &HasLbicsF(),  &MapLbicsF(),    &HasLconscsF(),  &MapLconscsF(),
         &HasLsprcsF(), &MapLsprcsF(), &HasLreparcsF(), &MapLreparcsF(), &MapLsfF(),
         &HasLcbiF(),   &MapLcbiF(),   &WalkElemsr(),   &HasLcbiR(),     &MapLcbiR()},
        kSlotCounts);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(FinretornoTables, WalksAreTheSyntaxPathsToTheirRecords) {
    EXPECT_EQ(Path(WalkCabecera()), u"Root > Split once [0] > CABECERA");
    EXPECT_EQ(Path(WalkHeaderCola()), u"Split once > COLA");
    EXPECT_EQ(Path(WalkExpediente()),
              u"Root > Split once > Split once > Repeated split > Split once [1] > EXPEDIENTE [2]");
    EXPECT_EQ(Path(WalkExpedienteFincas()), u"Repeated split > Split once [3] > FINCA [4]");
    EXPECT_EQ(Path(WalkGroupFinca()), u"FINCA");
    EXPECT_EQ(Path(WalkGroupSuelos()), u"Split once > SUELO");
    EXPECT_EQ(Path(WalkGroupUnidadesConstructivas()), u"Split once > Split once > UNIDAD CONSTRUCTIVA");
    EXPECT_EQ(Path(WalkGroupBienesInmuebles()),
              u"Split once > Split once > Split once > Repeated split > Split once > Split once (1) > "
              u"BIEN INMUEBLE");
    EXPECT_EQ(Path(WalkGroupBienesInmueblesKeepingPiece()),
              u"Split once > Split once > Split once > Repeated split > Split once > Split once (1) [5] > "
              u"BIEN INMUEBLE");
    EXPECT_EQ(Path(WalkPieceRepresentantes()), u"Split once > Split once > REPRESENTANTE");
}

}  // namespace
}  // namespace finretorno
