// The FIN input tables as a whole: every root step and all it reaches is sound, and the walks are the
// syntax tree's paths to their records.

#include "converters/finentrada/mapping/finentrada_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/table_check.h"

namespace finentrada {
namespace {

std::u16string Path(const Walk& walk) {
    std::u16string path;
    for (const quorix::mapping::Level& level : walk.levels) {
        if (!path.empty()) path += u" > ";
        path += level.member->localName;
        if (level.store != quorix::mapping::kNoSlot)
            path += u" [" + std::u16string(1, u'a' + level.store) + u"]";
    }
    return path;
}

TEST(FinentradaTables, EveryRootStepIsSound) {
    const std::vector<std::string> problems = quorix::mapping::CheckTables({&kCab, &kLuden}, kSlotCounts);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

// Kept slots are shown as letters: a the expediente group, b its record, c/d the "V" FINCA group and
// record, e/f the BIEN INMUEBLE group and record, g the CONSTRUCCION level, h the apportionment, i the
// REPARTO, j the piece, k/l the "F" FINCA group and record, m the BIEN INMUEBLE group of an `elemr`.
TEST(FinentradaTables, WalksAreTheSyntaxPathsToTheirRecords) {
    const std::u16string levels = u"Split once > Split once > Split once";
    const std::u16string property = levels + u" > Repeated split > Split once";
    const struct {
        const Walk& walk;
        std::u16string path;
    } cases[] = {
        {kWalkCabecera, u"Root > Split once > CABECERA"},
        {kWalkCola, u"Root > Split once > Split once > COLA"},
        {kWalkExpediente,
         u"Root > Split once > Split once > Repeated split > Split once [a] > EXPEDIENTE [b]"},
        {kWalkFincaV, u"Repeated split > Split once [c] > FINCA [d]"},
        {kWalkFincaF, u"Repeated split > Split once [k] > FINCA [l]"},
        {kWalkFincaInGroup, u"FINCA"},
        {kWalkSueloLevels, u"Split once"},
        {kWalkSueloInLevel, u"SUELO"},
        {kWalkUnidadLevels, u"Split once > Split once"},
        {kWalkUnidadInLevel, u"UNIDAD CONSTRUCTIVA"},
        {kWalkConstruccionLevels, levels},
        {kWalkConstruccionInLevel, u"CONSTRUCCION"},
        {kWalkBienInmueble, property + u" > Split once (1) [e] > BIEN INMUEBLE [f]"},
        {kWalkBienInmuebleRecords, property + u" > Split once (1) > BIEN INMUEBLE"},
        {kWalkBienInmuebleR,
         u"Repeated split > Split once > " + property + u" > Split once (1) [m] > BIEN INMUEBLE"},
        {kWalkBienInmuebleInGroup, u"BIEN INMUEBLE"},
        {kWalkSituacionFinal, u"Split once > SITUACI\u00D3N FINAL"},
        {kWalkComunidades, u"Split once > Split once > COMUNIDADES DE BIENES"},
        {kWalkRepresentante, u"Split once > Split once > Split once > REPRESENTANTE"},
        {kWalkSituacionInicial, u"Split once > Split once > Split once > SITUACI\u00D3N INICIAL"},
        {kWalkCultivo, property + u" > Split once > CULTIVO"},
        {kWalkReparto,
         u"Split once > Split once > Split once [g] > Repeated split > Split once > Split once > "
         u"REPARTO > Split once [h] > REPARTO [i]"},
        {kWalkRepartoRecords, property + u" > Split once > REPARTO > Split once > REPARTO"},
        {kWalkPieces, u"PORCENTAJES REPARTO [j]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.walk.problem, "");
        EXPECT_EQ(Path(c.walk), c.path);
    }
}

}  // namespace
}  // namespace finentrada
