#include "converters/common/testing/checks/neighbour_for_tests.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "converters/common/files/folder_lock.h"
#include "converters/common/files/split_multiline.h"
#include "converters/common/testing/checks/bad_input_table_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace neighbour {

namespace fs = std::filesystem;
using child_run::Child;
using child_run::kNobody;
using child_run::Outcome;
using qx_testing::Count;
using qx_testing::ReadBytes;
using qx_testing::WriteBytes;

namespace {

const std::string kNotLocked =
    "the folder's work files could not be locked: a conversion run in this folder at the same time would "
    "interfere\n";
const std::string kUserData = "the user's own file, which no conversion writes\n";
const std::string kEarlierDestination = "an earlier run's destination\r\n";
// A run of the samples takes a fraction of a second; one that waits on a FIFO would never end.
constexpr std::chrono::seconds kTimeLimit{10};
// The runs while the neighbour puts links back: enough that a run that opens a name it removed meets
// the neighbour's link many times over.
constexpr int kRunsPutBack = 30;

void Check(int result, const std::string& what) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), what);
}

void GiveToNobody(const fs::path& path) {
    Check(::lchown(path.c_str(), kNobody, kNobody), "chown " + path.string());
}

// What stands in a folder, read without following a link or opening a FIFO: each name's type, owner
// and permissions, with a file's bytes and a link's target.
std::map<std::string, std::string> Standing(const fs::path& folder) {
    std::map<std::string, std::string> standing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        struct stat st {};
        Check(::lstat(entry.path().c_str(), &st), "lstat " + entry.path().string());
        char owner[64];
        std::snprintf(owner, sizeof owner, " of %u, %04o", static_cast<unsigned>(st.st_uid),
                      static_cast<unsigned>(st.st_mode & 07777));
        std::string& what = standing[entry.path().filename().string()];
        if (S_ISLNK(st.st_mode))
            what = "a link to " + fs::read_symlink(entry.path()).string() + owner;
        else if (S_ISFIFO(st.st_mode))
            what = std::string("a FIFO") + owner;
        else if (S_ISREG(st.st_mode))
            what = std::string("a file") + owner + ": " + ReadBytes(entry.path());
        else
            what = std::string("another kind of file") + owner;
    }
    return standing;
}

// The names at which two folders' standings differ, each as it stood and as it stands, cut short; empty
// where they are the same.
std::string Differences(const std::map<std::string, std::string>& was,
                        const std::map<std::string, std::string>& is) {
    const auto shown = [](const std::map<std::string, std::string>& in, const std::string& name) {
        const auto found = in.find(name);
        if (found == in.end()) return std::string("nothing");
        return found->second.size() > 100 ? found->second.substr(0, 100) + "..." : found->second;
    };
    std::set<std::string> names;
    for (const auto& [name, what] : was) names.insert(name);
    for (const auto& [name, what] : is) names.insert(name);
    std::string found;
    for (const std::string& name : names) {
        const auto a = was.find(name);
        const auto b = is.find(name);
        if (a == was.end() || b == is.end() || a->second != b->second)
            found += "\n  " + name + ": " + shown(was, name) + "\n    now: " + shown(is, name);
    }
    return found;
}

// The folders of one run under a scratch folder that "nobody" may pass through: the user's own folder
// with the file a link leads to, the shared folder the run works in, and the run's console.
struct Place {
    qx_testing::ScratchFolder scratch{"qx_neighbour"};
    fs::path home = scratch.path() / "home";
    fs::path work = scratch.path() / "work";
    fs::path io = scratch.path() / "io";
    fs::path victim = home / "precious.txt";
    fs::path missing = home / "made_through_a_link.txt";  // what a link to a missing name leads to
};

// The shared folder, of the neighbour's (the superuser's) or of the run's user's.
enum class Folder { StickyOfAnother, Plain, StickyOfTheRun };

const char* Describe(Folder folder) {
    switch (folder) {
        case Folder::StickyOfAnother:
            return "in a sticky folder of another user's (1777)";
        case Folder::Plain:
            return "in a folder without the sticky bit (0777)";
        case Folder::StickyOfTheRun:
            return "in the run's own sticky folder (1777)";
    }
    return "";
}

