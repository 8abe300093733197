/*
 * Runs a program twice over the same directory tree and reports where the two runs part.
 * Sandbox::RunAsDescribed prepares folders, permissions and program, then hands InBothModes a
 * launcher. InBothModes records the tree, launches, records it again, restores it and launches
 * once more. Snapshot does the recording through Stat and the restoring through Apply. Whatever
 * both runs need must be in place before the first snapshot or lie in the left-out folder, since
 * the restore removes the rest.
 */
#include "converters/common/testing/checks/program_run_for_tests.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "converters/common/testing/text_difference.h"

namespace qx_e2e {

namespace {

// lstat describes a link itself, not what it leads to. A directory's bytes stay empty; a FIFO,
// socket or device fails the test without being opened.
Snapshot::Entry Stat(const fs::path& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) ADD_FAILURE() << "cannot stat " << path;
    const fs::file_type type = fs::symlink_status(path).type();
    std::string bytes;
    if (type == fs::file_type::regular)
        bytes = ReadBytes(path);
    else if (type == fs::file_type::symlink)
        bytes = fs::read_symlink(path).string();
    else if (type != fs::file_type::directory)
        ADD_FAILURE() << "cannot take " << path << ": not a file, link or directory";
    // The mask keeps the set-user-ID, set-group-ID and sticky bits beside the nine permission
    // bits, and drops the file type that st_mode also carries.
    return {type, static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid, st.st_mtim, bytes};
}

// A file's bytes, the NULs at its end left as a hole: a large sparse source is put back as cheaply.
void WriteKeepingHoles(const fs::path& path, const std::string& bytes) {
    const size_t written = bytes.find_last_not_of('\0') + 1;  // 0 when all are NULs
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before resize_file extends it. For "ab" and three NULs, written is 2 and the file then grows
    // from 2 to 5 bytes.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(written));
    if (written < bytes.size()) fs::resize_file(path, bytes.size());
}

// Every directory open to the test process, so that what a run left read-only can be removed.
void OpenUp(const fs::path& dir) {
    // The rights come before the listing, which an unreadable directory would refuse. Links are
    // passed over below because is_directory follows them, and the walk could leave the tree.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_directory() && !entry.is_symlink()) OpenUp(entry.path());
}

// Owner first, then mode: a chown may clear the set-user-ID and set-group-ID bits, which the chmod
// then puts back. chmod follows links, so it is not called for one.
void Apply(const fs::path& path, const Snapshot::Entry& e) {
    if (geteuid() == 0 && lchown(path.c_str(), e.uid, e.gid) != 0) ADD_FAILURE() << "cannot chown " << path;
    if (e.type != fs::file_type::symlink && chmod(path.c_str(), e.mode) != 0)
        ADD_FAILURE() << "cannot chmod " << path;
    const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, e.mtime};
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void Compare(const std::string& name, const Snapshot::Entry& a, const Snapshot::Entry& b,
             std::vector<std::string>& found) {
    // The bytes of different types mean different things, a link's target or a file's contents, so
    // the comparison ends here.
    if (a.type != b.type) {
        found.push_back(name + ": of another type");
        return;
    }
    if (a.bytes != b.bytes)
        found.push_back(name + (a.type == fs::file_type::symlink ? ": link target\n" : ": contents\n") +
                        qx_testing::FirstDifference(a.bytes, b.bytes));
    if (a.mode != b.mode) {
        char modes[32];
        std::snprintf(modes, sizeof modes, "%04o vs %04o", a.mode, b.mode);
        found.push_back(name + ": permissions " + modes);
    }
    if (a.uid != b.uid || a.gid != b.gid)
        found.push_back(name + ": owner " + std::to_string(a.uid) + ":" + std::to_string(a.gid) + " vs " +
                        std::to_string(b.uid) + ":" + std::to_string(b.gid));
}

}  // namespace

Snapshot Snapshot::Take(const fs::path& root, const std::string& leftOut) {
    Snapshot s;
    s.top_ = Stat(root);
    // Links to directories are not descended into by default; they are recorded as links.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        // The name is left out at the top level alone; the same name deeper down is recorded.
        // Without disable_recursion_pending the folder's contents would still be visited.
        if (it.depth() == 0 && it->path().filename() == leftOut) {
            it.disable_recursion_pending();
            continue;
        }
        s.entries_.emplace(it->path().lexically_relative(root), Stat(it->path()));
    }
    return s;
}

// Clears the tree, creates the entries, then sets owners, modes and times in a second pass, so
// that a read-only directory can be filled first. What lies under leftOut is neither removed nor
// put back.
void Snapshot::Restore(const fs::path& root, const std::string& leftOut) const {
    OpenUp(root);
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path().filename() != leftOut) fs::remove_all(entry.path());
    for (const auto& [name, e] : entries_) {  // parents sort before their entries
        const fs::path path = root / name;
        if (e.type == fs::file_type::directory) fs::create_directory(path);
        if (e.type == fs::file_type::regular) WriteKeepingHoles(path, e.bytes);
        if (e.type == fs::file_type::symlink) fs::create_symlink(e.bytes, path);
    }
    // Entries before their directories, so each directory stays writable until its own turn.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) Apply(root / it->first, it->second);
    // The root comes last: OpenUp may have added to its mode, and removing and creating entries
    // changed its modification time.
    Apply(root, top_);
}

