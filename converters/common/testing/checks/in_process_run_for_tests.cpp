/*
 * Runs one conversion inside the test process and turns its ending, a normal return or an
 * exception, into a value a test can compare. Convert opens the capture before the run and
 * collects the text after it; Ending then words the two status fields.
 */
#include "converters/common/testing/checks/in_process_run_for_tests.h"

#include <gtest/gtest.h>

#include "converters/common/errors/exception_report.h"
#include "converters/common/errors/vevediz.h"

namespace in_process {

namespace {

// Both streams captured while the object lives: whatever ends the run, the next test prints as usual.
class CapturedConsole {
  public:
    CapturedConsole() {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
    }
    ~CapturedConsole() {
        if (!taken_) Take(nullptr);
    }
    CapturedConsole(const CapturedConsole&) = delete;
    CapturedConsole& operator=(const CapturedConsole&) = delete;

    void Take(Outcome* outcome) {
        taken_ = true;
        // Fetching the text is also what ends gtest's capture, so both calls come before the null
        // check.
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        if (outcome == nullptr) return;
        outcome->out = std::move(out);
        outcome->err = std::move(err);
    }

  private:
    bool taken_ = false;
};

}  // namespace

std::string Ending(const Outcome& outcome) {
    // Convert fills at most one of the two fields, as a single handler runs: code 2 gives "code
    // 2".
    if (outcome.code != 0) return "code " + std::to_string(outcome.code);
    if (outcome.reported != 0) return "exit " + std::to_string(outcome.reported);
    return "ok";
}

Outcome Convert(const ConverterDescription& converter, const std::string& source,
                const std::string& destination, const RoadShape& shape) {
    Outcome outcome;
    CapturedConsole console;
    try {
        RunConversion(converter, source, destination, shape);
    } catch (const VevedIz& e) {
        outcome.code = e.code;
    } catch (...) {
        outcome.reported = ReportEntryPointException();
    }
    // Comes after the handlers, so that what the exception report prints is collected too.
    console.Take(&outcome);
    return outcome;
}

}  // namespace in_process
