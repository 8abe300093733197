/*
 * Passes a run's settings to the preloaded library as environment variables, and parses the
 * line-based text report back into a Report.
 */
#include "converters/common/testing/alloc_injection_run.h"

#include "converters/common/testing/preload_environment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace alloc_injection {

std::vector<std::pair<std::string, std::string>> Environment(const std::string& library,
                                                             const Settings& settings,
                                                             const std::string& alsoPreloaded) {
    preload::Variables variables = {
        {"QX_ALLOC_CALL", std::to_string(settings.call)},
        {"QX_ALLOC_LASTING", settings.lasting ? "1" : "0"},
        {"QX_ALLOC_BACKTRACE", settings.backtrace ? "1" : "0"},
        {"QX_ALLOC_REPORT", settings.report.string()},
    };
    // The preload list is searched in order, so the library stands first and its definitions are
    // found before the other allocator's.
    return preload::Environment(alsoPreloaded.empty() ? library : library + ":" + alsoPreloaded, std::move(variables));
}

// A file that cannot be opened gives the default Report, with ended false; lines with an unknown
// key are skipped.
Report ReadReport(const fs::path& path) {
    Report report;
    std::ifstream in(path);
    std::string line;
    size_t frames = 0;
    while (std::getline(in, line)) {
        // Frame lines are taken whole, before any key is read, so a frame's text is never parsed
        // as a key. The count is above 0 only once failed is set.
        if (frames > 0) {
            report.failed->backtrace.push_back(line);
            --frames;
            continue;
        }
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "calls") {
            words >> report.calls;
            // The calls line doubles as the mark of a finished run.
            report.ended = true;
        } else if (key == "family") {
            std::string name;
            uint64_t count = 0;
            words >> name >> count;
            report.families[name] = count;
        } else if (key == "refused") {
            words >> report.refused;
        } else if (key == "failed") {
            RefusedCall failed;
            words >> failed.number >> failed.family >> failed.bytes;
            report.failed = failed;
        } else if (key == "backtrace" && report.failed) {
            // "backtrace 3" makes the next three lines frames.
            words >> frames;
        }
    }
    return report;
}

}  // namespace alloc_injection
