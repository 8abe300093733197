#include "converters/common/errors/exception_report.h"

#include "platform/console/console.h"

// Each report is written in its pieces, the messages read where the exceptions hold them: a report
// needs no memory, so that a run that ran out of it still says so.

namespace {

void PrintPrefixed(std::u16string_view prefix, std::u16string_view message) {
    auto& err = platform::console::Err();
    err.Write(prefix);
    err.WriteLine(message);
}

void PrintPrefixed(std::string_view prefix, const char* message) {
    auto& err = platform::console::Err();
    err.Write(prefix);
    err.WriteLine(message);
}

}  // namespace

void PrintFailure(const quorix::CQuorixException& e) {
    PrintPrefixed(e.userError ? u"User Exception: " : u"Error: ", e.message);
}

void PrintFailure(const platform::com::ComError& e) {
    auto& err = platform::console::Err();
    err.Write(u"COM-Error from ");
    err.Write(e.Source());
    err.WriteLine(u":");
    err.WriteLine(e.Description());
}

void PrintFailure(const quorix::UserException& e) {
    PrintPrefixed(u"User Exception: ", e.message.value);
}

void PrintFailure(const quorix::Exception& e) {
    PrintPrefixed(u"Exception: ", e.message.value);
}

void PrintFailure(const quorix::Error& e) {
    PrintPrefixed(u"Error: ", e.message.value);
}

void PrintFailure(const InternalError& e) {
    PrintPrefixed("Exceptionstd: internal error: ", e.error.what());
}

void PrintFailure(const std::exception& e) {
    PrintPrefixed("Exceptionstd: ", e.what());
}

void PrintFailure(UnknownException) {
    platform::console::Err().WriteLine(u"Unknown error");
}

int32_t ReportEntryPointException() {
    VisitCurrentException([](const auto& e) { PrintFailure(e); });
    return 1;
}
