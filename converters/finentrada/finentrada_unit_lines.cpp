#include "converters/finentrada/finentrada_unit_lines.h"

#include "converters/common/tagging/reparto_unit_lines.h"

namespace finentrada {

namespace {
// The line after the expediente line goes with it; each FINCA group is a segment of its own.
constexpr RepartoUnitRule kRule{
    .cut = &kRepartoCut, .closingMarker = "@17#", .segmentMarker = "@11#", .partnerLine = true};
}  // namespace

std::unique_ptr<UnitLines> NewUnitLines() {
    return std::make_unique<RepartoUnitLines>(kRule);
}

}  // namespace finentrada
