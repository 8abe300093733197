#include "platform/testing/well_formed_xml.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/testing/child_run.h"
#include "platform/testing/files/test_files.h"

namespace qx_testing {

namespace fs = std::filesystem;

namespace {

// The runner execs a path, not a name: the first xmllint on the PATH, as a shell would take it.
fs::path Xmllint() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const fs::path candidate = fs::path(dir.empty() ? "." : std::string(dir)) / "xmllint";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return {};
        dirs.remove_prefix(colon + 1);
    }
}

}  // namespace

bool XmllintFound() {
    return !Xmllint().empty();
}

bool WellFormedXml(const fs::path& path) {
    const fs::path xmllint = Xmllint();
    if (xmllint.empty()) return false;
    ScratchFolder io("qx_xmllint");
    const child_run::Outcome outcome = child_run::RunChild(
        {.program = xmllint, .args = {"--noout", fs::absolute(path)}, .folder = io.path(), .io = io.path()});
    const bool wellFormed = outcome.finished && !outcome.signaled && outcome.status == 0;
    if (!wellFormed) std::fputs(outcome.err.c_str(), stderr);  // xmllint's own account, beside the test's
    return wellFormed;
}

}  // namespace qx_testing
