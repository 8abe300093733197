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
    const std::vector<std::string> problems = quorix::mapping::CheckTables({&Cab(), &Luden()}, kSlotCounts);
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
        {WalkCabecera(), u"Root > Split once > CABECERA"},
        {WalkCola(), u"Root > Split once > Split once > COLA"},
        {WalkExpediente(),
         u"Root > Split once > Split once > Repeated split > Split once [a] > EXPEDIENTE [b]"},
        {WalkFincaV(), u"Repeated split > Split once [c] > FINCA [d]"},
        {WalkFincaF(), u"Repeated split > Split once [k] > FINCA [l]"},
        {WalkFincaInGroup(), u"FINCA"},
        {WalkSueloLevels(), u"Split once"},
        {WalkSueloInLevel(), u"SUELO"},
        {WalkUnidadLevels(), u"Split once > Split once"},
        {WalkUnidadInLevel(), u"UNIDAD CONSTRUCTIVA"},
        {WalkConstruccionLevels(), levels},
        {WalkConstruccionInLevel(), u"CONSTRUCCION"},
        {WalkBienInmueble(), property + u" > Split once (1) [e] > BIEN INMUEBLE [f]"},
        {WalkBienInmuebleRecords(), property + u" > Split once (1) > BIEN INMUEBLE"},
        {WalkBienInmuebleR(),
         u"Repeated split > Split once > " + property + u" > Split once (1) [m] > BIEN INMUEBLE"},
        {WalkBienInmuebleInGroup(), u"BIEN INMUEBLE"},
        {WalkSituacionFinal(), u"Split once > SITUACI\u00D3N FINAL"},
        {WalkComunidades(), u"Split once > Split once > COMUNIDADES DE BIENES"},
        {WalkRepresentante(), u"Split once > Split once > Split once > REPRESENTANTE"},
        {WalkSituacionInicial(), u"Split once > Split once > Split once > SITUACI\u00D3N INICIAL"},
        {WalkCultivo(), property + u" > Split once > CULTIVO"},
        {WalkReparto(),
         u"Split once > Split once > Split once [g] > Repeated split > Split once > Split once > "
         u"REPARTO > Split once [h] > REPARTO [i]"},
        {WalkRepartoRecords(), property + u" > Split once > REPARTO > Split once > REPARTO"},
        {WalkPieces(), u"PORCENTAJES REPARTO [j]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.walk.problem, "");
        EXPECT_EQ(Path(c.walk), c.path);
    }
}

}  // namespace
}  // namespace finentrada
