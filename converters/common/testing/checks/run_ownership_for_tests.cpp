#include "converters/common/testing/checks/run_ownership_for_tests.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "converters/common/files/folder_lock.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace run_ownership {

namespace fs = std::filesystem;
using child_run::Child;
using child_run::kNobody;
using child_run::Outcome;
using qx_testing::ReadBytes;
using qx_testing::WriteBytes;

namespace {

constexpr uid_t kOther = 4242;
// A run of a sample takes a fraction of a second; one that waits would not end by then.
constexpr std::chrono::seconds kTimeLimit{10};
const std::string kEarlierDestination = "an earlier run's destination\r\n";
const std::string kOwnersFile = "the folder owner's file\n";
const std::string kCode2 = "Exceptionstd: No es posible abrir el fichero de salida\n";
const std::string kWaiting = "waiting for the conversion that is using this folder's work files";
const std::string kLockFile(kFolderLockFile);

void Check(int result, const std::string& what) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), what);
}

void Give(const fs::path& path, uid_t owner, mode_t mode) {
    Check(::lchown(path.c_str(), owner, owner), "chown " + path.string());
    Check(::chmod(path.c_str(), mode), "chmod " + path.string());
}

// The program as nobody may run it: a copy that nobody may reach, as it may not reach the build tree.
std::string ProgramForNobody(const char* binary, const fs::path& scratch) {
    Give(scratch, 0, 0711);
    const fs::path copy = scratch / fs::path(binary).filename();
    fs::copy_file(binary, copy);
    Give(copy, 0, 0755);
    return copy.string();
}

// The folders of one case under a scratch folder nobody may pass through: the folder the run works in
// (the user's own, 0755, unless the case says), a sticky folder of root's, and the consoles.
struct Place {
    qx_testing::ScratchFolder scratch{"qx_ownership"};
    fs::path work = scratch.path() / "work";
    fs::path shared = scratch.path() / "tmp";
    fs::path io = scratch.path() / "io";
    fs::path holderIo = scratch.path() / "holder";

    Place(const std::string& sample, uid_t workOwner = kNobody, mode_t workMode = 0755) {
        Give(scratch.path(), 0, 0711);
        fs::create_directories(work);
        fs::create_directories(shared);
        Give(work, workOwner, workMode);
        Give(shared, 0, 01777);
        WriteBytes(work / "a.txt", sample);
        Give(work / "a.txt", kNobody, 0644);
        WriteBytes(work / "a.xml", kEarlierDestination);
        Give(work / "a.xml", kNobody, 0644);
    }
};

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

child_run::Run AsNobody(const std::string& binary, const fs::path& work, const fs::path& io,
                        std::vector<std::string> args = {"a.txt", "a.xml"}) {
    return {.program = binary,
            .args = std::move(args),
            .folder = work,
            .io = io,
            .asNobody = true,
            .timeLimit = kTimeLimit};
}

// What the run gives alone in its own folder: its ending, its console, its destination, what it leaves.
struct Alone {
    Outcome ended;
    std::string destination;
    std::set<std::string> left;
};

std::string Told(const Outcome& o) {
    return child_run::Ending(o) + "\nstdout:\n" + o.out + "stderr:\n" + o.err;
}

// How the run differs from the run alone; empty where it does not.
std::string UnlikeAlone(const Outcome& ended, const std::string& destination, const Alone& alone) {
    std::string unlike;
    if (child_run::Ending(ended) != child_run::Ending(alone.ended))
        unlike += "\n  " + child_run::Ending(ended) + ", alone " + child_run::Ending(alone.ended);
    if (ended.out != alone.ended.out) unlike += "\n  its standard output is not the one it gives alone";
    if (ended.err != alone.ended.err) unlike += "\n  its standard error is not the one it gives alone";
    if (destination != alone.destination) unlike += "\n  its destination is not the one it gives alone";
    return unlike;
}

