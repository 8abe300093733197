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

std::u16string Path(const Walk& walk) {
    std::u16string path;
    for (const quorix::mapping::Level& level : walk.levels) {
        if (!path.empty()) path += u" > ";
        path += level.member->localName;
        if (level.store != quorix::mapping::kNoSlot)
            path += u" [" + std::u16string(1, u'0' + level.store) + u"]";
    }
    return walk.problem.empty() ? path : u"problem";
}

TEST(FinsalidaTables, EveryRootStepIsSound) {
    const std::vector<std::string> problems =
        quorix::mapping::CheckTables({&kCabecera, &kLudsa}, kSlotCounts);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(FinsalidaTables, WalksAreTheSyntaxPathsToTheirRecords) {
    const struct {
        const Walk& walk;
        std::u16string path;
    } cases[] = {
        {kWalkCabecera, u"Root > Split once [0] > CABECERA"},
        {kWalkCola, u"Split once > COLA"},
        {kWalkFinca, u"Root > Split once > Split once > Repeated split > Split once [1] > FINCA"},
        {kWalkSuelo, u"Split once > SUELO"},
        {kWalkUnidadConstructiva, u"Split once > Split once > UNIDAD CONSTRUCTIVA"},
        {kWalkBienInmueble,
         u"Split once > Split once > Split once > Split once > Repeated split > Split once [2] > BIEN "
         u"INMUEBLE"},
        {kWalkSituacionFinal, u"Split once > SITUACI\u00D3N FINAL"},
        {kWalkComunidades, u"Split once > Split once > COMUNIDADES DE BIENES"},
        {kWalkRepresentante, u"Split once > Split once > REPRESENTANTE"},
        {kWalkConstruccion, u"Split once > Split once > Split once > CONSTRUCCION"},
        {kWalkCultivo, u"Split once > Split once > Split once > Split once > Split once > CULTIVO"},
        {kWalkReparto,
         u"Split once > Split once > Split once [3] > Split once > Split once > REPARTO > Split once [4] > "
         u"REPARTO [5]"},
        {kWalkPiece, u"PORCENTAJES REPARTO [6]"},
        {kWalkJoinConstruccion, u"CONSTRUCCION"},
    };
    for (const auto& c : cases) EXPECT_EQ(Path(c.walk), c.path);
}

}  // namespace
}  // namespace finsalida
