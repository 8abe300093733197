#include "converters/finentrada/finentrada_unit_lines.h"

#include "converters/common/reparto_unit_lines.h"

namespace finentrada {

std::unique_ptr<UnitLines> NewUnitLines() {
    return std::make_unique<RepartoUnitLines>(kRepartoCut, "@11#", "@17#");
}

}  // namespace finentrada
