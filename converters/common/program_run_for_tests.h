#pragma once
// End-to-end tests: runs a built converter in a fresh directory with the given arguments and
// standard input, and captures its standard output, standard error and exit status.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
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
    // written.
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "",
                  bool asUnprivileged = false, bool mergeStreams = false) const {
        if (asUnprivileged) {
            fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            fs::permissions(work(), fs::perms::all);
        }
        const fs::path in = root_ / "io" / "stdin";
        const fs::path out = root_ / "io" / "stdout";
        const fs::path err = root_ / "io" / "stderr";
        WriteBytes(in, input);
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(work().c_str()) != 0) _exit(127);
            const int fin = open(in.c_str(), O_RDONLY);
            const int fout = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int ferr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fin, 0);
            dup2(fout, 1);
            dup2(mergeStreams ? fout : ferr, 2);
            if (asUnprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
            std::vector<char*> argv;
            std::string program = program_;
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

    // True when xmllint finds the file well-formed.
    bool WellFormed(const std::string& name) const {
        const std::string command = "xmllint --noout '" + (work() / name).string() + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }

  private:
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
inline const char* const kCode4 = "Exceptionstd: Fichero de origen no es un fichero de texto, o esta corrupto\n";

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