void Lay(const Place& place, Folder folder, const std::string& source) {
    fs::permissions(place.scratch.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directories(place.home);
    WriteBytes(place.victim, kUserData);
    GiveToNobody(place.home);
    GiveToNobody(place.victim);
    fs::create_directories(place.work);
    Check(::chmod(place.work.c_str(), folder == Folder::Plain ? 0777 : 01777),
          "chmod " + place.work.string());
    if (folder == Folder::StickyOfTheRun) GiveToNobody(place.work);
    WriteBytes(place.work / "a.txt", source);
    // The user's own: in the run's own sticky folder, another's file at the source's name is not opened.
    GiveToNobody(place.work / "a.txt");
    WriteBytes(place.work / "a.xml", kEarlierDestination);
    GiveToNobody(place.work / "a.xml");
}

// What the neighbour puts at a name.
enum class Taken { LinkToTheUsersFile, LinkToAMissingName, Fifo };

const char* Describe(Taken taken) {
    switch (taken) {
        case Taken::LinkToTheUsersFile:
            return "a link to the user's file";
        case Taken::LinkToAMissingName:
            return "a link to a missing name";
        case Taken::Fifo:
            return "a FIFO";
    }
    return "";
}

void Take(const Place& place, const std::string& name, Taken taken) {
    const fs::path at = place.work / name;
    if (taken == Taken::Fifo) {
        Check(::mkfifo(at.c_str(), 0666), "mkfifo " + at.string());
        Check(::chmod(at.c_str(), 0666), "chmod " + at.string());
    } else {
        fs::create_symlink(taken == Taken::LinkToTheUsersFile ? place.victim : place.missing, at);
    }
}

// The program as nobody may run it: a copy beside the places, as nobody may not reach the build tree.
std::string ProgramForNobody(const char* binary, const fs::path& scratch) {
    fs::permissions(scratch, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path copy = scratch / fs::path(binary).filename();
    fs::copy_file(binary, copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy.string();
}

child_run::Run AsNobody(const std::string& program, const fs::path& work, const fs::path& io) {
    return {.program = program,
            .args = {"a.txt", "a.xml"},
            .folder = work,
            .io = io,
            .asNobody = true,
            .timeLimit = kTimeLimit};
}

// The sources, each of which makes the run write one of the work files: the sample; its records
// without line breaks (temp_multilinea); the sample with a record the mapping refuses (the failing
// unit's file).
struct Sources {
    std::string sample;
    std::string oneLine;
    std::string failing;
};

Sources SourcesOf(const Program& program) {
    const std::string sample = ReadBytes(program.sample);
    std::string failing = sample;
    const size_t line = failing.find(std::string("\n") + program.failingType);
    if (line == std::string::npos) {
        ADD_FAILURE() << "the sample holds no record " << program.failingType;
    } else {
        failing.replace(line + 1 + program.failingColumn, 10, "ZZZZZZZZZZ");
    }
    return {sample, source_change::WithoutLineBreaks(sample), failing};
}

const std::string& SourceFor(const Program& program, const Sources& sources, const std::string& name) {
    if (name == program.converter.files.unitInput) return sources.failing;
    if (name == kMultilineWorkFile) return sources.oneLine;
    return sources.sample;
}

// What a run gives alone, as nobody, in a folder of its own: its ending, its console and what it leaves.
struct Alone {
    Outcome ended;
    std::map<std::string, std::string> left;
    std::string destination;
};

Alone RunAlone(const std::string& program, const std::string& source) {
    Place place;
    Lay(place, Folder::Plain, source);
    const Outcome ended = Child(AsNobody(program, place.work, place.io)).Finish();
    return {ended, Standing(place.work), ReadBytes(place.work / "a.xml")};
}

std::string Told(const Outcome& o) {
    return child_run::Ending(o) + "\nstdout:\n" + o.out + "stderr:\n" + o.err;
}

std::string CannotBeMade(const std::string& name) {
    return "Exceptionstd: " + name +
           ": the work file cannot be made: a file the run may not remove stands at its name\n";
}

// The names a neighbour may take: the work files, temp_multilinea among them, and the lock file.
std::vector<std::string> NamesOf(const Program& program) {
    std::vector<std::string> names = bad_input::WorkFilesOf(program.converter.files);
    names.emplace_back(kFolderLockFile);
    return names;
}

// What differs from the run alone: its ending, its console (its standard error as `err`), what it left.
std::string UnlikeAlone(const Outcome& ended, const std::string& err, const Alone& alone,
                        const std::map<std::string, std::string>& left) {
    std::string unlike;
    if (child_run::Ending(ended) != child_run::Ending(alone.ended))
        unlike += "\n  " + child_run::Ending(ended) + ", alone " + child_run::Ending(alone.ended);
    if (ended.out != alone.ended.out) unlike += "\n  its standard output is not the one it gives alone";
    if (err != alone.ended.err)
        unlike += "\n  its standard error is not the one it gives alone:\n" + alone.ended.err;
    if (const std::string files = Differences(alone.left, left); !files.empty())
        unlike += "\n  it left what it does not leave alone:" + files;
    return unlike;
}

}  // namespace

void CheckTakenNames(const Program& program) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the neighbour and the run are two users: run the tests as the superuser";
    qx_testing::ScratchFolder programs;
    const std::string binary = ProgramForNobody(program.binary, programs.path());
    const Sources sources = SourcesOf(program);
    std::map<const std::string*, Alone> alone;
    for (const std::string* source : {&sources.sample, &sources.oneLine, &sources.failing})
        alone[source] = RunAlone(binary, *source);
    for (const std::string& name : NamesOf(program)) {
        const std::string& source = SourceFor(program, sources, name);
        const Alone& expected = alone[&source];
        const bool lockFile = name == kFolderLockFile;
        for (const Taken taken : {Taken::LinkToTheUsersFile, Taken::LinkToAMissingName, Taken::Fifo}) {
            for (const Folder folder : {Folder::StickyOfAnother, Folder::Plain, Folder::StickyOfTheRun}) {
                const std::string row = name + ": " + Describe(taken) + ", " + Describe(folder);
                Place place;
                Lay(place, folder, source);
                Take(place, name, taken);
                const std::map<std::string, std::string> home = Standing(place.home);
                const std::map<std::string, std::string> before = Standing(place.work);
                const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
                std::map<std::string, std::string> after = Standing(place.work);
                std::string wrong;
                if (const std::string changed = Differences(home, Standing(place.home)); !changed.empty())
                    wrong += "\n  the user's own folder changed:" + changed;
                if (lockFile) {
                    // No lock is had: the run says so, converts as alone and leaves what stands there.
                    std::string err = ended.err;
                    if (const size_t at = err.find(kNotLocked); at != std::string::npos)
                        err.erase(at, kNotLocked.size());
                    if (Count(ended.err, kNotLocked) != 1) wrong += "\n  not said once: " + kNotLocked;
                    if (after[name] != before.at(name))
                        wrong += "\n  what stood at the lock file's name went";
                    after.erase(name);
                    wrong += UnlikeAlone(ended, err, expected, after);
                } else if (folder == Folder::StickyOfAnother) {
                    if (!ended.finished || ended.signaled || ended.status != 1)
                        wrong += "\n  " + child_run::Ending(ended) + ", not exit status 1";
                    if (Count(ended.err, CannotBeMade(name)) != 1)
                        wrong += "\n  not said once: " + CannotBeMade(name);
                    if (const std::string written = Differences(before, after); !written.empty())
                        wrong += "\n  the run wrote in the folder:" + written;
                } else {
                    // What stood at a name the run does not write may stay or go.
                    if (!expected.left.contains(name)) after.erase(name);
                    wrong += UnlikeAlone(ended, ended.err, expected, after);
                }
                if (!wrong.empty()) ADD_FAILURE() << row << ":" << wrong << "\n" << Told(ended);
            }
        }
    }
}

void CheckLinksPutBack(const Program& program) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the neighbour and the run are two users: run the tests as the superuser";
    qx_testing::ScratchFolder programs;
    const std::string binary = ProgramForNobody(program.binary, programs.path());
    const Sources sources = SourcesOf(program);
    const std::vector<const std::string*> cycle{&sources.sample, &sources.oneLine, &sources.failing};
    std::map<const std::string*, Alone> alone;
    for (const std::string* source : cycle) alone[source] = RunAlone(binary, *source);
    const std::vector<std::string> names = NamesOf(program);
    Place place;
    Lay(place, Folder::Plain, sources.sample);
    const std::map<std::string, std::string> home = Standing(place.home);
    // The neighbour: at every name in turn, whatever stands there removed and a link put in its place,
    // to the user's file and to a missing name by turns, until the test ends it.
    const fs::path victim = place.victim;
    const fs::path missing = place.missing;
    child_run::Entry loop{
        .prepare = [names, victim, missing](const std::vector<std::string>&, const std::function<void()>&) {
            return child_run::Entry::Run([names, victim, missing] {
                for (unsigned turn = 0;; ++turn) {
                    for (const std::string& name : names) {
                        ::unlink(name.c_str());
                        [[maybe_unused]] const int made =
                            ::symlink((turn % 2 == 0 ? victim : missing).c_str(), name.c_str());
                    }
                }
                return 0;
            });
        }};
    Child neighbour({.entry = loop, .folder = place.work, .io = place.scratch.path() / "neighbour"});
    int converted = 0;
    for (int run = 0; run < kRunsPutBack; ++run) {
        const std::string* source = cycle[static_cast<size_t>(run) % cycle.size()];
        const Alone& expected = alone[source];
        WriteBytes(place.work / "a.txt", *source);
        const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
        SCOPED_TRACE("run " + std::to_string(run + 1) + ": " + Told(ended));
        const bool asAlone = child_run::Ending(ended) == child_run::Ending(expected.ended) &&
                             ended.out == expected.ended.out &&
                             ReadBytes(place.work / "a.xml") == expected.destination;
        bool namesAWorkFile = false;
        for (const std::string& name : names)
            namesAWorkFile |= ended.finished && !ended.signaled && ended.status == 1 &&
                              ended.err.find("Exceptionstd: " + name + ": ") != std::string::npos;
        EXPECT_TRUE(asAlone || namesAWorkFile) << "neither as alone nor stopped naming a work file";
        if (ended.status == 0) ++converted;
        const std::map<std::string, std::string> homeAfter = Standing(place.home);
        EXPECT_EQ(Differences(home, homeAfter), "") << "the user's own folder changed";
        if (homeAfter != home) break;
    }
    testing::Test::RecordProperty("converted", converted);
}

