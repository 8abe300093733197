#pragma once
// End-to-end tests: runs a built converter in a fresh directory with the given arguments and
// standard input, and captures its standard output, standard error and exit status. Each run is made
// twice from the same files, first held to one CPU and then free, and the two must agree byte for byte:
// the road's parallelism follows the process's CPU affinity, and the one-thread run is the reference.

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qx_e2e {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;  // exit status as the shell sees it
    std::string out;
    std::string err;
};

inline std::string Ending(const RunResult& r) {
    return "exit status " + std::to_string(r.status);
}

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Where two texts first differ, with a few escaped characters of each from there.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    const size_t at = std::ranges::mismatch(a, b).in1 - a.begin();
    auto excerpt = [at](const std::string& text) {
        std::string shown;
        for (const char c : text.substr(std::min(at, text.size()), 60)) {
            if (c == '\n')
                shown += "\\n";
            else if (c == '\r')
                shown += "\\r";
            else if (c < ' ' || c == 0x7F)
                shown += "\\x" + std::string{"0123456789ABCDEF"[(c >> 4) & 0xF], "0123456789ABCDEF"[c & 0xF]};
            else
                shown += c;
        }
        return "\"" + shown + "\"";
    };
    return std::to_string(a.size()) + " vs " + std::to_string(b.size()) +
           " bytes, first difference at byte " + std::to_string(at) + ": " + excerpt(a) + " vs " + excerpt(b);
}

// The state of a directory and everything below it (one top-level name left out): each entry's type,
// permission bits, owner and modification time, a file's bytes and a link's target. Restore puts the
// tree back as taken; Differences names what two trees do not share, the modification times aside.
class Snapshot {
  public:
    static Snapshot Take(const fs::path& root, const std::string& leftOut = "") {
        Snapshot s;
        s.top_ = Stat(root);
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
             ++it) {
            if (it.depth() == 0 && it->path().filename() == leftOut) {
                it.disable_recursion_pending();
                continue;
            }
            s.entries_.emplace(it->path().lexically_relative(root), Stat(it->path()));
        }
        return s;
    }

    // Run by the test process, which may be the superuser while the program ran as "nobody".
    void Restore(const fs::path& root, const std::string& leftOut = "") const {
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
        Apply(root, top_);
    }

    static std::vector<std::string> Differences(const Snapshot& a, const Snapshot& b) {
        std::vector<std::string> found;
        Compare(".", a.top_, b.top_, found);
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

  private:
    struct Entry {
        fs::file_type type = fs::file_type::none;
        mode_t mode = 0;  // permission bits
        uid_t uid = 0;
        gid_t gid = 0;
        timespec mtime{};
        std::string bytes;  // a file's bytes, a link's target
    };

    static Entry Stat(const fs::path& path) {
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
        return {type, static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid, st.st_mtim, bytes};
    }

    // A file's bytes, the NULs at its end left as a hole: a large sparse source is put back as cheaply.
    static void WriteKeepingHoles(const fs::path& path, const std::string& bytes) {
        const size_t written = bytes.find_last_not_of('\0') + 1;  // 0 when all are NULs
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(written));
        if (written < bytes.size()) fs::resize_file(path, bytes.size());
    }

    // Every directory open to the test process, so that what a run left read-only can be removed.
    static void OpenUp(const fs::path& dir) {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_directory() && !entry.is_symlink()) OpenUp(entry.path());
    }

    static void Apply(const fs::path& path, const Entry& e) {
        if (geteuid() == 0 && lchown(path.c_str(), e.uid, e.gid) != 0)
            ADD_FAILURE() << "cannot chown " << path;
        if (e.type != fs::file_type::symlink && chmod(path.c_str(), e.mode) != 0)
            ADD_FAILURE() << "cannot chmod " << path;
        const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, e.mtime};
        utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }

    static void Compare(const std::string& name, const Entry& a, const Entry& b,
                        std::vector<std::string>& found) {
        if (a.type != b.type) {
            found.push_back(name + ": of another type");
            return;
        }
        if (a.bytes != b.bytes)
            found.push_back(name + (a.type == fs::file_type::symlink ? ": link target " : ": contents ") +
                            FirstDifference(a.bytes, b.bytes));
        if (a.mode != b.mode) {
            char modes[32];
            std::snprintf(modes, sizeof modes, "%04o vs %04o", a.mode, b.mode);
            found.push_back(name + ": permissions " + modes);
        }
        if (a.uid != b.uid || a.gid != b.gid)
            found.push_back(name + ": owner " + std::to_string(a.uid) + ":" + std::to_string(a.gid) + " vs " +
                            std::to_string(b.uid) + ":" + std::to_string(b.gid));
    }

    Entry top_;
    std::map<fs::path, Entry> entries_;
};

// One CPU of those the test process may use; which one varies by process, so that tests run side by
// side do not all queue on the same CPU.
inline cpu_set_t OneCpu() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpus.empty() ? 0 : cpus[static_cast<size_t>(getpid()) % cpus.size()], &one);
    return one;
}

// In the child, before exec: held to the given CPUs, or as it is when none are given.
inline void HoldTo(const cpu_set_t* cpus) {
    if (cpus != nullptr && sched_setaffinity(0, sizeof *cpus, cpus) != 0) _exit(125);
}

