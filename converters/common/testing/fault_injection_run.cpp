/*
 * Carries a run's settings to the preloaded library as environment variables and parses the two
 * text files it leaves behind. Environment is needed before the child starts, ReadReport and
 * ReadTrace once it has ended, on the paths that the settings named. Both readers go line by line
 * and treat a file that cannot be opened as an empty one, so they don't throw for it.
 */
#include "converters/common/testing/fault_injection_run.h"

#include "converters/common/testing/preload_environment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace fault_injection {

std::vector<std::pair<std::string, std::string>> Environment(const std::string& library,
                                                             const Settings& settings) {
    std::string families;
    // The separator goes before each name but the first: "pread" and "pwrite" give "pread,pwrite",
    // and an empty list gives an empty string.
    for (const std::string& family : settings.families) families += (families.empty() ? "" : ",") + family;
    std::string paths;
    for (const fs::path& path : settings.paths) paths += (paths.empty() ? "" : ":") + path.string();
    preload::Variables variables = {
        {"QX_FAULT_CALL", std::to_string(settings.call)},
        {"QX_FAULT_FAMILIES", families},
        {"QX_FAULT_KIND", settings.kind},
        {"QX_FAULT_LASTING", settings.lasting ? "1" : "0"},
        {"QX_FAULT_REPORT", settings.report.string()},
        {"QX_FAULT_TRACE", settings.trace.string()},
        {"QX_FAULT_PATHS", paths},
    };
    return preload::Environment(library, std::move(variables));
}

Report ReadReport(const fs::path& path) {
    Report report;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "calls") {
            // Only a "calls" line sets `written`, which tells a missing report from one that
            // counted zero calls.
            words >> report.calls;
            report.written = true;
        } else if (key == "family") {
            std::string name;
            uint64_t count = 0;
            words >> name >> count;
            report.families[name] = count;
        } else if (key == "failed" && line != "failed none") {
            FailedCall failed;
            words >> failed.number >> failed.family >> failed.how;
            std::string rest;
            // The path is the rest of the line, not one word, so blanks inside it are kept;
            // std::ws skips those before it.
            std::getline(words >> std::ws, rest);
            failed.path = rest;
            report.failed = failed;
        }
    }
    return report;
}

std::vector<TracedCall> ReadTrace(const fs::path& path) {
    std::vector<TracedCall> calls;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TracedCall call;
        words >> call.number >> call.family;
        std::string rest;
        std::getline(words >> std::ws, rest);
        call.path = rest;
        calls.push_back(call);
    }
    return calls;
}

}  // namespace fault_injection
