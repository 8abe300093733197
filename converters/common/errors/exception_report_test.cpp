/*
 * Throws one exception of each kind into ReportEntryPointException and the two mapping guards, and
 * compares what reaches the standard error. The first test goes through a table of throwing
 * functions with the helper Reported, which captures the stream around each one. The second calls
 * the guards directly and follows a shared counter, to tell the failures they turn into a
 * cancelled run or a true result from those they let through.
 */
#include "converters/common/errors/exception_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "converters/common/errors/mapping_guard.h"
#include "converters/common/errors/vevediz.h"
#include "platform/com/com_error.h"
#include "runtime/text/text_exception.h"
#include "runtime/values/exception.h"

namespace {

// The reporter is called inside the catch block because it works on the exception being handled,
// not on an argument. The captured text is returned whole, line ends included.
std::string Reported(const std::function<void()>& raise) {
    testing::internal::CaptureStderr();
    // Starts at 0 so that a raise that returns without throwing fails the check for 1 below.
    int32_t code = 0;
    try {
        raise();
    } catch (...) {
        code = ReportEntryPointException();
    }
    EXPECT_EQ(code, 1);
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(ExceptionReportTest, EntryPointPrefixesFollowTheHandlerOrder) {
    const struct {
        const char* name;
        std::function<void()> raise;
        std::string report;
    } cases[] = {
        {"user flag",
         [] {
             // U+00F3 is one UTF-16 unit but two bytes in UTF-8, C3 B3, so this row also checks
             // the conversion on the way to the stream.
             throw quorix::CQuorixException{0, u"bad \u00F3", true};
         },
         "User Exception: bad \xC3\xB3\n"},
        {"no user flag",
         [] {
             throw quorix::CQuorixException{0, u"parse", false};
         },
         "Error: parse\n"},
        {"com", [] { throw platform::com::ComError(platform::com::E_FAIL, u"src", u"desc"); },
         "COM-Error from src:\ndesc\n"},
        {"user exception", [] { throw quorix::UserException(quorix::NullableString(u"u")); },
         "User Exception: u\n"},
        {"runtime exception", [] { throw quorix::InvalidArgumentException(u"arg"); }, "Exception: arg\n"},
        {"error", [] { throw quorix::Error(quorix::NullableString(u"e")); }, "Error: e\n"},
        {"null message", [] { throw quorix::Error(quorix::NullableString::Null()); }, "Error: \n"},
        {"driver", [] { throw VevedIz(3); }, "Exceptionstd: Fichero de origen esta vacio\n"},
        // A table bug is the converter's fault, never the source's.
        {"internal error", [] { throw std::out_of_range("no such slot"); },
         "Exceptionstd: internal error: no such slot\n"},
        {"logic error", [] { throw std::logic_error("bad table"); },
         "Exceptionstd: internal error: bad table\n"},
        {"standard runtime error", [] { throw std::runtime_error("src: line 2"); },
         "Exceptionstd: src: line 2\n"},
        {"anything else", [] { throw 42; }, "Unknown error\n"},
    };
    // The row's name is added to a failed comparison, since all rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(Reported(c.raise), c.report) << c.name;
}

TEST(ExceptionReportTest, MappingGuardReportsRuntimeFailuresAndPassesOthers) {
    int reports = 0;
    // Captures the counter by reference, so one count runs through all the guard calls of this
    // test.
    auto report = [&] { ++reports; };
    testing::internal::CaptureStderr();
    // The exception that comes out is not the one thrown: the guard reports, prints, and then
    // throws VevedIz in its place. The line is therefore already in the capture when the check
    // returns.
    EXPECT_THROW(GuardMappingCall([] { throw quorix::InvalidArgumentException(u"x"); }, report), VevedIz);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: x\n");
    EXPECT_EQ(reports, 1);

    // A COM error and a standard exception are not the mapping's failures: no report, passed on.
    testing::internal::CaptureStderr();
    // This capture stays open over the four calls that follow, so a line printed by any one of
    // them would show in the single comparison at the end.
    EXPECT_THROW(GuardMappingCall([] { throw platform::com::ComError(platform::com::E_FAIL); }, report),
                 platform::com::ComError);
    EXPECT_THROW(GuardMappingCall([] { throw std::runtime_error("s"); }, report), std::runtime_error);
    // Nor is an internal error: it reaches the entry point as such.
    EXPECT_THROW(GuardMappingCall([] { throw std::out_of_range("slot"); }, report), std::out_of_range);
    // Nor is the text engine's want of memory, though it is one of the engine's errors.
    EXPECT_THROW(GuardMappingCall([] { throw quorix::text::CTextMemoryException(); }, report),
                 quorix::text::CTextException);
    // Still the 1 from the first call: none of the four passed exceptions ran the report.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The second guard sorts exceptions by the same rule but neither prints nor throws VevedIz:
    // true for a failed record, false for a normal return, and anything else is thrown on.
    EXPECT_TRUE(FailsWithRuntimeException([] { throw quorix::CQuorixException{}; }));
    EXPECT_FALSE(FailsWithRuntimeException([] {}));
    EXPECT_THROW(FailsWithRuntimeException([] { throw std::runtime_error("s"); }), std::runtime_error);
    EXPECT_TRUE(FailsWithRuntimeException([] { throw quorix::Error(quorix::NullableString(u"e")); }));
    EXPECT_THROW(FailsWithRuntimeException([] { throw std::logic_error("l"); }), std::logic_error);
    EXPECT_THROW(FailsWithRuntimeException([] { throw quorix::text::CTextMemoryException(); }),
                 quorix::text::CTextException);
}