// A process of `user` (the other user unless said), holding `path` open with `flags` and, given a
// `lock`, that flock(2) lock on it, until the test ends it. It says its process first, on its standard
// output.
child_run::Entry Holding(const fs::path& path, int flags, int lock, uid_t user) {
    return {
        .prepare =
            [path, flags, lock, user](const std::vector<std::string>&, const std::function<void()>& hold) {
                return child_run::Entry::Run([path, flags, lock, user, hold] {
                    if (::setresgid(user, user, user) != 0 || ::setresuid(user, user, user) != 0) return 2;
                    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
                    if (fd < 0) return 3;
                    if (lock != 0 && ::flock(fd, lock) != 0) return 4;
                    const std::string pid = std::to_string(::getpid());
                    if (::write(1, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) return 5;
                    hold();
                    for (;;) ::pause();
                    return 0;
                });
            },
        .holds = true};
}

// A holder started and holding, and its process as it said it.
struct Holder {
    Child child;
    std::string pid;
    Holder(const Place& place, const fs::path& path, int flags, int lock, uid_t user = kOther)
        : child({.entry = Holding(path, flags, lock, user), .folder = place.work, .io = place.holderIo}) {
        if (!child.WaitUntilHeld()) ADD_FAILURE() << "uid " << user << " could not hold " << path;
        pid = ReadBytes(place.holderIo / "stdout");
    }
};

// The other user's lock on the lock file in the user's own folder: the run converts as it does alone.
void LockInTheUsersFolder(const std::string& binary, const std::string& sample, const Alone& alone) {
    const struct {
        const char* what;
        uid_t owner;
        mode_t mode;
        int lock;
    } cases[] = {
        {"an earlier run's lock file of mode 0644, read-locked by the other user", kNobody, 0644, LOCK_SH},
        {"an earlier run's lock file of mode 0666, write-locked by the other user", kNobody, 0666, LOCK_EX},
        {"the other user's own lock file, read-locked", kOther, 0644, LOCK_SH},
    };
    for (const auto& c : cases) {
        Place place(sample);
        WriteBytes(place.work / kLockFile, "");
        Give(place.work / kLockFile, c.owner, c.mode);
        Holder holder(place, place.work / kLockFile, O_RDONLY, c.lock);
        const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
        std::string wrong = UnlikeAlone(ended, ReadBytes(place.work / "a.xml"), alone);
        // The other user's file stands as it stood: no run takes off a file that it does not hold.
        std::set<std::string> left = alone.left;
        left.insert(kLockFile);
        if (NamesIn(place.work) != left)
            wrong += "\n  it left other than the other user's lock file beside what it leaves alone";
        if (!wrong.empty())
            ADD_FAILURE() << c.what << ", in the user's own folder:" << wrong << "\n" << Told(ended);
    }
    // The user's own process on such a file may be a conversion (one that took the file an earlier run
    // left): it is waited for, as today, and the run converts once it is let go.
    Place place(sample);
    WriteBytes(place.work / kLockFile, "");
    Give(place.work / kLockFile, kNobody, 0644);
    std::optional<Holder> holder;
    holder.emplace(place, place.work / kLockFile, O_RDONLY, LOCK_EX, kNobody);
    Child run(AsNobody(binary, place.work, place.io));
    EXPECT_TRUE(run.Printed(kWaiting)) << "the run does not wait for the user's own process";
    holder.reset();
    const Outcome ended = run.Finish();
    EXPECT_EQ(ended.status, 0) << Told(ended);
    EXPECT_EQ(ended.out, alone.ended.out);
    EXPECT_EQ(ended.err, kWaiting + "\n") << Told(ended);
    EXPECT_EQ(ReadBytes(place.work / "a.xml"), alone.destination);
}

// The other user's lock on its lock file in a folder others may write: the run waits for it, as for
// another run there, saying whose process holds it, and converts once it is let go.
void LockInASharedFolder(const std::string& binary, const std::string& sample, const Alone& alone) {
    const struct {
        const char* what;
        uid_t owner;
        mode_t mode;
    } cases[] = {
        {"the other user's lock file in that user's 0777 folder", kOther, 0777},
        {"the other user's lock file in root's 1777 folder", 0, 01777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place place(sample, c.owner, c.mode);
        WriteBytes(place.work / kLockFile, "");
        Give(place.work / kLockFile, kOther, 0644);
        std::optional<Holder> holder;
        holder.emplace(place, place.work / kLockFile, O_RDONLY, LOCK_SH);
        Child run(AsNobody(binary, place.work, place.io));
        EXPECT_TRUE(run.Printed(kWaiting)) << "the run does not wait";
        const std::string said = kWaiting + " (held by process " + holder->pid + " of uid 4242)\n";
        holder.reset();
        const Outcome ended = run.Finish();
        EXPECT_EQ(ended.status, 0) << Told(ended);
        EXPECT_EQ(ended.out, alone.ended.out);
        EXPECT_EQ(ended.err.substr(0, said.size()), said) << Told(ended);
        EXPECT_EQ(ReadBytes(place.work / "a.xml"), alone.destination);
    }
}

// The other user's lock on the user's destination: refused, said as the lock it is, the file as it was.
void LockOnTheDestination(const std::string& binary, const std::string& sample) {
    for (const int lock : {LOCK_SH, LOCK_EX}) {
        SCOPED_TRACE(lock == LOCK_SH ? "a read lock" : "a write lock");
        Place place(sample);
        Holder holder(place, place.work / "a.xml", O_RDONLY, lock);
        const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
        EXPECT_TRUE(ended.finished && ended.status == 1) << Told(ended);
        EXPECT_EQ(ended.err, "Exceptionstd: a.xml: the destination is locked by another process\n");
        EXPECT_EQ(ReadBytes(place.work / "a.xml"), kEarlierDestination);
    }
}

// What the folder owner has at the destination's name in its folder that others may write: refused,
// nothing written there, no wait.
void OwnersItemAtTheDestination(const std::string& binary, const std::string& sample) {
    const struct {
        mode_t mode;
        bool fifo;
    } cases[] = {{0777, true}, {01777, true}, {0775, false}, {0777, false}, {01777, false}, {01775, false}};
    for (const auto& c : cases) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(c.mode));
        const std::string what =
            std::string(c.fifo ? "the folder owner's FIFO, held open," : "the folder owner's file,") +
            " in its folder of mode " + mode;
        SCOPED_TRACE(what);
        Place place(sample);
        const fs::path app = place.shared / "app";
        fs::create_directory(app);
        Give(app, kOther, c.mode);
        const fs::path out = app / "out.xml";
        std::optional<Holder> holder;
        if (c.fifo) {
            Check(::mkfifo(out.c_str(), 0666), "mkfifo " + out.string());
            Give(out, kOther, 0666);
            holder.emplace(place, out, O_RDWR, 0);
        } else {
            WriteBytes(out, kOwnersFile);
            Give(out, kOther, 0666);
        }
        const Outcome ended = Child(AsNobody(binary, place.work, place.io, {"a.txt", out.string()})).Finish();
        EXPECT_TRUE(ended.finished && ended.status == 1) << Told(ended);
        EXPECT_EQ(ended.err,
                  out.string() + ": the destination is not opened: " + (c.fifo ? "a FIFO" : "a file") +
                      " of uid 4242 stands at its name, in a folder other users may write\n" + kCode2);
        if (c.fifo) {
            // The holder keeps a writer: an empty pipe reads as one that would block.
            const int fd = ::open(out.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            char byte = 0;
            EXPECT_EQ(::read(fd, &byte, 1), -1) << "the FIFO took the run's XML";
            ::close(fd);
        } else {
            EXPECT_TRUE(ReadBytes(out) == kOwnersFile) << "the folder owner's file took the run's XML";
        }
    }
}

// A descriptor limit: the run converts as alone, or ends with the system's reason alone. Not under a
// sanitizer, whose runtime needs descriptors of its own (UndefinedBehaviorSanitizer reads the memory it
// checks through a pipe, and reports an object it cannot read so).
void DescriptorLimits(const std::string& binary, const std::string& sample, const Alone& alone) {
    if (bad_input::kSanitizer) return;
    const std::string reason = ": could not be opened: Too many open files\n";
    for (uint64_t limit = 4; limit <= 12; ++limit) {
        SCOPED_TRACE("ulimit -n " + std::to_string(limit));
        Place place(sample);
        child_run::Run run = AsNobody(binary, place.work, place.io);
        run.descriptors = limit;
        const Outcome ended = Child(run).Finish();
        const bool converted = UnlikeAlone(ended, ReadBytes(place.work / "a.xml"), alone).empty();
        const bool named = ended.finished && ended.status == 1 && ended.err.starts_with("Exceptionstd: ") &&
                           ended.err.ends_with(reason) && ended.err.find('\n') == ended.err.size() - 1;
        EXPECT_TRUE(converted || named) << "neither converted as alone nor the system's reason\n"
                                        << Told(ended);
    }
}

// A folder below `top` whose absolute path is longer than the system takes, entered a name at a time.
struct DeepFolder {
    static constexpr int kDepth = 17;  // names of 250 characters: more than 4,200 in all
    const std::string name = std::string(250, 'd');

    // Calls `inside` in the deep folder, the test's current folder then as it was.
    void In(const fs::path& top, const std::function<void()>& inside) const {
        const int back = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        Check(::chdir(top.c_str()), "chdir " + top.string());
        for (int i = 0; i < kDepth; ++i) Check(::chdir(name.c_str()), "chdir");
        try {
            inside();
        } catch (...) {
            Check(::fchdir(back), "fchdir");
            ::close(back);
            throw;
        }
        Check(::fchdir(back), "fchdir");
        ::close(back);
    }
    void Make(const fs::path& top) const {
        const int back = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        Check(::chdir(top.c_str()), "chdir " + top.string());
        for (int i = 0; i < kDepth; ++i) {
            Check(::mkdir(name.c_str(), 0755), "mkdir");
            Give(name, kNobody, 0755);
            Check(::chdir(name.c_str()), "chdir");
        }
        Check(::fchdir(back), "fchdir");
        ::close(back);
    }
    // Its path can be given to no call: emptied from the bottom up.
    void Remove(const fs::path& top) const {
        In(top, [this] {
            for (int i = 0; i < kDepth; ++i) {
                for (const fs::directory_entry& entry : fs::directory_iterator("."))
                    if (entry.path().filename() != name) fs::remove_all(entry.path().filename());
                Check(::chdir(".."), "chdir ..");
                fs::remove(name);
            }
        });
    }
};

// The program run in the deep folder: the child enters it a name at a time, then runs the program.
child_run::Entry InDeepFolder(const DeepFolder& deep, const std::string& binary) {
    return {.prepare = [name = deep.name, binary](const std::vector<std::string>& args,
                                                  const std::function<void()>&) {
        std::vector<std::string> argv{binary};
        argv.insert(argv.end(), args.begin(), args.end());
        return child_run::Entry::Run([name, argv] {
            for (int i = 0; i < DeepFolder::kDepth; ++i)
                if (::chdir(name.c_str()) != 0) return 2;
            std::vector<char*> pointers;
            for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
            pointers.push_back(nullptr);
            ::execv(pointers[0], pointers.data());
            return 3;
        });
    }};
}

// A work file's name in a folder below a current folder longer than the system takes as a path is no
// work file: as the destination and as the source, it converts as the run alone.
void LongCurrentFolder(const std::string& binary, const std::string& sample, const std::string& body,
                       const Alone& alone) {
    const std::string named = "sub/" + body;
    for (const bool destination : {true, false}) {
        SCOPED_TRACE(named + (destination ? " as the destination" : " as the source") +
                     ", in a current folder of more than 4,200 characters");
        Place place(sample);
        // Readable on the way up, as a user's home is: the system's look-up of the current folder's path
        // finds it then, however long.
        Give(place.scratch.path(), 0, 0755);
        const DeepFolder deep;
        deep.Make(place.work);
        deep.In(place.work, [&] {
            fs::create_directory("sub");
            Give("sub", kNobody, 0755);
            WriteBytes(destination ? "a.txt" : named, sample);
            Give(destination ? "a.txt" : named, kNobody, 0644);
        });
        child_run::Run run{.entry = InDeepFolder(deep, binary),
                           .args = destination ? std::vector<std::string>{"a.txt", named}
                                               : std::vector<std::string>{named, "a.xml"},
                           .folder = place.work,
                           .io = place.io,
                           .asNobody = true,
                           .timeLimit = kTimeLimit};
        const Outcome ended = Child(run).Finish();
        std::string written;
        deep.In(place.work, [&] { written = ReadBytes(destination ? named : "a.xml"); });
        const std::string wrong = UnlikeAlone(ended, written, alone);
        if (!wrong.empty()) ADD_FAILURE() << wrong << "\n" << Told(ended);
        deep.Remove(place.work);
    }
}

}  // namespace

void CheckOwnership(const neighbour::Program& program) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the other user and the run are two users: run the tests as the superuser";
    qx_testing::ScratchFolder programs;
    const std::string binary = ProgramForNobody(program.binary, programs.path());
    const std::string sample = ReadBytes(program.sample);
    Alone alone;
    {
        Place place(sample);
        alone.ended = Child(AsNobody(binary, place.work, place.io)).Finish();
        alone.destination = ReadBytes(place.work / "a.xml");
        alone.left = NamesIn(place.work);
    }
    ASSERT_EQ(alone.ended.status, 0) << Told(alone.ended);
    LockInTheUsersFolder(binary, sample, alone);
    LockInASharedFolder(binary, sample, alone);
    LockOnTheDestination(binary, sample);
    OwnersItemAtTheDestination(binary, sample);
    DescriptorLimits(binary, sample, alone);
    LongCurrentFolder(binary, sample, program.converter.files.body, alone);
}

}  // namespace run_ownership
