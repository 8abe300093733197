#include "converters/common/files/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/child_run.h"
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

// In the user's own folder, runs that start together while another user holds a lock file others may
// open all turn to the user's own lock file beside it, which no run takes off but the one that holds
// it: they never wait for the other user, and no two of them ever hold the folder at once.
TEST(FolderLockTest, RunsBesideAnotherUsersLockFileHoldTheFolderInTurn) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's process needs the superuser";
    constexpr int kRounds = 40;
    constexpr int kRuns = 6;
    for (int round = 0; round < kRounds; ++round) {
        ScratchDirectory dir;
        ASSERT_EQ(::chmod(".", 0755), 0);  // the user's alone to write, the other user's to enter
        ScratchDirectory::Write(kName, "");
        ASSERT_EQ(::chmod(kName.c_str(), 0644), 0);
        const fs::path locked = fs::current_path() / kName;
        const qx_testing::ScratchFolder io;
        child_run::Child holder(
            {.entry = {.prepare =
                           [locked](const std::vector<std::string>&, const std::function<void()>& hold) {
                               return child_run::Entry::Run([locked, hold] {
                                   const uid_t other = child_run::kNobody;
                                   if (::setresgid(other, other, other) != 0 ||
                                       ::setresuid(other, other, other) != 0)
                                       return 2;
                                   const int fd = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
                                   if (fd < 0 || ::flock(fd, LOCK_SH) != 0) return 3;
                                   hold();
                                   for (;;) ::pause();
                               });
                           },
                       .holds = true},
             .folder = fs::current_path(),
             .io = io.path()});
        ASSERT_TRUE(holder.WaitUntilHeld());
        std::atomic<int> holding = 0;
        std::atomic<int> most = 0;
        std::atomic<int> held = 0;
        std::atomic<bool> go = false;
        std::vector<std::thread> runs;
        for (int r = 0; r < kRuns; ++r) {
            runs.emplace_back([&] {
                while (!go) std::this_thread::yield();
                FolderLock lock([](const std::string&) {});
                if (lock.Held()) ++held;
                const int now = ++holding;
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                --holding;
                EXPECT_EQ(lock.Leave(), 0);
            });
        }
        go = true;
        for (std::thread& run : runs) run.join();
        ASSERT_EQ(held, kRuns) << "round " << round;
        ASSERT_EQ(most, 1) << "round " << round << ": runs held the folder together";
        // The other user's file stays as it stood; the runs' own lock file is gone with the last of them.
        EXPECT_TRUE(fs::exists(kName)) << "round " << round;
        EXPECT_FALSE(fs::exists(std::string(kOwnFolderLockFile))) << "round " << round;
    }
}

}  // namespace
