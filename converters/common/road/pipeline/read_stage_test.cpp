// The read stage under a want of memory at each of its allocations in turn: the failure comes as its
// group's last chunk, after the chunks read before it, and nothing escapes the stage.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "converters/common/road/pipeline/read_stage.h"
#include "platform/testing/files/test_files.h"

namespace {
// Allocations of this thread still to be given before one fails; negative: none fails.
thread_local long allocationsBeforeFailure = -1;
}  // namespace

void* operator new(size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

const HeaderAndTrailer kLines{"01HEAD", "90TAIL"};

struct Read {
    std::vector<std::string> texts;  // the chunks read whole
    bool failed = false;             // a chunk carried a want of memory, its group's last
};

// The stage's allocations counted from the first chunk's read, the `failAfter`-th failing (negative:
// none); the test's own are not counted.
Read ReadAll(long failAfter) {
    GroupExtraction extraction("body", "@#");
    ReadStage read(extraction, kLines,
                   {.groupSize = 3, .chunkBytes = 40, .groups = 0, .copy = {}, .progress = nullptr}, true);
    Read r;
    long left = failAfter;
    for (;;) {
        allocationsBeforeFailure = left;
        const ChunkRef chunk = read.Next();
        left = allocationsBeforeFailure;
        allocationsBeforeFailure = -1;
        if (!chunk) break;
        if (chunk->failure) {
            EXPECT_TRUE(chunk->last);
            // A ReadFailure around the want of memory, or, without room for it, the want itself.
            EXPECT_THROW(RethrowStagesOwn(chunk->failure), std::bad_alloc);
            EXPECT_EQ(read.Next(), nullptr);
            r.failed = true;
            break;
        }
        r.texts.push_back(chunk->text);
    }
    return r;
}

TEST(ReadStageTest, AWantOfMemoryAtAnyAllocationIsItsGroupsLastChunk) {
    ScratchDirectory dir;
    std::string body = "01HEADER\r\n";
    for (int i = 0; i < 7; ++i) body += "@#u" + std::to_string(i) + std::string(10 * i, '.') + "\r\nSB\r\n";
    ScratchDirectory::Write("body", body + "90TRAILER\r\n");
    const Read clean = ReadAll(-1);
    ASSERT_FALSE(clean.failed);
    ASSERT_GT(clean.texts.size(), 3u);
    // Every allocation in turn, until the read makes fewer than n.
    bool failedAtAll = false;
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        const Read r = ReadAll(n);
        if (!r.failed) {
            EXPECT_EQ(r.texts, clean.texts);
            break;
        }
        failedAtAll = true;
        ASSERT_LT(r.texts.size(), clean.texts.size());
        for (size_t i = 0; i < r.texts.size(); ++i) EXPECT_EQ(r.texts[i], clean.texts[i]);
    }
    EXPECT_TRUE(failedAtAll);
}

}  // namespace
