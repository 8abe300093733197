#include "converters/common/files/lock_holders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/files/test_files.h"

namespace {

// The kernel's list names the process that holds a lock on the very file, by its device and inode,
// whichever kind of lock; not the holder of another file's, and none once the lock is let go.
TEST(LockHoldersTest, TheKernelNamesTheProcessThatHoldsTheFilesLock) {
    ScratchDirectory dir;
    ScratchDirectory::Write("locked", "");
    ScratchDirectory::Write("other", "");
    const int locked = ::open("locked", O_RDONLY | O_CLOEXEC);
    const int other = ::open("other", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(locked, 0);
    ASSERT_GE(other, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(locked, &st), 0);
    const std::string me = "process " + std::to_string(::getpid()) + " of uid " + std::to_string(::geteuid());
    for (const int kind : {LOCK_SH, LOCK_EX}) {
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        ASSERT_EQ(::flock(locked, kind), 0);
        const std::optional<std::vector<LockHolder>> holders = FlockHolders(st);
        ASSERT_TRUE(holders) << "no /proc/locks";
        EXPECT_EQ(Whom(*holders), me);
        ASSERT_EQ(::flock(locked, LOCK_UN), 0);
        ASSERT_EQ(::flock(other, LOCK_UN), 0);
        EXPECT_EQ(Whom(*FlockHolders(st)), "");
    }
    ::close(locked);
    ::close(other);
}

}  // namespace
