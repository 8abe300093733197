#include "converters/common/testing/checks/neighbour_for_tests.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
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

child_run::Run AsNobody(const std::string& program, const Place& place) {
    return {.program = program,
            .args = {"a.txt", "a.xml"},
            .folder = place.work,
            .io = place.io,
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
    const Outcome ended = Child(AsNobody(program, place)).Finish();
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
                const Outcome ended = Child(AsNobody(binary, place)).Finish();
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
        const Outcome ended = Child(AsNobody(binary, place)).Finish();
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

}  // namespace neighbour
