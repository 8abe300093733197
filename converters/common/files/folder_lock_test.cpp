#include "converters/common/files/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kName(kFolderLockFile);

// True when a run that opens the lock file now finds it held (a lock is one open file's, so another
// open in this process counts as another run).
bool HeldByAnother() {
    const int file = ::open(kName.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0) return false;
    const bool held = ::flock(file, LOCK_EX | LOCK_NB) != 0;
    ::close(file);
    return held;
}

// A run that waits for the lock, on a thread of its own: it tells when it waits and when it holds the
// lock, and lets it go when told.
struct WaitingRun {
    int waits = 0;
    std::promise<void> waiting;
    std::promise<void> holding;
    std::promise<void> letGo;
    std::thread thread;

    void Start() {
        thread = std::thread([this] {
            FolderLock lock([this](const std::string&) {
                if (waits++ == 0) waiting.set_value();
            });
            EXPECT_TRUE(lock.Held());
            holding.set_value();
            letGo.get_future().wait();
            EXPECT_EQ(lock.Leave(), 0);
        });
    }
};

// The run that holds the lock removes the file before it lets it go: the two runs that waited on the old
// file each find it gone and open the lock file anew, and one of them holds it while the other waits
// again, without saying so twice. Were the name not checked, both would hold the old file at once.
TEST(FolderLockTest, RunsThatWaitedOnARemovedFileTakeTheNewOneInTurn) {
    ScratchDirectory dir;
    auto first =
        std::make_unique<FolderLock>([](const std::string&) { ADD_FAILURE() << "the first run waited"; });
    ASSERT_TRUE(first->Held());
    WaitingRun runs[2];
    std::future<void> holding[2];
    for (int i = 0; i < 2; ++i) {
        holding[i] = runs[i].holding.get_future();
        runs[i].Start();
        runs[i].waiting.get_future().wait();
    }
    EXPECT_EQ(first->Leave(), 0);
    first.reset();

    // Whichever takes the lock first holds it alone, on the file under the name.
    int one = -1;
    while (one < 0) {
        for (int i = 0; i < 2 && one < 0; ++i)
            if (holding[i].wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) one = i;
    }
    EXPECT_TRUE(HeldByAnother()) << "the file under the name is not the one held";
    EXPECT_EQ(holding[1 - one].wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "two runs hold the lock at once";
    runs[one].letGo.set_value();
    runs[one].thread.join();

    holding[1 - one].wait();
    EXPECT_TRUE(HeldByAnother()) << "the file under the name is not the one held";
    runs[1 - one].letGo.set_value();
    runs[1 - one].thread.join();

    for (const WaitingRun& run : runs) EXPECT_EQ(run.waits, 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(kName))) << "the lock file stays";
}

}  // namespace