namespace {

// The other user at the destination's and the source's names: neither the run's user ("nobody") nor
// the shared folders' owner (the superuser).
constexpr uid_t kNeighbour = 4242;
const std::string kMark = "the neighbour's mark\n";
const std::string kCode2 = "Exceptionstd: No es posible abrir el fichero de salida\n";
// The runs while another user puts a link back at the destination's name, in each shared folder.
constexpr int kRunsRaced = 12;

void Give(const fs::path& path, uid_t owner) {
    Check(::lchown(path.c_str(), owner, owner), "chown " + path.string());
}

// The folder the run works in: shared, of the superuser's, sticky (as /tmp) or not; or the user's own,
// which only the user may write.
enum class Where { Sticky, Plain, Own };

const char* Describe(Where where) {
    switch (where) {
        case Where::Sticky:
            return "in a sticky folder others may write (1777)";
        case Where::Plain:
            return "in a folder others may write (0777)";
        case Where::Own:
            return "in the user's own folder (0755)";
    }
    return "";
}

// What stands at the name: the other user's or the user's own, or the shared folder owner's link.
enum class Stands {
    TheirLink,      // to a file of the user's
    TheirFile,      // held open and written by them meanwhile, at the destination
    TheirHardLink,  // of a file of theirs elsewhere
    TheirFifo,      // read by them meanwhile, at the destination
    OwnLink,
    OwnFile,
    OwnHardLink,
    OwnersLink,
};

const char* Describe(Stands stands) {
    switch (stands) {
        case Stands::TheirLink:
            return "the other user's link to the user's file";
        case Stands::TheirFile:
            return "the other user's file";
        case Stands::TheirHardLink:
            return "the other user's hard link";
        case Stands::TheirFifo:
            return "the other user's FIFO";
        case Stands::OwnLink:
            return "the user's own link";
        case Stands::OwnFile:
            return "the user's own file";
        case Stands::OwnHardLink:
            return "the user's own hard link";
        case Stands::OwnersLink:
            return "the folder owner's link";
    }
    return "";
}

bool Theirs(Stands stands) {
    return stands == Stands::TheirLink || stands == Stands::TheirFile || stands == Stands::TheirHardLink ||
           stands == Stands::TheirFifo;
}

// The refusal's words for what stands there.
std::string Refusal(Stands stands) {
    if (stands == Stands::OwnHardLink)
        return "a file of uid " + std::to_string(kNobody) +
               " with 2 names stands at its name, in a folder other users may write";
    const char* kind = stands == Stands::TheirLink   ? "a symbolic link"
                       : stands == Stands::TheirFifo ? "a FIFO"
                                                     : "a file";
    return std::string(kind) + " of uid " + std::to_string(kNeighbour) +
           " stands at its name, in a folder other users may write";
}

// The folders of one row: the user's own folder with the file a link leads to (for the source, a
// source of the user's), the folder the run works in, the other user's own folder, and the consoles.
struct Names {
    qx_testing::ScratchFolder scratch{"qx_neighbour_names"};
    fs::path home = scratch.path() / "home";
    fs::path work = scratch.path() / "work";
    fs::path theirs = scratch.path() / "theirs";
    fs::path io = scratch.path() / "io";
    fs::path victim = home / "precious.txt";
};

void Lay(const Names& place, Where where, const std::string& source) {
    fs::permissions(place.scratch.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const fs::path& folder : {place.home, place.work, place.theirs}) fs::create_directories(folder);
    WriteBytes(place.victim, source);
    Give(place.home, kNobody);
    Give(place.victim, kNobody);
    Give(place.theirs, kNeighbour);
    Check(::chmod(place.work.c_str(), where == Where::Sticky  ? 01777
                                      : where == Where::Plain ? 0777
                                                              : 0755),
          "chmod " + place.work.string());
    if (where == Where::Own) Give(place.work, kNobody);
    WriteBytes(place.work / "a.txt", source);
    Give(place.work / "a.txt", kNobody);
    WriteBytes(place.work / "a.xml", kEarlierDestination);
    Give(place.work / "a.xml", kNobody);
}

// Puts it at `name`, a file there being the source's bytes (`bytes`).
void Put(const Names& place, const std::string& name, Stands stands, const std::string& bytes) {
    const fs::path at = place.work / name;
    fs::remove(at);
    switch (stands) {
        case Stands::TheirLink:
        case Stands::OwnLink:
        case Stands::OwnersLink:
            fs::create_symlink(place.victim, at);
            Give(at, stands == Stands::TheirLink ? kNeighbour : stands == Stands::OwnLink ? kNobody : 0);
            return;
        case Stands::TheirFile:
        case Stands::OwnFile:
            WriteBytes(at, bytes);
            Check(::chmod(at.c_str(), 0666), "chmod " + at.string());
            Give(at, stands == Stands::TheirFile ? kNeighbour : kNobody);
            return;
        case Stands::TheirHardLink: {
            const fs::path file = place.theirs / "file";
            WriteBytes(file, bytes);
            Give(file, kNeighbour);
            fs::create_hard_link(file, at);
            return;
        }
        case Stands::OwnHardLink:
            fs::create_hard_link(place.victim, at);
            return;
        case Stands::TheirFifo:
            Check(::mkfifo(at.c_str(), 0666), "mkfifo " + at.string());
            Check(::chmod(at.c_str(), 0666), "chmod " + at.string());
            Give(at, kNeighbour);
            return;
    }
}

// The other user as a process: it opens what it put at the name and, once the test lets it go, writes
// marks into it or reads it (what it reads to its standard output) until the test ends it.
child_run::Entry Keeping(const fs::path& at, bool writes) {
    return {.prepare =
                [at, writes](const std::vector<std::string>&, const std::function<void()>& hold) {
                    return child_run::Entry::Run([at, writes, hold] {
                        if (::setresgid(kNeighbour, kNeighbour, kNeighbour) != 0 ||
                            ::setresuid(kNeighbour, kNeighbour, kNeighbour) != 0)
                            return 2;
                        const int fd = ::open(at.c_str(), (writes ? O_WRONLY : O_RDONLY) | O_NONBLOCK);
                        if (fd < 0) return 3;
                        hold();
                        char buffer[4096];
                        for (;;) {
                            if (writes) {
                                [[maybe_unused]] const ssize_t n = ::write(fd, kMark.data(), kMark.size());
                            } else if (const ssize_t n = ::read(fd, buffer, sizeof buffer); n > 0) {
                                [[maybe_unused]] const ssize_t m = ::write(1, buffer, static_cast<size_t>(n));
                                continue;
                            }
                            ::usleep(500);
                        }
                        return 0;
                    });
                },
            .holds = true};
}

// Only the other user's marks, whole.
bool OnlyMarks(const std::string& bytes) {
    if (bytes.size() % kMark.size() != 0) return false;
    for (size_t at = 0; at < bytes.size(); at += kMark.size())
        if (bytes.compare(at, kMark.size(), kMark) != 0) return false;
    return true;
}

// What a name's standing says of its kind and owner, without a file's bytes.
std::string KindAndOwner(const std::string& standing) {
    return standing.substr(0, standing.find(':'));
}

}  // namespace