std::vector<std::string> Snapshot::Differences(const Snapshot& a, const Snapshot& b) {
    std::vector<std::string> found;
    Compare(".", a.top_, b.top_, found);
    // This loop reports missing names and nothing else; an entry both trees hold is compared once,
    // in the next loop.
    for (const auto& [name, e] : a.entries_)
        if (!b.entries_.contains(name)) found.push_back(name.string() + ": only in the first");
    for (const auto& [name, e] : b.entries_) {
        const auto other = a.entries_.find(name);
        if (other == a.entries_.end())
            found.push_back(name.string() + ": only in the second");
        else
            Compare(name.string(), other->second, e, found);
    }
    return found;
}

child_run::Outcome InBothModes(
    const std::string& what, const fs::path& root, const std::string& leftOut,
    const std::function<child_run::Outcome(const std::optional<cpu_set_t>&)>& launch) {
    const Snapshot before = Snapshot::Take(root, leftOut);
    const child_run::Outcome held = launch(child_run::OneCpu());
    // Taken before the restore, which wipes what the first run left. The second run's files are
    // not wiped, so a test can look at them afterwards.
    const Snapshot afterHeld = Snapshot::Take(root, leftOut);
    before.Restore(root, leftOut);
    child_run::Outcome unheld = launch(std::nullopt);
    std::vector<std::string> differences;
    if (Ending(held) != Ending(unheld))
        differences.push_back("ending: " + Ending(held) + " vs " + Ending(unheld));
    if (held.out != unheld.out)
        differences.push_back("stdout:\n" + qx_testing::FirstDifference(held.out, unheld.out));
    if (held.err != unheld.err)
        differences.push_back("stderr:\n" + qx_testing::FirstDifference(held.err, unheld.err));
    // A line such as "file work/out.xml: only in the second" means that the free run left the file
    // and the held one did not.
    for (const std::string& d : Snapshot::Differences(afterHeld, Snapshot::Take(root, leftOut)))
        differences.push_back("file " + d);
    if (!differences.empty()) {
        std::string report;
        for (const std::string& d : differences) report += "\n  " + d;
        ADD_FAILURE() << what
                      << ": the run held to one CPU (first) and the free run (second) differ:" << report;
    }
    return unheld;
}

std::string CommandLine(const std::string& program, const std::vector<std::string>& args) {
    std::string text = fs::path(program).filename().string();
    for (const std::string& a : args) text += " '" + a + "'";
    return text;
}

Sandbox::Sandbox(std::string program) : program_(std::move(program)), root_("qx_e2e") {
    fs::create_directory(work());
    fs::create_directory(io());
}

std::set<std::string> Sandbox::Files() const {
    return qx_testing::NamesIn(work());
}

child_run::Outcome Sandbox::Run(const std::vector<std::string>& args, const std::string& input,
                                bool asUnprivileged, bool mergeStreams) const {
    WriteBytes(io() / "stdin", input);
    child_run::Run run;
    run.args = args;
    run.input = io() / "stdin";
    run.asNobody = asUnprivileged;
    if (mergeStreams) run.console = child_run::Console::Merged;
    return RunAsDescribed(std::move(run));
}

child_run::Outcome Sandbox::RunAsDescribed(child_run::Run run) const {
    if (run.program.empty()) run.program = program_;
    // Composed before the program may be replaced by its copy, so that a failure names the program
    // the test asked for.
    const std::string shown = CommandLine(run.program, run.args);
    if (run.asNobody) {
        // Mode 0711 lets "nobody" pass through the root without listing it, and 0777 lets it
        // create files in work/. Both are set before the first snapshot, so the restore between
        // the runs keeps them.
        fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(work(), fs::perms::all);
        // "nobody" may not reach the build tree (a checkout under a private folder): it runs a copy.
        if (geteuid() == 0) {
            // The copy lies in io/, which the restore leaves alone, so the second run finds it
            // too. Its mode becomes 0755: 0777 without the write bits of group and others.
            const fs::path copy = io() / "program";
            fs::copy_file(run.program, copy, fs::copy_options::overwrite_existing);
            fs::permissions(copy, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
            run.program = copy.string();
        }
    }
    run.folder = work();
    run.io = io();
    return InBothModes(shown, root_.path(), "io", [&](const std::optional<cpu_set_t>& cpus) {
        child_run::Run once = run;
        once.cpus = cpus;
        return child_run::RunChild(once);
    });
}

bool Sandbox::WellFormed(const std::string& name) const {
    return WellFormedXml(work() / name);
}

std::string Record(const std::string& type, const std::string& text) {
    // resize also cuts: "01" with "ab" gets 996 blanks, while a text that brings the line past
    // 1000 characters loses its end. No line break is added.
    std::string line = type + text;
    line.resize(1000, ' ');
    return line;
}

std::string ProgressLines(const std::vector<int>& groups, const std::string& units) {
    std::string text;
    // The unit text brings its own leading blank: {2, 1} with " inmuebles" gives a line ending in
    // "2 inmuebles" and one ending in "1 inmuebles". No groups give an empty text.
    for (int n : groups) text += "Transformados a xml:  " + std::to_string(n) + units + "\n";
    return text;
}

std::string StartOutput(const std::string& banner) {
    return banner + "\n\nIniciando transformacion\n";
}

}  // namespace qx_e2e
