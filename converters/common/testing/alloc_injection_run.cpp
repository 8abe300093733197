#include "converters/common/testing/alloc_injection_run.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace alloc_injection {

std::vector<std::pair<std::string, std::string>> Environment(const std::string& library,
                                                             const Settings& settings,
                                                             const std::string& alsoPreloaded) {
    std::vector<std::pair<std::string, std::string>> variables = {
        {"LD_PRELOAD", alsoPreloaded.empty() ? library : library + ":" + alsoPreloaded},
        {"QX_ALLOC_CALL", std::to_string(settings.call)},
        {"QX_ALLOC_LASTING", settings.lasting ? "1" : "0"},
        {"QX_ALLOC_BACKTRACE", settings.backtrace ? "1" : "0"},
        {"QX_ALLOC_REPORT", settings.report.string()},
    };
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's runtime wants to be the first library of the program; the preloaded one comes
    // before it, and hands every call on to the sanitizer's own allocator.
    const char* options = std::getenv("ASAN_OPTIONS");
    variables.emplace_back("ASAN_OPTIONS",
                           std::string(options != nullptr ? options : "") + ":verify_asan_link_order=0");
#endif
    return variables;
}

Report ReadReport(const fs::path& path) {
    Report report;
    std::ifstream in(path);
    std::string line;
    size_t frames = 0;
    while (std::getline(in, line)) {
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
            words >> frames;
        }
    }
    return report;
}

}  // namespace alloc_injection