// Runs launch(&oneCpu), puts the files under root (but leftOut) back as they were, runs launch(nullptr),
// and fails the test, naming `what`, where the two runs differ: how they ended (Ending, found beside the
// result's type), what they printed, the files they left. The free run's result is returned.
template <typename Launch>
auto InBothModes(const std::string& what, const fs::path& root, const std::string& leftOut, Launch launch) {
    const Snapshot before = Snapshot::Take(root, leftOut);
    const cpu_set_t one = OneCpu();
    const auto held = launch(&one);
    const Snapshot afterHeld = Snapshot::Take(root, leftOut);
    before.Restore(root, leftOut);
    auto unheld = launch(nullptr);
    std::vector<std::string> differences;
    if (Ending(held) != Ending(unheld))
        differences.push_back("ending: " + Ending(held) + " vs " + Ending(unheld));
    if (held.out != unheld.out) differences.push_back("stdout: " + FirstDifference(held.out, unheld.out));
    if (held.err != unheld.err) differences.push_back("stderr: " + FirstDifference(held.err, unheld.err));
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

// The program and its arguments, quoted, for a failure message.
inline std::string CommandLine(const std::string& program, const std::vector<std::string>& args) {
    std::string text = fs::path(program).filename().string();
    for (const std::string& a : args) text += " '" + a + "'";
    return text;
}

// A fresh working directory (the converter's current directory) and a capture directory beside it.
class Sandbox {
  public:
    explicit Sandbox(std::string program) : program_(std::move(program)) {
        std::string pattern = (fs::temp_directory_path() / "qx_e2e_XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directory(root_ / "work");
        fs::create_directory(root_ / "io");
    }
    ~Sandbox() {
        std::error_code ec;
        fs::permissions(work(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    fs::path work() const { return root_ / "work"; }

    void Write(const std::string& name, const std::string& bytes) const { WriteBytes(work() / name, bytes); }
    std::string Read(const std::string& name) const { return ReadBytes(work() / name); }
    bool Exists(const std::string& name) const { return fs::exists(work() / name); }

    // The names of the files in the working directory.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(work()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // asUnprivileged: when run by the superuser, the program runs as "nobody", so that file permissions
    // hold for it. mergeStreams: standard error goes into the captured standard output, in the order
    // written. Both runs see the same files and standard input; what they change lies under the
    // sandbox (the tests' paths are relative to work(), or /dev/full), so the sandbox is what is
    // compared, but for the captures in io/.
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "",
                  bool asUnprivileged = false, bool mergeStreams = false) const {
        if (asUnprivileged) {
            fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            fs::permissions(work(), fs::perms::all);
            // "nobody" may not reach the build tree (a checkout under a private folder): it runs a copy.
            if (geteuid() == 0) {
                fs::copy_file(program_, root_ / "io" / "program", fs::copy_options::overwrite_existing);
                fs::permissions(root_ / "io" / "program",
                                fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
            }
        }
        WriteBytes(root_ / "io" / "stdin", input);
        return InBothModes(CommandLine(program_, args), root_, "io", [&](const cpu_set_t* cpus) {
            return Launch(args, cpus, asUnprivileged, mergeStreams);
        });
    }

    // True when xmllint finds the file well-formed.
    bool WellFormed(const std::string& name) const {
        const std::string command = "xmllint --noout '" + (work() / name).string() + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }

  private:
    RunResult Launch(const std::vector<std::string>& args, const cpu_set_t* cpus, bool asUnprivileged,
                     bool mergeStreams) const {
        const fs::path in = root_ / "io" / "stdin";
        const fs::path out = root_ / "io" / "stdout";
        const fs::path err = root_ / "io" / "stderr";
        std::string program =
            asUnprivileged && geteuid() == 0 ? (root_ / "io" / "program").string() : program_;
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(work().c_str()) != 0) _exit(127);
            const int fin = open(in.c_str(), O_RDONLY);
            const int fout = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int ferr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fin, 0);
            dup2(fout, 1);
            dup2(mergeStreams ? fout : ferr, 2);
            HoldTo(cpus);
            if (asUnprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
            std::vector<char*> argv;
            argv.push_back(program.data());
            std::vector<std::string> copies(args);
            for (auto& a : copies) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        int raw = 0;
        waitpid(pid, &raw, 0);
        RunResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        result.out = ReadBytes(out);
        result.err = ReadBytes(err);
        return result;
    }

    std::string program_;
    fs::path root_;
};

// A record line of the fixed width 1000: the record type, then the text, padded with blanks.
inline std::string Record(const std::string& type, const std::string& text = "") {
    std::string line = type + text;
    line.resize(1000, ' ');
    return line;
}

// The driver exception's texts as the entry point prints them.
inline const char* const kCode1 = "Exceptionstd: Fichero de origen no existe\n";
inline const char* const kCode2 = "Exceptionstd: No es posible abrir el fichero de salida\n";
inline const char* const kCode3 = "Exceptionstd: Fichero de origen esta vacio\n";
inline const char* const kCode4 =
    "Exceptionstd: Fichero de origen no es un fichero de texto, o esta corrupto\n";

// One progress line per group, counting the units it copied, e.g. " inmuebles".
inline std::string ProgressLines(const std::vector<int>& groups, const std::string& units) {
    std::string text;
    for (int n : groups) text += "Transformados a xml:  " + std::to_string(n) + units + "\n";
    return text;
}

// What a run prints up to its first group: the banner, two empty lines, the start line.
inline std::string StartOutput(const std::string& banner) {
    return banner + "\n\nIniciando transformacion\n";
}

// Lines joined with CR LF, each followed by one.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace qx_e2e
