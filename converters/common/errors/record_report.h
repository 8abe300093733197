#pragma once
// The drivers' record reports on the standard output, naming the record whose mapping failed.

#include <cstdint>
#include <string>
#include <string_view>

// An empty line; "Error detectado en ..... Registro:"; "  - Tipo Registro ..... '<label>' del fichero
// origen"; an empty line.
void PrintHeaderRecordReport(std::string_view recordLabel);

// The labels of one converter's unit report, e.g. "  - Posicion Inmueble .... no. " and
// "  - Id Inmueble .......... '".
struct UnitReportLabels {
    std::string_view positionPrefix;
    std::string_view idPrefix;
};

// An empty line; "Error detectado en ..... Registro:"; the position line; the identifier line (closed
// with "'"); "  - Tipo Registro ..... '<label>'"; an empty line.
void PrintUnitRecordReport(const UnitReportLabels& labels, int64_t position, std::string_view id,
                           std::string_view recordLabel);

// The decimal text of a count, for the console lines.
std::string DecimalText(int64_t value);
