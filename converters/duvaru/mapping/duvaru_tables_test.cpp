// DUVARU's tables as a whole: every root step and all it reaches is sound, and the walks are the
// syntax tree's paths to the record types.

#include "converters/duvaru/mapping/duvaru_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/table_check.h"

namespace duvaru {
namespace {

using quorix::mapping::Walk;

// Writes a walk as its node names, with the record slot in brackets where a level stores one. The
// slot is printed as a single digit, which holds for slots 0 to 9; kSlotCounts has five.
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

TEST(DuvaruTables, EveryRootStepIsSound) {
    // Starting from the two entry steps covers whatever they reach; each problem found is reported
    // as its own failure.
    const std::vector<std::string> problems = quorix::mapping::CheckTables({&Cab(), &Luden()}, kSlotCounts);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(DuvaruTables, WalksAreTheSyntaxPathsToTheirRecords) {
    EXPECT_EQ(Path(WalkCabecera()), u"Root > Split once > CABECERA");
    EXPECT_EQ(Path(WalkCola()), u"Root > Split once > Split once > COLA");
    EXPECT_EQ(Path(WalkExpedientes()),
              u"Root > Split once > Split once > Repeated split > Split once [0] > EXPEDIENTE [1]");
    // This walk and the next visit the same records but keep them in different slots: WalkElemr
    // writes only slot 4 and leaves 2 and 3 alone.
    EXPECT_EQ(Path(WalkElemv()), u"Repeated split > Split once [2] > BIEN INMUEBLE [3]");
    EXPECT_EQ(Path(WalkElemr()), u"Repeated split > Split once > BIEN INMUEBLE [4]");
    // From here on the paths start below a property piece, so the piece's own node is not part of
    // them.
    EXPECT_EQ(Path(WalkFinalSituations()), u"Split once > SITUACI\u00D3N FINAL");
    EXPECT_EQ(Path(WalkCommunities()), u"Split once > Split once > COMUNIDADES DE BIENES");
    EXPECT_EQ(Path(WalkRepresentatives()), u"Split once > Split once > Split once > REPRESENTANTE");
    EXPECT_EQ(Path(WalkInitialSituations()), u"Split once > Split once > Split once > SITUACIONES INICIALES");
}

}  // namespace
}  // namespace duvaru
