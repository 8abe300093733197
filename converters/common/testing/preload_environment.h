#pragma once
// Tests only: the environment that preloads one of the tests' libraries into a built program
// (LD_PRELOAD), for child_run::Run.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace preload {

using Variables = std::vector<std::pair<std::string, std::string>>;

// LD_PRELOAD naming `libraries` (paths joined by ':'), then the library's own `settings`. In a build
// under AddressSanitizer also the option that lets a preloaded library come before the sanitizer's
// runtime, which otherwise refuses to start; the library hands every call on to it.
inline Variables Environment(const std::string& libraries, Variables settings) {
    settings.insert(settings.begin(), {"LD_PRELOAD", libraries});
#if defined(__SANITIZE_ADDRESS__)
    const char* options = std::getenv("ASAN_OPTIONS");
    settings.emplace_back("ASAN_OPTIONS",
                          std::string(options != nullptr ? options : "") + ":verify_asan_link_order=0");
#endif
    return settings;
}

}  // namespace preload