void CheckNamesTakenByAnother(const Program& program) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the other user and the run are two users: run the tests as the superuser";
    qx_testing::ScratchFolder programs;
    const std::string binary = ProgramForNobody(program.binary, programs.path());
    const std::string sample = ReadBytes(program.sample);
    const Alone alone = RunAlone(binary, sample);
    ASSERT_EQ(alone.ended.status, 0) << Told(alone.ended);
    const std::vector<Stands> shared{Stands::TheirLink,   Stands::TheirFile, Stands::TheirHardLink,
                                     Stands::TheirFifo,   Stands::OwnLink,   Stands::OwnFile,
                                     Stands::OwnHardLink, Stands::OwnersLink};
    const std::vector<Stands> own{Stands::OwnLink, Stands::OwnFile, Stands::OwnHardLink};
    for (const bool destination : {true, false}) {
        const std::string name = destination ? "a.xml" : "a.txt";
        for (const Where where : {Where::Sticky, Where::Plain, Where::Own}) {
            for (const Stands stands : where == Where::Own ? own : shared) {
                // The source's own file is every other row's source.
                if (!destination && stands == Stands::OwnFile) continue;
                const std::string row =
                    std::string(destination ? "the destination's name: " : "the source's name: ") +
                    Describe(stands) + ", " + Describe(where);
                Names place;
                Lay(place, where, sample);
                Put(place, name, stands, destination ? kEarlierDestination : sample);
                const bool keeps =
                    destination && (stands == Stands::TheirFile || stands == Stands::TheirFifo);
                std::optional<Child> neighbour;
                if (keeps) {
                    neighbour.emplace(
                        child_run::Run{.entry = Keeping(place.work / name, stands == Stands::TheirFile),
                                       .folder = place.work,
                                       .io = place.scratch.path() / "neighbour"});
                    ASSERT_TRUE(neighbour->WaitUntilHeld()) << row << ": the other user could not open it";
                    neighbour->Release();
                }
                const std::map<std::string, std::string> home = Standing(place.home);
                const std::map<std::string, std::string> before = Standing(place.work);
                const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
                neighbour.reset();
                const std::map<std::string, std::string> after = Standing(place.work);
                std::string wrong;
                // The user's own file with another name, the destination in a shared folder: that other
                // name may be the user's file elsewhere.
                if (Theirs(stands) || (destination && stands == Stands::OwnHardLink && where != Where::Own)) {
                    // Stopped before it writes or empties anything, saying what stands there and whose it is.
                    const std::string said =
                        destination
                            ? "a.xml: the destination is not opened: " + Refusal(stands) + "\n" + kCode2
                            : "Exceptionstd: a.txt: the source is not opened: " + Refusal(stands) + "\n";
                    if (!ended.finished || ended.signaled || ended.status != 1 || ended.err != said)
                        wrong += "\n  not exit status 1 with:\n" + said;
                    if (const std::string changed = Differences(home, Standing(place.home)); !changed.empty())
                        wrong += "\n  the user's own folder changed:" + changed;
                    if (keeps && stands == Stands::TheirFile) {
                        const std::string bytes = ReadBytes(place.work / name);
                        if (KindAndOwner(after.at(name)) != KindAndOwner(before.at(name)) ||
                            !OnlyMarks(bytes))
                            wrong += "\n  the other user's file holds more than its marks:\n" +
                                     bytes.substr(0, 200);
                    } else if (after.at(name) != before.at(name)) {
                        wrong += "\n  what stood there changed: " + after.at(name);
                    }
                    if (stands == Stands::TheirFifo) {
                        const std::string read = ReadBytes(place.scratch.path() / "neighbour" / "stdout");
                        if (!read.empty())
                            wrong += "\n  the other user read from its FIFO:\n" + read.substr(0, 200);
                    }
                    if (destination == false && after.at("a.xml") != before.at("a.xml"))
                        wrong += "\n  the destination changed: " + after.at("a.xml");
                } else {
                    // As the run alone: through the user's own link or the folder owner's too.
                    if (child_run::Ending(ended) != child_run::Ending(alone.ended) ||
                        ended.out != alone.ended.out || ended.err != alone.ended.err)
                        wrong += "\n  not as the run alone";
                    if (ReadBytes(place.work / "a.xml") != alone.destination)
                        wrong += "\n  its destination is not the one it gives alone";
                }
                if (!wrong.empty()) ADD_FAILURE() << row << ":" << wrong << "\n" << Told(ended);
            }
        }
    }
    // A folder of the other user's, as `mkdir -p` finds it in a sticky folder (0755), or shared by that
    // user (0777), with its link to the user's file at the destination's or the source's name: never
    // followed, though it is that folder owner's. The run works in the user's own folder.
    for (const bool destination : {true, false}) {
        for (const mode_t mode : {mode_t{0755}, mode_t{0777}}) {
            Names place;
            Lay(place, Where::Own, sample);
            const fs::path sticky = place.scratch.path() / "tmp";
            const fs::path app = sticky / "app";
            fs::create_directories(app);
            Check(::chmod(sticky.c_str(), 01777), "chmod " + sticky.string());
            Check(::chmod(app.c_str(), mode), "chmod " + app.string());
            Give(app, kNeighbour);
            const fs::path at = app / (destination ? "out.xml" : "src.txt");
            fs::create_symlink(place.victim, at);
            Give(at, kNeighbour);
            child_run::Run run = AsNobody(binary, place.work, place.io);
            run.args =
                destination ? std::vector<std::string>{"a.txt", at} : std::vector<std::string>{at, "a.xml"};
            const std::map<std::string, std::string> home = Standing(place.home);
            const std::string before = ReadBytes(place.work / "a.xml");
            const Outcome ended = Child(run).Finish();
            const std::string said =
                destination ? at.string() + ": the destination is not opened: " + Refusal(Stands::TheirLink) +
                                  "\n" + kCode2
                            : "Exceptionstd: " + at.string() +
                                  ": the source is not opened: " + Refusal(Stands::TheirLink) + "\n";
            SCOPED_TRACE(std::string(destination ? "the destination's" : "the source's") +
                         " name in a folder of the other user's of mode " + (mode == 0755 ? "0755" : "0777") +
                         ", in a sticky folder: " + Told(ended));
            EXPECT_TRUE(ended.finished && !ended.signaled && ended.status == 1 && ended.err == said)
                << "not exit status 1 with:\n"
                << said;
            EXPECT_EQ(Differences(home, Standing(place.home)), "") << "the user's own folder changed";
            if (!destination) {
                EXPECT_EQ(ReadBytes(place.work / "a.xml"), before) << "the destination changed";
            }
        }
    }
    // Root's source in the user's own folder that its group may write (0775, as a umask of 002 makes it,
    // the group the user's own): root may write every file of the user's already, and it converts.
    {
        Names place;
        Lay(place, Where::Own, sample);
        Check(::chmod(place.work.c_str(), 0775), "chmod " + place.work.string());
        Give(place.work / "a.txt", 0);
        Check(::chmod((place.work / "a.txt").c_str(), 0644), "chmod a.txt");
        const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
        SCOPED_TRACE("root's source in the user's own 0775 folder: " + Told(ended));
        EXPECT_EQ(child_run::Ending(ended), child_run::Ending(alone.ended));
        EXPECT_EQ(ended.out, alone.ended.out);
        EXPECT_EQ(ended.err, alone.ended.err);
        EXPECT_EQ(ReadBytes(place.work / "a.xml"), alone.destination);
    }
}

