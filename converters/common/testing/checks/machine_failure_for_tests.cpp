/*
 * Runs the program once without a failure to trace its calls, then once for each case with one of
 * those calls failing, and checks the exit status, the console and, where the run still converts,
 * the destination. A call is chosen by its number in the trace, so the runs have to make the same
 * calls in the same order: RunOn lays the same files afresh each time and holds the program to one
 * CPU. The fault library's report is read last, to prove that the call that failed is the one the
 * case names.
 */
#include "converters/common/testing/checks/machine_failure_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "converters/common/files/folder_lock.h"
#include "converters/common/testing/child_run.h"
#include "converters/common/testing/driver_texts.h"
#include "converters/common/testing/fault_injection_run.h"
#include "platform/testing/files/test_files.h"

namespace machine_failure {

namespace {

namespace fs = std::filesystem;

// The program on `source` in a folder of its own, a stale body work file left there by an earlier run,
// under the fault library.
child_run::Outcome RunOn(const char* binary, const fs::path& folder, const std::string& source,
                         const std::string& bodyFile, const fault_injection::Settings& settings) {
    const fs::path work = folder / "work";
    // What an earlier run left would change the calls of this one, and the numbers taken from the
    // trace would no longer fit.
    fs::remove_all(work);
    fs::create_directories(work);
    fs::create_directories(folder / "io");
    qx_testing::WriteBytes(work / "src.txt", source);
    // Without this file the run would have nothing stale to remove, and the cases on its look-up
    // and removal would lose the calls they fail.
    qx_testing::WriteBytes(work / bodyFile, "an earlier run's");
    child_run::Run run{.program = binary,
                       .args = {"src.txt", "out.xml"},
                       .folder = work,
                       .io = folder / "io",
                       .cpus = child_run::OneCpu(),
                       .environment = fault_injection::Environment(QX_FAULT_INJECTION_LIBRARY, settings)};
    return child_run::RunChild(run);
}

// Which of a family's calls on a file fails.
enum class Which { First, Last };

// With `status` 0, `said` is the whole standard error; otherwise it is only its end, and `notSaid`
// is searched for as well. `notSaid` must hold text in a case that fails, since an empty string is
// found in any text.
struct Case {
    const char* what;
    const char* family;
    std::string file;
    Which which;
    int status;
    std::string said;     // on the standard error
    std::string notSaid;  // never there
};

}  // namespace

void CheckEachIsItsOwnCause(const char* binary, const char* sample, const char* bodyFile,
                            const char* closing) {
    const qx_testing::ScratchFolder folder("qx_machine_failure");
    const std::string source = qx_testing::ReadBytes(sample);
    // The trace lies beside the work folder, not in it, as RunOn removes that folder at each call.
    const fs::path trace = folder.path() / "trace";
    const child_run::Outcome clean = RunOn(binary, folder.path(), source, bodyFile, {.trace = trace});
    ASSERT_EQ(clean.status, 0) << child_run::Ending(clean) << clean.err;
    ASSERT_EQ(clean.err, "");
    // Read now, because the next RunOn deletes it.
    const std::string cleanDestination = qx_testing::ReadBytes(folder.path() / "work" / "out.xml");
    const std::vector<fault_injection::TracedCall> calls = fault_injection::ReadTrace(trace);
    const std::string body(bodyFile);
    const std::string lock(kFolderLockFile);
    const std::string notRemoved = body + ": the work file could not be removed: Input/output error\n";
    const std::string mayNot = "a file the run may not remove";
    const std::string changed = "the destination changed during the conversion";
    // The same family and file can serve two cases: the body work file is unlinked as a stale file
    // early in the run and again as the run ends, so First and Last pick different calls and
    // expect different endings.
    const Case cases[] = {
        {"the stale work file's look-up", "lstat", body, Which::First, 1, notRemoved, mayNot},
        {"the stale work file's removal", "unlink", body, Which::First, 1, notRemoved, mayNot},
        {"the work file's removal as the run ends", "unlink", body, Which::Last, 0, notRemoved, ""},
        {"the destination's look-up by its descriptor", "fstat", "out.xml", Which::Last, 1,
         qx_testing::kCode2, changed},
        // The look takes the walk of the open: its last name opened for nothing.
        {"the destination's look-up by its name", "open", "out.xml", Which::Last, 1, qx_testing::kCode2,
         changed},
        {"the lock file's removal", "unlink", lock, Which::Last, 0,
         lock + ": the lock file could not be removed: Input/output error\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<uint64_t> number;
        // Of matching calls numbered 12, 40 and 57, First keeps 12, since `number` is already set
        // at the others, and Last ends with 57. Only the file's name is compared, whatever folder
        // the traced path gives.
        for (const fault_injection::TracedCall& call : calls) {
            if (call.family != c.family || call.path.filename() != c.file) continue;
            if (!number || c.which == Which::Last) number = call.number;
        }
        ASSERT_TRUE(number) << "the clean run made no " << c.family << " call on " << c.file;
        // The lambda returns a value, so its checks are EXPECTs: a GoogleTest ASSERT compiles only
        // in a function returning void.
        const fault_injection::Report report = [&] {
            const fs::path reported = folder.path() / "report";
            const child_run::Outcome run =
                RunOn(binary, folder.path(), source, bodyFile, {.call = *number, .report = reported});
            EXPECT_EQ(run.status, c.status) << child_run::Ending(run) << run.err;
            if (c.status == 0) {
                EXPECT_EQ(run.err, c.said);
                EXPECT_EQ(run.out, clean.out);
                EXPECT_EQ(qx_testing::ReadBytes(folder.path() / "work" / "out.xml"), cleanDestination);
            } else {
                // The run may say other things first, so only the end is fixed. The closing text
                // must be absent from the standard output, as a failed run may not announce
                // success.
                EXPECT_TRUE(run.err.ends_with(c.said)) << run.err;
                EXPECT_EQ(run.err.find(c.notSaid), std::string::npos) << run.err;
                EXPECT_EQ(run.out.find(closing), std::string::npos) << run.out;
            }
            return fault_injection::ReadReport(reported);
        }();
        // The very call meant, not another that a changed road put at its number.
        ASSERT_TRUE(report.failed);
        EXPECT_EQ(report.failed->family, c.family);
        EXPECT_EQ(report.failed->path.filename(), c.file);
    }
}

}  // namespace machine_failure
