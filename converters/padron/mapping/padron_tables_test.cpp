// PADRON's tables as a whole: every root step and all it reaches is sound, and the walks are the
// syntax tree's paths to the record types.

#include "converters/padron/mapping/padron_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/common/mapping/core/table_check.h"
#include "converters/padron/padron4_syntax.h"

namespace padron {
namespace {

using quorix::mapping::Walk;

// Renders a walk as text, so that one comparison checks both node names and kept slots: a level
// kept in slot 1 reads "BIEN INMUEBLE [1]". The slot is written as a single digit, which holds for
// slots 0 to 9.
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

TEST(PadronTables, EveryRootStepIsSound) {
    const std::vector<std::string> problems =
        quorix::mapping::CheckTables({&Cabecera(), &Ludsa()}, kSlotCounts);
    // One failure per problem, so a single run reports them all.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(PadronTables, WalksAreTheSyntaxPathsToTheirRecords) {
    EXPECT_EQ(Path(WalkCabecera()), u"Root > Split once > CABECERA");
    EXPECT_EQ(Path(WalkCola()), u"Root > Split once > Split once > COLA");
    EXPECT_EQ(Path(WalkProperty()),
              u"Root > Split once > Split once > Repeated split > Split once [0] > BIEN INMUEBLE [1]");
    // This walk starts at the property group's node, so the path leaves out everything down to
    // that node.
    EXPECT_EQ(Path(WalkTitular()), u"TITULAR [2]");
}

// WalkTo needs a target name with exactly one path. "Split once" fails because the way to BIEN
// INMUEBLE alone passes three nodes of that name. The walk to COLA has four levels, so the kept
// entry {4, 0} falls outside it.
TEST(PadronTables, AWalkTheSyntaxCannotGiveSaysWhy) {
    const quorix::mapping::SyntaxTree syntax{PADRON4::TheSyntax().root, in::kNodeNames};
    const struct {
        Walk walk;
        const char* problem;
    } cases[] = {
        {quorix::mapping::WalkTo(syntax, u"SUELO"), "the syntax has 0 paths to \"SUELO\""},
        {quorix::mapping::WalkTo(syntax, u"Split once"), "the syntax has 3 paths to \"Split once\""},
        {quorix::mapping::WalkFrom(syntax, u"TITULAR", 0, u"BIEN INMUEBLE"),
         "\"BIEN INMUEBLE\" does not lie below \"TITULAR\""},
        {quorix::mapping::WalkTo(syntax, u"COLA", {{4, 0}}), "a kept level lies above the walk to \"COLA\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.walk.problem, c.problem);
        // A walk that reports a problem must hold no levels, so that no partial path is left to
        // follow.
        EXPECT_TRUE(c.walk.levels.empty());
    }
}

}  // namespace
}  // namespace padron