void CheckLinksPutBackAtTheDestination(const Program& program) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the other user and the run are two users: run the tests as the superuser";
    qx_testing::ScratchFolder programs;
    const std::string binary = ProgramForNobody(program.binary, programs.path());
    const std::string sample = ReadBytes(program.sample);
    const Alone alone = RunAlone(binary, sample);
    int converted = 0;
    for (const Where where : {Where::Sticky, Where::Plain}) {
        SCOPED_TRACE(Describe(where));
        Names place;
        Lay(place, where, sample);
        const std::map<std::string, std::string> home = Standing(place.home);
        // The other user: whatever stands at the destination's name removed where it may be, and its
        // link to the user's file put back, until the test ends it.
        const fs::path victim = place.victim;
        child_run::Entry loop{
            .prepare = [victim](const std::vector<std::string>&, const std::function<void()>&) {
                return child_run::Entry::Run([victim] {
                    if (::setresgid(kNeighbour, kNeighbour, kNeighbour) != 0 ||
                        ::setresuid(kNeighbour, kNeighbour, kNeighbour) != 0)
                        return 2;
                    for (;;) {
                        ::unlink("a.xml");
                        [[maybe_unused]] const int made = ::symlink(victim.c_str(), "a.xml");
                    }
                    return 0;
                });
            }};
        Child neighbour({.entry = loop, .folder = place.work, .io = place.scratch.path() / "neighbour"});
        for (int run = 0; run < kRunsRaced; ++run) {
            // In the sticky folder the name is free again only where the test frees it.
            std::error_code ignored;
            fs::remove(place.work / "a.xml", ignored);
            const Outcome ended = Child(AsNobody(binary, place.work, place.io)).Finish();
            SCOPED_TRACE("run " + std::to_string(run + 1) + ": " + Told(ended));
            const bool asAlone = child_run::Ending(ended) == child_run::Ending(alone.ended) &&
                                 ended.out == alone.ended.out && ended.err == alone.ended.err;
            const bool refused =
                ended.finished && !ended.signaled && ended.status == 1 &&
                (ended.err ==
                     "a.xml: the destination is not opened: " + Refusal(Stands::TheirLink) + "\n" + kCode2 ||
                 ended.err == kCode2 ||
                 ended.err == "Exceptionstd: a.xml: the destination changed during the conversion\n");
            EXPECT_TRUE(asAlone || refused) << "neither as alone nor refused";
            if (ended.status == 0) ++converted;
            const std::map<std::string, std::string> homeAfter = Standing(place.home);
            EXPECT_EQ(Differences(home, homeAfter), "") << "the user's own folder changed";
            if (homeAfter != home) break;
        }
    }
    testing::Test::RecordProperty("converted", converted);
}

}  // namespace neighbour
