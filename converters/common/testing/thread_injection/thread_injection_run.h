#pragma once
// Tests only: a built program run under the thread-injection library (thread_injection.cpp), which fails
// the n-th pthread_create of the run: the environment that preloads it with its settings, for
// child_run::Run, and what it reports as the run ends.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "converters/common/testing/preload_environment.h"

namespace thread_injection {

namespace fs = std::filesystem;

struct Settings {
    uint64_t call = 0;     // the call that fails, from 1; 0: none
    bool lasting = false;  // every later call fails too
    fs::path report = {};  // where the library writes what it counted; empty: nowhere
};

// The variables that preload `library` with `settings`. In a build under AddressSanitizer they also let
// the library come before the sanitizer's runtime, which otherwise refuses to start.
inline std::vector<std::pair<std::string, std::string>> Environment(const std::string& library,
                                                                    const Settings& settings) {
    preload::Variables variables = {
        {"QX_THREAD_CALL", std::to_string(settings.call)},
        {"QX_THREAD_LASTING", settings.lasting ? "1" : "0"},
        {"QX_THREAD_REPORT", settings.report.string()},
    };
    return preload::Environment(library, std::move(variables));
}

struct Report {
    bool written = false;  // false: the process never reached its end (a signal, a time-out, _Exit)
    uint64_t calls = 0;
    uint64_t failed = 0;   // by the library
    uint64_t refused = 0;  // by the machine
};

inline Report ReadReport(const fs::path& path) {
    Report report;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        uint64_t value = 0;
        words >> key >> value;
        if (key == "calls") {
            report.calls = value;
            report.written = true;
        } else if (key == "failed") {
            report.failed = value;
        } else if (key == "refused") {
            report.refused = value;
        }
    }
    return report;
}

}  // namespace thread_injection
