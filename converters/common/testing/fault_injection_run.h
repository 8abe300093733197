#pragma once
// Tests only: a built program run under the fault-injection library (fault_injection/), which fails the
// n-th I/O call of the run: the environment that preloads it with its settings, for child_run::Run, and
// what it reports as the run ends (how many calls counted, which one failed and on what file) and
// traces (each counted call as it was made).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fault_injection {

namespace fs = std::filesystem;

struct Settings {
    uint64_t call = 0;                       // the counted call that fails, from 1; 0: none
    std::vector<std::string> families = {};  // the families counted; empty: all
    std::string kind = "EIO";                // an errno's name, or "short"
    bool lasting = false;                    // every later counted call on the failed call's file fails too
    fs::path report = {};                    // where the library writes what it counted; empty: nowhere
    fs::path trace = {};                     // where it appends each counted call; empty: nowhere
    // Absolute paths of the run's files or folders besides the folder it runs in, whose calls count too.
    std::vector<fs::path> paths = {};
};

// The variables that preload `library` with `settings`. In a build under AddressSanitizer they also let
// the library come before the sanitizer's runtime, which otherwise refuses to start.
std::vector<std::pair<std::string, std::string>> Environment(const std::string& library,
                                                             const Settings& settings);

struct FailedCall {
    uint64_t number = 0;
    std::string family;
    std::string how;  // the errno's name, "short", or "untouched" (a call that could not be shortened)
    fs::path path;    // absolute
};

struct Report {
    bool written = false;  // false: the process never reached its end (a signal, a time-out)
    uint64_t calls = 0;
    std::map<std::string, uint64_t> families;
    std::optional<FailedCall> failed;
};

Report ReadReport(const fs::path& path);

struct TracedCall {
    uint64_t number = 0;
    std::string family;
    fs::path path;
};

std::vector<TracedCall> ReadTrace(const fs::path& path);

}  // namespace fault_injection
