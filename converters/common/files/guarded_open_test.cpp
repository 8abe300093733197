#include "converters/common/files/guarded_open.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "converters/common/files/kernel_proc.h"
#include "platform/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace {

namespace fs = std::filesystem;

std::string Repeated(const std::string& piece, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += piece;
    return all;
}

// What an open gave: the file (device and inode) or the error.
std::string Opened(int descriptor, int error) {
    if (descriptor < 0) return std::string("error ") + std::strerror(error);
    struct stat st {};
    const bool known = ::fstat(descriptor, &st) == 0;
    ::close(descriptor);
    if (!known) return "no status";
    return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// Where no other user may write, the walk opens what the system opens: the same file or the same
// error, through chains of relative and absolute links, links to folders and "..", a link made at a
// missing name, the system's bound on hops, a name that ends in "/", /proc's links to what the
// process holds, a folder opened to make a file, and paths and names longer than the system takes.
TEST(GuardedOpenTest, OpensWhatTheSystemOpensWhereNoOtherUserMayWrite) {
    ScratchDirectory dir;
    const fs::path here = dir.path();
    fs::create_directories("a/b");
    ScratchDirectory::Write("a/b/file", "bytes");
    ScratchDirectory::Write("plain", "plain");
    fs::create_symlink("a/b/file", "relative");
    fs::create_symlink(here / "a/b/file", "absolute");
    fs::create_symlink("relative", "a/chain");  // counts from a/: leads to a/relative, missing
    fs::create_symlink("../b/file", "a/b/up");
    fs::create_symlink("b", "a/tob");
    fs::create_symlink("a/tob", "folderlink");
    fs::create_symlink("../../plain", "a/b/back");
    fs::create_symlink("missing_target", "dangling");
    fs::create_symlink("a/none/x", "dangling_deep");
    fs::create_symlink("loop2", "loop1");
    fs::create_symlink("loop1", "loop2");
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    const int held = ::open("plain", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const std::vector<std::string> paths = {"plain",
                                            "./plain",
                                            "a/b/file",
                                            "a//b///file",
                                            "relative",
                                            "absolute",
                                            "a/chain",
                                            "a/b/up",
                                            "folderlink/file",
                                            "folderlink/up",
                                            "folderlink/back",
                                            "a/tob/../b/file",
                                            "a/b/../../plain",
                                            "missing",
                                            "a/missing/x",
                                            "plain/",
                                            "a/b/",
                                            "a/tob/",
                                            "folderlink",
                                            "dangling",
                                            "dangling_deep",
                                            "loop1",
                                            "fifo",
                                            "/",
                                            "/dev/null",
                                            (here / "a/tob/up").string(),
                                            "/proc/self/fd/" + std::to_string(held),
                                            "/dev/fd/" + std::to_string(held),
                                            "/proc/self/cwd/plain",
                                            "a",
                                            "folderlink/..",
                                            Repeated("./", 2045) + "plain",   // PATH_MAX less one
                                            Repeated("./", 2045) + "/plain",  // PATH_MAX
                                            Repeated("./", 2100) + "plain",
                                            std::string(NAME_MAX, 'n'),
                                            std::string(NAME_MAX + 1, 'n'),
                                            "a/" + std::string(NAME_MAX + 1, 'n') + "/../b/file",
                                            ""};
    for (const int flags : {O_RDONLY | O_NONBLOCK, O_WRONLY | O_APPEND | O_NONBLOCK,
                            O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK, O_RDONLY | O_CREAT | O_NONBLOCK}) {
        for (const std::string& path : paths) {
            SCOPED_TRACE("\"" + path + "\", flags " + std::to_string(flags));
            const GuardedOpen guarded = OpenGuarded(path, flags | O_CLOEXEC);
            EXPECT_EQ(guarded.refused, "");
            const std::string walked = Opened(guarded.descriptor, guarded.error);
            // After the walk: a file it made is the one the system opens again.
            const int system = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
            EXPECT_EQ(walked, Opened(system, errno));
        }
        fs::remove("missing_target");
        fs::remove("missing");
        fs::remove(std::string(NAME_MAX, 'n'));
    }
    ::close(held);
}

constexpr uid_t kRunner = 65534;    // nobody: the run's user
constexpr uid_t kNeighbour = 4242;  // another user

// The folders of the table: shared ones of the superuser's (who also stands for their owner), with and
// without the sticky bit, one only its group may also write, and the runner's own.
struct Place {
    qx_testing::ScratchFolder scratch{"qx_guarded"};
    fs::path sticky = scratch.path() / "sticky";          // 1777, as /tmp
    fs::path plain = scratch.path() / "plain";            // 0777
    fs::path group = scratch.path() / "group";            // 0775
    fs::path other = scratch.path() / "other";            // 1777, a second one
    fs::path own = scratch.path() / "own";                // 0755, the runner's
    fs::path app = sticky / "app";                        // 0755, the neighbour's, as `mkdir -p` finds it
    fs::path theirOpen = scratch.path() / "theirs_open";  // 0777, the neighbour's
    fs::path ownGroup = scratch.path() / "own_group";     // 0775, the runner's (a group of its own)
    fs::path victim = own / "precious.txt";               // the runner's own file
    fs::path theirs = scratch.path() / "theirs";          // the neighbour's file, outside the shared folders
};

// What `call` says, called in a child process as `user`; a child that fails says so.
std::string AsUser(uid_t user, const std::function<std::string()>& call) {
    const child_run::UserOutcome said = child_run::RunAsUser(user, call);
    if (said.status != 0) return "the child failed (" + std::to_string(said.status) + "): " + said.result;
    return said.result;
}

// What stands at a name, and whose.
void Link(const fs::path& target, const fs::path& at, uid_t owner) {
    fs::create_symlink(target, at);
    ASSERT_EQ(::lchown(at.c_str(), owner, owner), 0);
}

void File(const fs::path& at, uid_t owner) {
    qx_testing::WriteBytes(at, "a file");
    ASSERT_EQ(::chmod(at.c_str(), 0666), 0);
    ASSERT_EQ(::lchown(at.c_str(), owner, owner), 0);
}

// A link, at every hop of a chain and on the way to a folder, is followed only where it is the
// runner's or root's, or stands in a folder only they may write: not the neighbour's in a folder of the
// neighbour's own either, even one no one else may write. What stands at the last name in a folder its
// group or everyone may write, sticky or not, is opened only where it is the runner's, root's or, for a
// read, the folder owner's; a file written there is the runner's with one name only, or root's. Root's
// items are never refused. The refusal says what stands where, and whose it is.
// The runner is "nobody", the shared folders' owner the superuser; the superuser's own run is held to
// it too.
TEST(GuardedOpenTest, AnotherUsersLinkFileOrFifoInASharedFolderIsNotOpened) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant another user's files and run as a third";
    Place place;
    fs::permissions(place.scratch.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const auto& [folder, mode] : {std::pair{place.sticky, 01777},
                                       {place.plain, 0777},
                                       {place.group, 0775},
                                       {place.other, 01777},
                                       {place.own, 0755},
                                       {place.app, 0755},
                                       {place.theirOpen, 0777},
                                       {place.ownGroup, 0775}}) {
        fs::create_directory(folder);
        ASSERT_EQ(::chmod(folder.c_str(), static_cast<mode_t>(mode)), 0);
    }
    ASSERT_EQ(::chown(place.own.c_str(), kRunner, kRunner), 0);
    ASSERT_EQ(::chown(place.ownGroup.c_str(), kRunner, kRunner), 0);
    ASSERT_EQ(::chown(place.app.c_str(), kNeighbour, kNeighbour), 0);
    ASSERT_EQ(::chown(place.theirOpen.c_str(), kNeighbour, kNeighbour), 0);
    File(place.victim, kRunner);
    File(place.theirs, kNeighbour);
    const std::string shared = ", in a folder other users may write";
    const std::string chain = ", where its links lead" + shared;
    const std::string neighbours = "a symbolic link of uid " + std::to_string(kNeighbour) + " stands at ";
    struct Row {
        const char* what;
        std::function<void()> plant;
        fs::path path;
        fs::path opens;  // what it opens; empty: refused
        std::string refused;
        uid_t runner = kRunner;
        Use use = Use::Read;
    };
    const auto secondName = [](const fs::path& file, const fs::path& at, uid_t owner) {
        File(file, owner);
        fs::create_hard_link(file, at);
    };
    const std::vector<Row> rows = {
        {"the neighbour's link, sticky folder",
         [&] { Link(place.victim, place.sticky / "n1", kNeighbour); },
         place.sticky / "n1",
         {},
         neighbours + "its name" + shared},
        {"the neighbour's link, 0777 folder",
         [&] { Link(place.victim, place.plain / "n2", kNeighbour); },
         place.plain / "n2",
         {},
         neighbours + "its name" + shared},
        {"the neighbour's link, folder its group may write",
         [&] { Link(place.victim, place.group / "n3", kNeighbour); },
         place.group / "n3",
         {},
         neighbours + "its name" + shared},
        {"the neighbour's file, sticky folder",
         [&] { File(place.sticky / "f1", kNeighbour); },
         place.sticky / "f1",
         {},
         "a file of uid 4242 stands at its name" + shared},
        {"the neighbour's hard link, 0777 folder",
         [&] { fs::create_hard_link(place.theirs, place.plain / "h1"); },
         place.plain / "h1",
         {},
         "a file of uid 4242 stands at its name" + shared},
        {"the neighbour's FIFO, 0777 folder",
         [&] {
             ASSERT_EQ(::mkfifo((place.plain / "p1").c_str(), 0666), 0);
             ASSERT_EQ(::chown((place.plain / "p1").c_str(), kNeighbour, kNeighbour), 0);
         },
         place.plain / "p1",
         {},
         "a FIFO of uid 4242 stands at its name" + shared},
        {"the runner's own link, sticky folder", [&] { Link(place.victim, place.sticky / "o1", kRunner); },
         place.sticky / "o1", place.victim, ""},
        {"the folder owner's link, sticky folder", [&] { Link(place.victim, place.sticky / "r1", 0); },
         place.sticky / "r1", place.victim, ""},
        {"the neighbour's link in the runner's own folder",
         [&] { Link(place.victim, place.own / "n4", kNeighbour); }, place.own / "n4", place.victim, ""},
        {"the runner's link to the neighbour's link in a shared folder",
         [&] {
             Link(place.victim, place.other / "n5", kNeighbour);
             Link(place.other / "n5", place.own / "o2", kRunner);
         },
         place.own / "o2",
         {},
         neighbours + (place.other / "n5").string() + chain},
        {"the runner's link to the neighbour's file in another shared folder",
         [&] {
             File(place.other / "f2", kNeighbour);
             Link("../other/f2", place.sticky / "o3", kRunner);
         },
         place.sticky / "o3",
         {},
         "a file of uid 4242 stands at " + (place.sticky / "../other/f2").string() + chain},
        {"the neighbour's link to a folder on the way",
         [&] { Link(place.own, place.sticky / "d1", kNeighbour); },
         place.sticky / "d1/precious.txt",
         {},
         neighbours + (place.sticky / "d1").string() + shared},
        {"the neighbour's file, sticky folder, as the superuser",
         [&] { File(place.other / "f3", kNeighbour); },
         place.other / "f3",
         {},
         "a file of uid 4242 stands at its name" + shared,
         0},
        {"a missing name in a shared folder, made", [] {}, place.sticky / "made", place.sticky / "made", ""},
        {"the neighbour's link in a folder of its own inside a sticky folder",
         [&] { Link(place.victim, place.app / "out.xml", kNeighbour); },
         place.app / "out.xml",
         {},
         neighbours + "its name" + shared},
        {"the neighbour's link to a folder on the way, in a folder of its own",
         [&] { Link(place.own, place.app / "d2", kNeighbour); },
         place.app / "d2/precious.txt",
         {},
         neighbours + (place.app / "d2").string() + shared},
        {"the neighbour's link in a 0777 folder of its own",
         [&] { Link(place.victim, place.theirOpen / "v.xml", kNeighbour); },
         place.theirOpen / "v.xml",
         {},
         neighbours + "its name" + shared},
        {"the runner's link to the neighbour's link in a folder of the neighbour's own",
         [&] {
             Link(place.victim, place.app / "n6", kNeighbour);
             Link(place.app / "n6", place.own / "o4", kRunner);
         },
         place.own / "o4",
         {},
         neighbours + (place.app / "n6").string() + chain},
        {"the neighbour's link in a folder of its own, as the superuser",
         [&] { Link(place.victim, place.app / "n7", kNeighbour); },
         place.app / "n7",
         {},
         neighbours + "its name" + shared,
         0},
        {"root's link in a folder of the neighbour's own", [&] { Link(place.victim, place.app / "r2", 0); },
         place.app / "r2", place.victim, ""},
        {"the runner's own link in a folder of the neighbour's own",
         [&] { Link(place.victim, place.app / "o5", kRunner); }, place.app / "o5", place.victim, ""},
        {"the neighbour's file in a folder of its own", [&] { File(place.app / "f4", kNeighbour); },
         place.app / "f4", place.app / "f4", ""},
        {"root's file in the runner's own folder its group may write",
         [&] { File(place.ownGroup / "src.txt", 0); }, place.ownGroup / "src.txt", place.ownGroup / "src.txt",
         ""},
        {"root's file in a 0777 folder of the neighbour's", [&] { File(place.theirOpen / "r.txt", 0); },
         place.theirOpen / "r.txt", place.theirOpen / "r.txt", ""},
        // What the run writes, in a folder others may write, is the runner's own or root's, and a file
        // of the runner's with one name only; what it reads may also be the folder owner's.
        {"the folder owner's file in its 0777 folder, read",
         [&] { File(place.theirOpen / "w1", kNeighbour); }, place.theirOpen / "w1", place.theirOpen / "w1",
         ""},
        {"the folder owner's file in its 0777 folder, written",
         [&] { File(place.theirOpen / "w2", kNeighbour); },
         place.theirOpen / "w2",
         {},
         "a file of uid 4242 stands at its name" + shared,
         kRunner,
         Use::Write},
        {"the folder owner's FIFO in its 0777 folder, written",
         [&] {
             ASSERT_EQ(::mkfifo((place.theirOpen / "w3").c_str(), 0666), 0);
             ASSERT_EQ(::chown((place.theirOpen / "w3").c_str(), kNeighbour, kNeighbour), 0);
         },
         place.theirOpen / "w3",
         {},
         "a FIFO of uid 4242 stands at its name" + shared,
         kRunner,
         Use::Write},
        {"the runner's file with a second name in a 0777 folder, read",
         [&] { secondName(place.own / "keep1", place.plain / "w4", kRunner); }, place.plain / "w4",
         place.own / "keep1", ""},
        {"the runner's file with a second name in a 0777 folder, written",
         [&] { secondName(place.own / "keep2", place.plain / "w5", kRunner); },
         place.plain / "w5",
         {},
         "a file of uid 65534 with 2 names stands at its name" + shared,
         kRunner,
         Use::Write},
        {"the runner's link to its file with a second name in a sticky folder, written",
         [&] {
             secondName(place.own / "keep3", place.sticky / "w6", kRunner);
             Link(place.sticky / "w6", place.own / "o6", kRunner);
         },
         place.own / "o6",
         {},
         "a file of uid 65534 with 2 names stands at " + (place.sticky / "w6").string() + chain,
         kRunner,
         Use::Write},
        {"the runner's file with a second name in its own folder, written",
         [&] { secondName(place.own / "keep4", place.own / "w7", kRunner); }, place.own / "w7",
         place.own / "keep4", "", kRunner, Use::Write},
        {"root's file with a second name in a 0777 folder, written",
         [&] { secondName(place.scratch.path() / "keep5", place.plain / "w8", 0); }, place.plain / "w8",
         place.plain / "w8", "", kRunner, Use::Write},
        {"the runner's own file in a 0777 folder, written", [&] { File(place.plain / "w9", kRunner); },
         place.plain / "w9", place.plain / "w9", "", kRunner, Use::Write},
        {"a missing name in a 0777 folder of the neighbour's, made, written", [] {}, place.theirOpen / "w10",
         place.theirOpen / "w10", "", kRunner, Use::Write},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.plant();
        const std::string said = AsUser(row.runner, [&] {
            const GuardedOpen opened =
                OpenGuarded(row.path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666, row.use);
            return opened.refused.empty() ? Opened(opened.descriptor, opened.error) : opened.refused;
        });
        if (row.opens.empty()) {
            EXPECT_EQ(said, row.refused);
        } else {
            const int expected = ::open(row.opens.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(said, Opened(expected, errno));
        }
        EXPECT_EQ(qx_testing::ReadBytes(place.victim), "a file");
        EXPECT_EQ(qx_testing::ReadBytes(place.theirs), "a file");
    }
}

// A file system mounted over /proc (a tmpfs of mode 1777, which anyone may fill) is never taken for the
// kernel's: another user's link at /proc/self/fd/N does not lead the reopen of a file the walk checked
// into another file of the user's, and a FIFO at /proc/self/stat is not opened. Run in a mount
// namespace of its own, as the superuser.
TEST(GuardedOpenTest, AProcThatIsNotTheKernelsIsNeverRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, for a mount namespace of its own";
    qx_testing::ScratchFolder scratch{"qx_guarded_proc"};
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path own = scratch.path() / "own";
    fs::create_directory(own);
    ASSERT_EQ(::chown(own.c_str(), kRunner, kRunner), 0);
    const fs::path mine = own / "out.xml";
    const fs::path other = own / "other.txt";
    File(mine, kRunner);
    File(other, kRunner);
    const std::string said = AsUser(0, [&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0) return "no mount namespace";
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/proc", "tmpfs", 0, "mode=1777") != 0)
            return "no tmpfs over /proc";
        // What another user could put there.
        for (const char* folder : {"/proc/self", "/proc/self/fd"}) {
            if (::mkdir(folder, 0755) != 0 || ::chown(folder, kNeighbour, kNeighbour) != 0)
                return "no folder";
        }
        for (int n = 0; n < 256; ++n) {
            const std::string at = "/proc/self/fd/" + std::to_string(n);
            if (::symlink(other.c_str(), at.c_str()) != 0 ||
                ::lchown(at.c_str(), kNeighbour, kNeighbour) != 0)
                return "no link";
        }
        if (::mkfifo("/proc/self/stat", 0666) != 0 || ::chown("/proc/self/stat", kNeighbour, kNeighbour) != 0)
            return "no FIFO";
        return AsUser(kRunner, [&] {
            const GuardedOpen opened = OpenGuarded(mine, O_WRONLY | O_APPEND | O_CLOEXEC);
            if (opened.descriptor >= 0) {
                [[maybe_unused]] const ssize_t n = ::write(opened.descriptor, " written", 8);
            }
            const int stat = OpenInProc("self", "stat", O_RDONLY | O_CLOEXEC);
            const int statError = errno;
            if (stat >= 0) ::close(stat);
            return Opened(opened.descriptor, opened.error) + ", stat " +
                   (stat >= 0 ? "opened" : std::strerror(statError));
        });
    });
    if (said == "no mount namespace") GTEST_SKIP() << "no mount namespace may be made here";
    const int expected = ::open(mine.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(said, Opened(expected, errno) + ", stat " + std::strerror(ENOENT));
    EXPECT_EQ(qx_testing::ReadBytes(mine), "a file written");
    EXPECT_EQ(qx_testing::ReadBytes(other), "a file");
}

// The links of the table, laid in the current folder.
void LayLinksToAName(bool absolute) {
    fs::create_directory("sub");
    fs::create_directory("other");
    fs::create_symlink("temp_work", "direct");     // dangling
    fs::create_symlink("../temp_work", "sub/up");  // relative to its own folder
    fs::create_symlink("sub/up", "chain");         // a chain, dangling at its end
    if (absolute) fs::create_symlink(fs::current_path() / "temp_work", "absolute");
    fs::create_symlink("sub", "folder");                      // a linked folder on the way
    fs::create_symlink("temp_work", "other/temp_work_here");  // the same name in another folder
    fs::create_symlink("loop_b", "loop_a");
    fs::create_symlink("loop_a", "loop_b");
}

// A folder below the current one whose absolute path is longer than the system takes, made and entered
// a name at a time; Leave removes it, as its path can be given to no call.
struct DeepFolder {
    static constexpr int kDepth = 17;  // of names of 250 characters: more than 4,200 in all
    const std::string name = std::string(250, 'd');
    DeepFolder() {
        for (int i = 0; i < kDepth; ++i) {
            EXPECT_EQ(::mkdir(name.c_str(), 0755), 0);
            EXPECT_EQ(::chdir(name.c_str()), 0);
        }
    }
    void Leave() {
        for (int i = 0; i < kDepth; ++i) {
            for (const fs::directory_entry& entry : fs::directory_iterator("."))
                fs::remove_all(entry.path().filename());
            EXPECT_EQ(::chdir(".."), 0);
        }
        fs::remove_all(name);
    }
};

// A look leads here to a name where a write through it would land on that name in the current folder:
// directly, through a chain of links whose targets count from each link's folder, whether the last
// target exists or not. The current folder is known by what the walk opens, so that one whose path is
// longer than the system takes is no other.
TEST(GuardedOpenTest, ALookLeadsHereToANameThroughLinks) {
    ScratchDirectory dir;
    for (const bool deep : {false, true}) {
        SCOPED_TRACE(deep ? "a current folder of more than 4,200 characters" : "a short current folder");
        std::optional<DeepFolder> folder;
        if (deep) folder.emplace();
        LayLinksToAName(!deep);
        const struct {
            const char* path;
            bool leads;
        } cases[] = {
            {"temp_work", true},
            {"./temp_work", true},
            {"sub/../temp_work", true},
            {"direct", true},
            {"sub/up", true},
            {"chain", true},
            {"folder/up", true},
            {"other/temp_work_here", false},
            {"loop_a", false},
            {"sub/temp_work", false},
            {"missing/temp_work", false},
            {"", false},
            {"other", false},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(LeadsHereTo(LookGuarded(c.path), "temp_work"), c.leads) << c.path;
        }
        if (!deep) {
            EXPECT_TRUE(LeadsHereTo(LookGuarded("absolute"), "temp_work"));
        }
        // Once the last target exists, the chain still leads to it, and so does another name of it.
        ScratchDirectory::Write("temp_work", "x");
        fs::create_hard_link("temp_work", "other/second_name");
        EXPECT_TRUE(LeadsHereTo(LookGuarded("chain"), "temp_work"));
        EXPECT_TRUE(LeadsHereTo(LookGuarded("other/second_name"), "temp_work"));
        EXPECT_FALSE(LeadsHereTo(LookGuarded("sub/up"), "temp_other"));
        if (folder)
            folder->Leave();
        else {
            for (const char* name :
                 {"sub", "other", "direct", "chain", "absolute", "folder", "loop_a", "loop_b", "temp_work"})
                fs::remove_all(name);
        }
    }
}

}  // namespace
