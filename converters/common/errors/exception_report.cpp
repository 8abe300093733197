#include "converters/common/errors/exception_report.h"

#include <string>

#include "platform/console/console.h"

namespace {

void PrintPrefixed(std::u16string_view prefix, std::u16string_view message) {
    std::u16string line(prefix);
    line += message;
    platform::console::Err().WriteLine(line);
}

}  // namespace

void PrintFailure(const quorix::CQuorixException& e) {
    PrintPrefixed(e.userError ? u"User Exception: " : u"Error: ", quorix::CopyExceptionMessage(e));
}

void PrintFailure(const platform::com::ComError& e) {
    auto& err = platform::console::Err();
    err.WriteLine(u"COM-Error from " + e.Source() + u":");
    err.WriteLine(e.Description());
}

void PrintFailure(const quorix::UserException& e) {
    PrintPrefixed(u"User Exception: ", quorix::Exception::GetMessage(e).value);
}

void PrintFailure(const quorix::Exception& e) {
    PrintPrefixed(u"Exception: ", quorix::Exception::GetMessage(e).value);
}

void PrintFailure(const quorix::Error& e) {
    PrintPrefixed(u"Error: ", quorix::Exception::GetMessage(e).value);
}

void PrintFailure(const InternalError& e) {
    platform::console::Err().WriteLine(std::string("Exceptionstd: internal error: ") + e.error.what());
}

void PrintFailure(const std::exception& e) {
    platform::console::Err().WriteLine(std::string("Exceptionstd: ") + e.what());
}

void PrintFailure(UnknownException) {
    platform::console::Err().WriteLine(u"Unknown error");
}

int32_t ReportEntryPointException() {
    VisitCurrentException([](const auto& e) { PrintFailure(e); });
    return 1;
}
