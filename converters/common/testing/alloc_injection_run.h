#pragma once
// Tests only: a built program run under the allocation-injection library (alloc_injection/), which
// refuses the n-th allocation of the run, once or from then on: the environment that preloads it with its
// settings, for child_run::Run, and what it reports (the refused call as it was refused; as the run
// ends, how many calls it counted).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace alloc_injection {

namespace fs = std::filesystem;

struct Settings {
    uint64_t call = 0;       // the counted allocation that is refused, from 1; 0: none
    bool lasting = false;    // every later counted allocation is refused too
    bool backtrace = false;  // the report holds the refused call's stack
    fs::path report = {};    // where the library writes what it counted; empty: nowhere
};

// The variables that preload `library` with `settings`, and after it `alsoPreloaded` where given (an
// allocator the program does not link itself). In a build under AddressSanitizer they also let the
// library come before the sanitizer's runtime, which otherwise refuses to start.
std::vector<std::pair<std::string, std::string>> Environment(const std::string& library,
                                                             const Settings& settings,
                                                             const std::string& alsoPreloaded = {});

struct RefusedCall {
    uint64_t number = 0;
    std::string family;  // "malloc", "new[]_nothrow", ...
    uint64_t bytes = 0;
    std::vector<std::string> backtrace;  // a line a frame, the refusing library's own first
};

struct Report {
    bool ended = false;  // the process reached its end (not std::_Exit, a signal or a time-out)
    uint64_t calls = 0;
    std::map<std::string, uint64_t> families;
    uint64_t refused = 0;               // every call refused, the lasting ones included
    std::optional<RefusedCall> failed;  // the n-th, once it was refused
};

Report ReadReport(const fs::path& path);

}  // namespace alloc_injection
