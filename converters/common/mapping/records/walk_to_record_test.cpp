/*
 * Builds a small command tree in which one name belongs to both a group and a record, then checks
 * the walks read off it. Good walks are compared as one line of text made by Path, refused ones by
 * their exact problem message. The tree is wired with plain pointers between members of one Syntax
 * object, so that object has to outlive the trees and walks taken from it.
 */
#include "converters/common/mapping/records/walk_to_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/text/splitters.h"
#include "runtime/text/trel_commands.h"
#include "runtime/values/schema_tables.h"

namespace quorix::mapping {
namespace {

namespace trel = text::trel;

// "Root" > "Split once" (first line: record "A"; rest: "R" pieces) > "R" > "Split once" (first line:
// record "R"; rest: records "P"). "R" names a group command and a record command.
struct Syntax {
    trel::CSplitLines oneLine{1, false};
    trel::CSplitLines record{1, true};
    trel::CSplitAtDelimiter marker{u"@", false};
    trel::CTrelCommandProject root{u"Root", 0};
    trel::CTrelCommandSplitSingle first{u"Split once", &oneLine};
    trel::CTrelCommandSplitMultiple pieces{u"R", &marker};
    trel::CTrelCommandSplitSingle piece{u"Split once", &oneLine};
    trel::CTrelCommandFLF a{u"A", &record, 0, nullptr};
    trel::CTrelCommandFLF r{u"R", &record, 0, nullptr};
    trel::CTrelCommandFLF p{u"P", &record, 0, nullptr};
    // "Q" has a row but no command, so a search for it fails in the syntax and not in the row
    // lookup.
    std::array<MemberInfo, 6> names{{{nullptr, u"", u"Root", 0, 0},
                                     {nullptr, u"", u"Split once", 0, 0},
                                     {nullptr, u"", u"R", 0, 0},
                                     {nullptr, u"", u"A", 0, 0},
                                     {nullptr, u"", u"P", 0, 0},
                                     {nullptr, u"", u"Q", 0, 0}}};
    // The links are addresses of this object's own members; a copy of a Syntax would still point
    // into the one it was copied from.
    Syntax() {
        root.sub = &first;
        first.second = &a;
        first.sub = &pieces;
        pieces.sub = &piece;
        piece.second = &r;
        piece.sub = &p;
    }
    SyntaxTree Tree() const { return {root, names}; }
};

// Levels are joined with " > ", a kept one followed by its slot in brackets. The slot is written
// as one character, so the tests keep to slots 0 to 9.
std::u16string Path(const Walk& walk) {
    if (!walk.problem.empty()) return u"problem";
    std::u16string path;
    for (const Level& level : walk.levels) {
        if (!path.empty()) path += u" > ";
        path += level.member->localName;
        if (level.store != kNoSlot) path += u" [" + std::u16string(1, u'0' + level.store) + u"]";
    }
    return path;
}

TEST(WalkToRecordFrom, ARecordThatSharesAGroupsNameHasOnePath) {
    Syntax s;
    // The plain walk refuses the name; the record walk finds the record command.
    EXPECT_EQ(WalkFrom(s.Tree(), u"A", 1, u"R").problem, "the syntax has 2 paths to \"R\"");
    // "A" lies at depth 3, so one level up leaves 2 shared names, and 3 of the 5 names down to the
    // record "R" remain. Keep {1, 4} marks the middle one, {0, 5} the record.
    EXPECT_EQ(Path(WalkToRecordFrom(s.Tree(), u"A", 1, u"R", {{1, 4}, {0, 5}})),
              u"R > Split once [4] > R [5]");
    // "P" and the record "R" hang from the same inner split, so one level up from "P" leaves a
    // walk of a single level.
    EXPECT_EQ(Path(WalkToRecordFrom(s.Tree(), u"P", 1, u"R")), u"R");
}

TEST(WalkToRecordFrom, AWalkTheSyntaxCannotGiveSaysWhy) {
    Syntax s;
    EXPECT_EQ(WalkToRecordFrom(s.Tree(), u"A", 1, u"Q").problem,
              "the syntax has 0 paths to the record \"Q\"");
    // With levelsUp 0 the start is "P" itself, at depth 5; the path to "R" has just 5 names, so
    // nothing is left below it.
    EXPECT_EQ(WalkToRecordFrom(s.Tree(), u"P", 0, u"R").problem, "\"R\" does not lie below \"P\"");
    EXPECT_EQ(WalkToRecordFrom(s.Tree(), u"A", 1, u"R", {{3, 0}}).problem,
              "a kept level lies above the walk to \"R\"");
    // An unknown start is reported in WalkTo's own words, without "the record", because its
    // problem is passed on unchanged.
    EXPECT_EQ(WalkToRecordFrom(s.Tree(), u"X", 1, u"R").problem, "the syntax has 0 paths to \"X\"");
}

}  // namespace
}  // namespace quorix::mapping
