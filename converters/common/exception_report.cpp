/*
 * Rethrows the exception being handled to find its type, then writes its prefix and message to the
 * standard error. The mapping handlers' overloads do the printing for the runtime's own types, so
 * both routes give the same line.
 */
#include "converters/common/exception_report.h"

#include <exception>
#include <string>

#include "platform/com/com_error.h"
#include "platform/console/console.h"

namespace {

// Joins both parts first, so that they go out in one WriteLine call.
void PrintPrefixed(std::u16string_view prefix, std::u16string_view message) {
    std::u16string line(prefix);
    line += message;
    platform::console::Err().WriteLine(line);
}

}  // namespace

void PrintMappingFailure(const quorix::CQuorixException& e) {
    PrintPrefixed(e.userError ? u"User Exception: " : u"Error: ", quorix::CopyExceptionMessage(e));
}

void PrintMappingFailure(const quorix::UserException& e) {
    PrintPrefixed(u"User Exception: ", quorix::UserException::GetMessage(e).value);
}

void PrintMappingFailure(const quorix::Exception& e) {
    PrintPrefixed(u"Exception: ", quorix::Exception::GetMessage(e).value);
}

void PrintMappingFailure(const quorix::Error& e) {
    PrintPrefixed(u"Error: ", quorix::Error::GetMessage(e).value);
}

int32_t ReportEntryPointException() {
    try {
        // Throws the current exception again to sort it by type; with none being handled, this
        // would end the process through std::terminate. The first matching handler wins, so the
        // order decides the prefix.
        throw;
    } catch (const quorix::CQuorixException& e) {
        PrintMappingFailure(e);
    } catch (const platform::com::ComError& e) {
        auto& err = platform::console::Err();
        err.WriteLine(u"COM-Error from " + e.Source() + u":");
        err.WriteLine(e.Description());
    } catch (const quorix::UserException& e) {
        PrintMappingFailure(e);
    } catch (const quorix::Exception& e) {
        PrintMappingFailure(e);
    } catch (const quorix::Error& e) {
        PrintMappingFailure(e);
    } catch (const std::exception& e) {
        // what() is narrow text, so this line is built as a std::string and bypasses
        // PrintPrefixed.
        platform::console::Err().WriteLine(std::string("Exceptionstd: ") + e.what());
    } catch (...) {
        platform::console::Err().WriteLine(u"Unknown error");
    }
    return 1;
}
