#pragma once
// End-to-end tests: runs a built converter in a fresh directory with the given arguments and
// standard input, and captures its standard output, standard error and exit status. Each run is made
// twice from the same files, first held to one CPU and then free, and the two must agree byte for byte:
// the road's parallelism follows the process's CPU affinity, and the one-thread run is the reference.

#include <sched.h>
#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "converters/common/testing/child_run.h"
#include "converters/common/testing/driver_texts.h"
#include "platform/testing/files/test_files.h"
#include "platform/testing/well_formed_xml.h"

namespace qx_e2e {

namespace fs = std::filesystem;

using RunResult = child_run::Outcome;
using child_run::Ending;
using qx_testing::kCode2;
using qx_testing::kCode3;
using qx_testing::kCode4;
using qx_testing::ReadBytes;
using qx_testing::WriteBytes;

// The state of a directory and everything below it (one top-level name left out): each entry's type,
// permission bits, owner and modification time, a file's bytes and a link's target. Restore puts the
// tree back as taken; Differences names what two trees do not share, the modification times aside.
class Snapshot {
  public:
    static Snapshot Take(const fs::path& root, const std::string& leftOut = "");
    // Run by the test process, which may be the superuser while the program ran as "nobody".
    void Restore(const fs::path& root, const std::string& leftOut = "") const;
    static std::vector<std::string> Differences(const Snapshot& a, const Snapshot& b);

    struct Entry {
        fs::file_type type = fs::file_type::none;
        mode_t mode = 0;  // permission bits
        uid_t uid = 0;
        gid_t gid = 0;
        timespec mtime{};
        std::string bytes;  // a file's bytes, a link's target
    };

  private:
    Entry top_;
    std::map<fs::path, Entry> entries_;
};

// Runs launch(one CPU), puts the files under root (but leftOut) back as they were, runs launch(free),
// and fails the test, naming `what`, where the two runs differ: how they ended, what they printed, the
// files they left. The free run's outcome is returned.
child_run::Outcome InBothModes(
    const std::string& what, const fs::path& root, const std::string& leftOut,
    const std::function<child_run::Outcome(const std::optional<cpu_set_t>&)>& launch);

// The program and its arguments, quoted, for a failure message.
std::string CommandLine(const std::string& program, const std::vector<std::string>& args);

// A fresh folder: work/, the converter's current directory, and io/ beside it for what the run is fed
// and what it prints.
class Sandbox {
  public:
    explicit Sandbox(std::string program = "");
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    fs::path work() const { return root_.path() / "work"; }
    fs::path io() const { return root_.path() / "io"; }

    void Write(const std::string& name, const std::string& bytes) const { WriteBytes(work() / name, bytes); }
    std::string Read(const std::string& name) const { return ReadBytes(work() / name); }
    bool Exists(const std::string& name) const { return fs::exists(work() / name); }

    // The names of the files in the working directory.
    std::set<std::string> Files() const;

    // asUnprivileged: when run by the superuser, the program runs as "nobody", so that file permissions
    // hold for it. mergeStreams: standard error goes into the captured standard output, in the order
    // written.
    child_run::Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
                           bool asUnprivileged = false, bool mergeStreams = false) const;

    // The run as described, the sandbox's program unless it names one, in work/ with its console in io/.
    // Both runs see the same files; what they change lies under the sandbox (the tests' paths are
    // relative to work(), or /dev/full), so the sandbox is what is compared, but for io/.
    child_run::Outcome RunAsDescribed(child_run::Run run) const;

    // True when xmllint finds the file well-formed.
    bool WellFormed(const std::string& name) const;

  private:
    std::string program_;
    qx_testing::ScratchFolder root_;
};

using qx_testing::WellFormedXml;

// A record line of the fixed width 1000: the record type, then the text, padded with blanks.
std::string Record(const std::string& type, const std::string& text = "");

// One progress line per group, counting the units it copied, e.g. " inmuebles".
std::string ProgressLines(const std::vector<int>& groups, const std::string& units);

// What a run prints up to its first group: the banner, two empty lines, the start line.
std::string StartOutput(const std::string& banner);

using qx_testing::Count;
using qx_testing::Lines;

}  // namespace qx_e2e
