/*
 * Prints the block that names a failed record on the standard output, framed by empty lines. Both
 * reports share the title, and the unit report adds a position and an identifier under labels that
 * the caller supplies.
 */
#include "converters/common/errors/record_report.h"

#include <string>

#include "platform/console/console.h"
#include "runtime/values/numeric_conversions.h"

namespace {
constexpr std::string_view kReportTitle = "Error detectado en ..... Registro:";
}

std::string DecimalText(int64_t value) {
    std::string text;
    // Decimal digits and the minus sign are ASCII, so narrowing each 16-bit unit to a char loses
    // nothing.
    for (char16_t c : quorix::Int64ToText(value).value) text.push_back(static_cast<char>(c));
    return text;
}

void PrintHeaderRecordReport(std::string_view recordLabel) {
    auto& out = platform::console::Out();
    out.WriteLine();
    out.WriteLine(kReportTitle);
    out.WriteLine("  - Tipo Registro ..... '" + std::string(recordLabel) + "' del fichero origen");
    out.WriteLine();
}

void PrintUnitRecordReport(const UnitReportLabels& labels, int64_t position, std::string_view id,
                           std::string_view recordLabel) {
    auto& out = platform::console::Out();
    out.WriteLine();
    out.WriteLine(kReportTitle);
    out.WriteLine(std::string(labels.positionPrefix) + DecimalText(position));
    // The label ends with the opening quote, so only the closing one is added: identifier 12 ends
    // the line as '12'.
    out.WriteLine(std::string(labels.idPrefix) + std::string(id) + "'");
    out.WriteLine("  - Tipo Registro ..... '" + std::string(recordLabel) + "'");
    out.WriteLine();
}
