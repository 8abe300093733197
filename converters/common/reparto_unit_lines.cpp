#include "converters/common/reparto_unit_lines.h"

void RepartoUnitLines::Copy(std::string_view line, LineWriter& out) {
    if (line.find(cut_.marker) == std::string_view::npos ||
        line.find(closingMarker_) != std::string_view::npos) {
        out.WriteLine(line);
        return;
    }
    std::string key = RepartoKey(line, cut_);
    WriteRepartoCut(line, cut_, key != key_, out);
    key_ = std::move(key);
}
