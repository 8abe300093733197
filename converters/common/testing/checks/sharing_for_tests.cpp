#include "converters/common/testing/checks/sharing_for_tests.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "converters/common/files/folder_lock.h"
#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/road_agreement_for_tests.h"
#include "platform/testing/files/test_files.h"

namespace sharing {

namespace fs = std::filesystem;
using child_run::Child;
using child_run::Outcome;
using qx_e2e::Count;
using qx_testing::ReadBytes;
using qx_testing::WriteBytes;

namespace {

const std::string kWaiting = "waiting for the conversion that is using this folder's work files\n";
const std::string kNotLocked =
    "the folder's work files could not be locked: a conversion run in this folder at the same time would "
    "interfere\n";
const std::string kLockFile(kFolderLockFile);
constexpr std::chrono::seconds kTimeLimit{120};

// A conversion by the console entry, working in `folder`, its console captured in `io`; given a step,
// it stops there the first time it reaches it, until released.
child_run::Run Held(const ConverterDescription& converter, const road_agreement::RoadRun& road,
                    const fs::path& folder, const fs::path& io, std::vector<std::string> args,
                    std::optional<RoadStep> holdAt) {
    return {.entry = child_run::ConsoleEntry(converter, road.parallelism, road.shape, holdAt),
            .args = std::move(args),
            .folder = folder,
            .io = io,
            .timeLimit = kTimeLimit};
}

// The program started in `folder` on `source`, into `destination`; held to one CPU when `oneCpu`.
child_run::Run ProgramRun(const std::string& binary, const fs::path& folder, const fs::path& io,
                          const std::string& source, const std::string& destination, bool oneCpu) {
    child_run::Run run{.program = binary,
                       .args = {source, destination},
                       .folder = folder,
                       .io = io,
                       .timeLimit = kTimeLimit};
    if (oneCpu) run.cpus = child_run::OneCpu();
    return run;
}

// The two roads the held run takes, and whether the other program is held to one CPU beside it.
std::vector<road_agreement::RoadRun> BothRoads() {
    return source_change::BothRoads();
}

// What a run gives alone in a folder of its own: its ending and its destination.
struct Alone {
    Outcome ended;
    std::string destination;
};

Alone ConvertAlone(const ConverterDescription& converter, const road_agreement::RoadRun& road,
                   const std::string& source) {
    qx_testing::ScratchFolder scratch;
    fs::create_directories(scratch.path() / "work");
    WriteBytes(scratch.path() / "work" / "a.txt", source);
    Child run(Held(converter, road, scratch.path() / "work", scratch.path() / "io", {"a.txt", "a.xml"},
                   std::nullopt));
    return {run.Finish(), ReadBytes(scratch.path() / "work" / "a.xml")};
}

Alone ProgramAlone(const Program& program, const std::string& source) {
    qx_testing::ScratchFolder scratch;
    fs::create_directories(scratch.path() / "work");
    WriteBytes(scratch.path() / "work" / "b.txt", source);
    Child run(
        ProgramRun(program.binary, scratch.path() / "work", scratch.path() / "io", "b.txt", "b.xml", false));
    return {run.Finish(), ReadBytes(scratch.path() / "work" / "b.xml")};
}

// The folder both runs share: one they may read, or one they may write but not read, which cannot be
// opened and so gives no lock on the folder itself.
enum class Access { ReadWrite, WriteOnly };

// Makes `work` a folder its runs may write but not read. The superuser reads any folder: the runs are
// then "nobody"'s, in a folder of nobody's, under `scratch`, which nobody may pass through.
void MakeWriteOnly(const fs::path& scratch, const fs::path& work) {
    if (geteuid() == 0) {
        fs::permissions(scratch, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (::chown(work.c_str(), child_run::kNobody, child_run::kNobody) != 0)
            throw std::system_error(errno, std::generic_category(), "chown " + work.string());
    }
    fs::permissions(work, fs::perms::owner_write | fs::perms::owner_exec);
}

// What a run as "nobody" runs: nobody may not reach the build tree (a checkout under a private folder).
struct ForNobody {
    std::string program;
    std::vector<std::pair<std::string, std::string>> environment;  // set over the inherited one
};

// A copy in `scratch` that nobody may read and run. So is ThreadSanitizer's suppressions file, and its
// reports go to the run's standard error, which the test reads, not to a file in the build tree.
ForNobody ProgramForNobody(const char* binary, const fs::path& scratch) {
    if (geteuid() != 0) return {binary, {}};
    fs::permissions(scratch, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const auto copy = [&scratch](const fs::path& file, fs::perms mode) {
        const fs::path copied = scratch / file.filename();
        fs::copy_file(file, copied);
        fs::permissions(copied, mode);
        return copied.string();
    };
    constexpr fs::perms kReadable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    ForNobody forNobody{
        copy(binary, kReadable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec), {}};
    if (const char* const options = std::getenv("TSAN_OPTIONS"); options != nullptr) {
        std::string mended;
        std::istringstream each(options);
        for (std::string option; std::getline(each, option, ':');) {
            if (option.starts_with("suppressions="))
                option = "suppressions=" + copy(option.substr(option.find('=') + 1), kReadable);
            else if (option.starts_with("log_path="))
                option = "log_path=stderr";
            mended += (mended.empty() ? "" : ":") + option;
        }
        forNobody.environment.emplace_back("TSAN_OPTIONS", mended);
    }
    return forNobody;
}

void ExpectAsAlone(const Outcome& ended, const std::string& destination, const Alone& alone,
                   const std::string& who) {
    SCOPED_TRACE(who + ": stdout:\n" + ended.out + "stderr:\n" + ended.err);
    EXPECT_EQ(ended.status, alone.ended.status);
    EXPECT_EQ(ended.out, alone.ended.out);
    EXPECT_TRUE(destination == alone.destination) << "the destination differs from the one it gives alone";
    EXPECT_EQ(alone.ended.status, 0) << "the source does not convert alone";
}

}  // namespace

// The held run converts `source`; `other`, started in the same folder while the held run stands after
// its source's preparation, must wait for it, say so once, and then convert its own source: each gives
// what it gives alone, and the folder's lock file is gone. On the source as it is and on its records
// without line breaks (the multi-line fix-up's work file, which every converter shares); in a folder
// the runs may read, and in one they may write but not read.
void CheckFolder(const ConverterDescription& converter, const std::string& source, const Program& other) {
    qx_testing::ScratchFolder programs;
    const ForNobody otherForNobody = ProgramForNobody(other.binary, programs.path());
    for (const bool oneLine : {false, true}) {
        SCOPED_TRACE(oneLine ? "records without line breaks" : "one record a line");
        const std::string mine = oneLine ? source_change::WithoutLineBreaks(source) : source;
        const std::string theirs = oneLine ? source_change::WithoutLineBreaks(other.source) : other.source;
        const Alone otherAlone = ProgramAlone(other, theirs);
        for (const road_agreement::RoadRun& road : BothRoads()) {
            SCOPED_TRACE(road_agreement::Describe(road));
            const Alone alone = ConvertAlone(converter, road, mine);
            for (const Access access : {Access::ReadWrite, Access::WriteOnly}) {
                SCOPED_TRACE(access == Access::ReadWrite ? "a folder the runs may read"
                                                         : "a folder the runs may write but not read");
                const bool writeOnly = access == Access::WriteOnly;
                qx_testing::ScratchFolder scratch;
                const fs::path work = scratch.path() / "work";
                fs::create_directories(work);
                WriteBytes(work / "a.txt", mine);
                WriteBytes(work / "b.txt", theirs);
                if (writeOnly) MakeWriteOnly(scratch.path(), work);
                child_run::Run first = Held(converter, road, work, scratch.path() / "a", {"a.txt", "a.xml"},
                                            RoadStep::SourcePrepared);
                first.asNobody = writeOnly;
                Child held(first);
                ASSERT_TRUE(held.WaitUntilHeld()) << held.Finish().err;
                child_run::Run next =
                    ProgramRun(writeOnly ? otherForNobody.program : other.binary, work, scratch.path() / "b",
                               "b.txt", "b.xml", road.parallelism == 1);
                if (writeOnly) next.environment = otherForNobody.environment;
                next.asNobody = writeOnly;
                Child second(next);
                const bool waited = second.Printed(kWaiting);
                held.Release();
                const Outcome a = held.Finish();
                const Outcome b = second.Finish();
                EXPECT_TRUE(waited) << "the second run did not wait:\n" << b.out << b.err;
                ExpectAsAlone(a, ReadBytes(work / "a.xml"), alone, "the first run");
                EXPECT_EQ(a.err, alone.ended.err);
                EXPECT_EQ(Count(b.err, kWaiting), 1) << "not said once";
                Outcome bWithoutWait = b;
                if (const size_t at = b.err.find(kWaiting); at != std::string::npos)
                    bWithoutWait.err.erase(at, kWaiting.size());
                ExpectAsAlone(bWithoutWait, ReadBytes(work / "b.xml"), otherAlone, "the second run");
                EXPECT_EQ(bWithoutWait.err, otherAlone.ended.err);
                std::error_code ec;
                EXPECT_FALSE(fs::exists(fs::symlink_status(work / kLockFile, ec))) << "the lock file stays";
            }
        }
    }
}

namespace {

enum class Ends { Converting, Failing };

// A run beside what stands in its folder, and how it ends.
struct LockRow {
    const char* name;
    std::function<void(const fs::path& work)> lay;  // what stands in the folder besides the source
    std::string source;
    Ends ends;
    bool locked;
};

// The row's run, on the road, against the run alone.
void CheckLockRow(const ConverterDescription& converter, const road_agreement::RoadRun& road,
                  const std::string& source, const Alone& alone, const LockRow& row) {
    SCOPED_TRACE(row.name);
    qx_testing::ScratchFolder scratch;
    const fs::path work = scratch.path() / "work";
    fs::create_directories(work);
    WriteBytes(work / "a.txt", source);
    if (row.lay) row.lay(work);
    const std::map<std::string, std::string> before = qx_testing::FilesIn(work);
    const fs::file_type standing = fs::symlink_status(work / kLockFile).type();
    Child run(Held(converter, road, work, scratch.path() / "io", {row.source, "a.xml"}, std::nullopt));
    const Outcome ended = run.Finish();
    SCOPED_TRACE("stdout:\n" + ended.out + "stderr:\n" + ended.err);
    EXPECT_EQ(Count(ended.err, kNotLocked), row.locked ? 0 : 1);
    if (row.ends == Ends::Failing) {
        EXPECT_EQ(ended.status, 1);
    } else {
        Outcome unsaid = ended;
        if (const size_t at = ended.err.find(kNotLocked); at != std::string::npos)
            unsaid.err.erase(at, kNotLocked.size());
        ExpectAsAlone(unsaid, ReadBytes(work / "a.xml"), alone, "the run");
        EXPECT_EQ(unsaid.err, alone.ended.err);
    }
    if (row.locked) {
        EXPECT_EQ(fs::symlink_status(work / kLockFile).type(), fs::file_type::not_found)
            << "the lock file stays";
    } else {
        EXPECT_EQ(fs::symlink_status(work / kLockFile).type(), standing) << "what stood at its name went";
        std::map<std::string, std::string> expected = before;
        expected["a.xml"] = alone.destination;
        EXPECT_EQ(qx_testing::FilesIn(work), expected) << "a file besides the destination changed";
    }
}

}  // namespace

// The folder's lock file is gone after a run that converts, after one that fails, and after one that
// took the file a killed run left. Where a link, a folder or a FIFO stands at its name, no lock can be
// had: the run says so once and converts as it does alone, and what stands there stays as it was.
void CheckLockFile(const ConverterDescription& converter, const std::string& source) {
    const road_agreement::RoadRun road = BothRoads().front();
    const Alone alone = ConvertAlone(converter, road, source);
    const LockRow rows[] = {
        {"a run that converts", {}, "a.txt", Ends::Converting, true},
        {"a run whose source does not exist", {}, "missing.txt", Ends::Failing, true},
        {"a run whose destination is a folder", [](const fs::path& w) { fs::create_directory(w / "a.xml"); },
         "a.txt", Ends::Failing, true},
        {"the lock file of a run that was killed", [](const fs::path& w) { WriteBytes(w / kLockFile, ""); },
         "a.txt", Ends::Converting, true},
        {"a link to a missing file at its name",
         [](const fs::path& w) { fs::create_symlink("taken", w / kLockFile); }, "a.txt", Ends::Converting,
         false},
        {"a link to a file at its name",
         [](const fs::path& w) {
             WriteBytes(w / "kept", "operator data");
             fs::create_symlink("kept", w / kLockFile);
         },
         "a.txt", Ends::Converting, false},
        {"a folder at its name", [](const fs::path& w) { fs::create_directory(w / kLockFile); }, "a.txt",
         Ends::Converting, false},
        {"a FIFO at its name",
         [](const fs::path& w) {
             if (::mkfifo((w / kLockFile).c_str(), 0600) != 0)
                 throw std::system_error(errno, std::generic_category(), "mkfifo");
         },
         "a.txt", Ends::Converting, false},
    };
    for (const LockRow& row : rows) CheckLockRow(converter, road, source, alone, row);
}

// The destination changed while the run stands after its first group's join: the run stops with the
// message and never prints its closing line.
void CheckDestinationChanged(const ConverterDescription& converter, const std::string& source) {
    const std::string closing = "\n" + source_change::Narrow(converter.console.closing) + "\n";
    const std::string message = "Exceptionstd: a.xml: the destination changed during the conversion\n";
    const struct {
        const char* name;
        std::function<void(const fs::path& destination)> change;
    } changes[] = {
        {"removed", [](const fs::path& d) { fs::remove(d); }},
        {"moved", [](const fs::path& d) { fs::rename(d, d.parent_path() / "outbox.xml"); }},
        {"truncated", [](const fs::path& d) { fs::resize_file(d, 0); }},
        {"replaced",
         [](const fs::path& d) {
             const std::string bytes = ReadBytes(d);
             WriteBytes(d.parent_path() / "new.xml", bytes);
             fs::rename(d.parent_path() / "new.xml", d);
         }},
    };
    for (const road_agreement::RoadRun& road : BothRoads()) {
        SCOPED_TRACE(road_agreement::Describe(road));
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            qx_testing::ScratchFolder scratch;
            const fs::path work = scratch.path() / "work";
            fs::create_directories(work);
            WriteBytes(work / "a.txt", source);
            Child held(Held(converter, road, work, scratch.path() / "io", {"a.txt", "a.xml"},
                            RoadStep::GroupJoined));
            ASSERT_TRUE(held.WaitUntilHeld()) << held.Finish().err;
            c.change(work / "a.xml");
            const Outcome ended = held.Finish();
            EXPECT_EQ(ended.status, 1) << ended.out << ended.err;
            EXPECT_NE(ended.err.find(message), std::string::npos) << ended.err;
            EXPECT_EQ(ended.out.find(closing), std::string::npos)
                << "a changed destination reported converted";
        }
    }
}

// A second run into the destination the held run writes, from a folder of its own: refused before it
// writes, while the held run converts as it does alone.
void CheckDestinationShared(const ConverterDescription& converter, const std::string& source,
                            const Program& other) {
    for (const road_agreement::RoadRun& road : BothRoads()) {
        SCOPED_TRACE(road_agreement::Describe(road));
        const Alone alone = ConvertAlone(converter, road, source);
        qx_testing::ScratchFolder scratch;
        const fs::path destination = scratch.path() / "shared.xml";
        fs::create_directories(scratch.path() / "one");
        fs::create_directories(scratch.path() / "two");
        WriteBytes(scratch.path() / "one" / "a.txt", source);
        WriteBytes(scratch.path() / "two" / "b.txt", other.source);
        Child held(Held(converter, road, scratch.path() / "one", scratch.path() / "a",
                        {"a.txt", destination.string()}, RoadStep::GroupJoined));
        ASSERT_TRUE(held.WaitUntilHeld()) << held.Finish().err;
        const std::string before = ReadBytes(destination);
        Child second(ProgramRun(other.binary, scratch.path() / "two", scratch.path() / "b", "b.txt",
                                destination.string(), road.parallelism == 1));
        const Outcome b = second.Finish();
        EXPECT_EQ(b.status, 1) << b.out << b.err;
        EXPECT_NE(b.err.find("Exceptionstd: " + destination.string() +
                             ": the destination is locked by another process\n"),
                  std::string::npos)
            << b.err;
        EXPECT_TRUE(ReadBytes(destination) == before) << "the second run touched the destination";
        const Outcome a = held.Finish();
        ExpectAsAlone(a, ReadBytes(destination), alone, "the held run");
    }
}

}  // namespace sharing
