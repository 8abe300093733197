#include "converters/common/road/source/body_release.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/testing/files/test_files.h"

namespace {

constexpr int64_t kStep = 64 << 10;

// Lines of varied text, as a tagged body holds.
std::string Body(size_t bytes) {
    std::string body;
    uint32_t seed = 7;
    while (body.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        body += (seed >> 16) % 5 == 0 ? "@53#53" : "15";
        body += std::string(20 + (seed >> 8) % 90, static_cast<char>('A' + (seed >> 4) % 26));
        body += "\r\n";
    }
    return body;
}

// Hands the body in pieces of an odd size, as the tagging's writer does, counting what it handed.
BodyRelease::TagBody HandsOut(const std::string& body, size_t& handed) {
    return [&body, &handed](const std::function<bool(std::string_view)>& take) {
        for (size_t at = 0; at < body.size(); at += 7777) {
            const std::string_view piece = std::string_view(body).substr(at, 7777);
            handed += piece.size();
            if (!take(piece)) return;
        }
    };
}

// The body file as the run keeps it open, for as long as the test runs.
int BodyFile() {
    return ::open("body", O_RDWR | O_CLOEXEC);
}

int64_t Blocks(const std::string& name) {
    struct stat info {};
    stat(name.c_str(), &info);
    return info.st_blocks;
}

}  // namespace

// A run that goes well leaves the body empty, and releases nothing of it; one that fails leaves it
// whole, unless its report removed it.
TEST(BodyReleaseTest, TheBodyIsWrittenOnlyWhenARunFails) {
    const std::string body = Body(256 << 10);
    for (const bool fails : {false, true}) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(std::string(fails ? "fails" : "goes well") + (removed ? ", body removed" : ""));
            ScratchDirectory dir;
            ScratchDirectory::Write("body", "");
            size_t handed = 0;
            try {
                BodyRelease release("body", BodyFile(), HandsOut(body, handed), kStep);
                release.ReleaseBefore(200000);
                if (removed) std::filesystem::remove("body");
                if (fails) {
                    release.LeaveBehind();
                    throw std::runtime_error("the run fails");
                }
                release.EndOfRun();
            } catch (const std::runtime_error&) {
            }
            EXPECT_EQ(ScratchDirectory::Exists("body"), !removed);
            if (!removed) {
                EXPECT_EQ(ScratchDirectory::Read("body"), fails ? body : "");
            }
            EXPECT_EQ(handed, fails && !removed ? body.size() : 0u);
        }
    }
}

// Written on demand, the body is whole in the file, and is released from there on as the run goes.
TEST(BodyReleaseTest, AWrittenBodyIsWholeAndGivenBackAfterwards) {
    ScratchDirectory dir;
    const std::string body = Body(1 << 20);
    ScratchDirectory::Write("body", "");
    size_t handed = 0;
    {
        BodyRelease release("body", BodyFile(), HandsOut(body, handed), kStep);
        ASSERT_TRUE(release.Write());
        EXPECT_TRUE(release.Write());  // once
        EXPECT_EQ(ScratchDirectory::Read("body"), body);
        EXPECT_EQ(handed, body.size());
        release.ReleaseBefore(300000);
        release.EndOfRun();
    }
    const std::string released = ScratchDirectory::Read("body").substr(0, 300000);
    EXPECT_TRUE(released == std::string(300000, '\0') || released == body.substr(0, 300000));
}

// What lies before the offset given goes (a hole, where the file system makes them); the rest of the
// body stays as written, and its length too.
TEST(BodyReleaseTest, GivesBackOnlyWhatLiesBeforeTheGroupsNotJoined) {
    ScratchDirectory dir;
    const std::string body = Body(1 << 20);
    ScratchDirectory::Write("body", "");
    size_t handed = 0;
    int64_t blocksBefore = 0;
    {
        BodyRelease release("body", BodyFile(), HandsOut(body, handed), kStep);
        ASSERT_TRUE(release.Write());
        handed = 0;
        blocksBefore = Blocks("body");
        release.ReleaseBefore(300000);
        release.ReleaseBefore(310000);  // less than a step more: kept for the next call
        release.ReleaseBefore(700001);
        release.EndOfRun();
    }
    const std::string after = ScratchDirectory::Read("body");
    ASSERT_EQ(after.size(), body.size());
    EXPECT_EQ(after.substr(700001), body.substr(700001));
    EXPECT_EQ(handed, 0u);
    // Zeros where the file system makes holes (whole blocks become holes, the range's edges zeros);
    // without them the pages are only dropped from the cache.
    const std::string released = after.substr(0, 700001);
    EXPECT_TRUE(released == std::string(700001, '\0') || released == body.substr(0, 700001));
    if (Blocks("body") < blocksBefore) {
        EXPECT_EQ(released, std::string(700001, '\0'));
    }
}

// A run that fails leaves the body as it stood: what was released is written again, and the tagging
// stops once it has handed that much.
TEST(BodyReleaseTest, AFailureLeavesTheBodyAsItStood) {
    ScratchDirectory dir;
    const std::string body = Body(1 << 20);
    ScratchDirectory::Write("body", "");
    size_t handed = 0;
    try {
        BodyRelease release("body", BodyFile(), HandsOut(body, handed), kStep);
        release.Write();
        handed = 0;
        release.ReleaseBefore(200000);
        release.ReleaseBefore(500000);
        release.LeaveBehind();
        throw std::runtime_error("the run fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ScratchDirectory::Read("body"), body);
    EXPECT_GE(handed, 500000u);
    EXPECT_LT(handed, 500000u + 7777u);
}

// Nothing is written when nothing was released, when the failure's report removed the body, or when
// the name now stands for another file; nor after the end of the run.
TEST(BodyReleaseTest, AFailureTouchesNoOtherFile) {
    const std::string body = Body(256 << 10);
    struct Case {
        const char* what;
        int64_t releaseBefore;
        bool removed;
        bool replaced;
        bool ended;
    };
    for (const Case& c : {Case{"nothing released", 1000, false, false, false},
                          Case{"removed by the report", 200000, true, false, false},
                          Case{"another file by the name", 200000, false, true, false},
                          Case{"after the end of the run", 200000, false, false, true}}) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        ScratchDirectory::Write("body", "");
        size_t handed = 0;
        try {
            BodyRelease release("body", BodyFile(), HandsOut(body, handed), kStep);
            release.Write();
            handed = 0;
            release.ReleaseBefore(c.releaseBefore);
            if (c.ended) release.EndOfRun();
            if (c.removed || c.replaced) std::filesystem::remove("body");
            if (c.replaced) ScratchDirectory::Write("body", "other");
            release.LeaveBehind();
            throw std::runtime_error("the run fails");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(handed, 0u);
        EXPECT_EQ(ScratchDirectory::Exists("body"), !c.removed);
        if (c.replaced) {
            EXPECT_EQ(ScratchDirectory::Read("body"), "other");
        }
    }
}

// A body that cannot be opened is read and removed as before.
TEST(BodyReleaseTest, AMissingBodyIsLeftAlone) {
    ScratchDirectory dir;
    size_t handed = 0;
    const std::string none;
    try {
        BodyRelease release("body", BodyFile(), HandsOut(none, handed), kStep);
        release.ReleaseBefore(1 << 20);
        release.LeaveBehind();
        throw std::runtime_error("the run fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(ScratchDirectory::Exists("body"));
    EXPECT_EQ(handed, 0u);
}
