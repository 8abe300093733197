#include "converters/finretorno/finretorno_unit_lines.h"

namespace finretorno {

void FinRetornoUnitLines::StartUnit() {
    partnerNext_ = true;
    key_.clear();
}

void FinRetornoUnitLines::Copy(std::string_view line, LineWriter& out) {
    if (partnerNext_) {
        partnerNext_ = false;
        out.WriteLine(line);
        return;
    }
    if (line.find("@11#") != std::string_view::npos) {
        key_.clear();  // a FINCA line starts a segment
        out.WriteLine(line);
        return;
    }
    // A line that opens and closes an empty REPARTO part (a CULTIVO record) is no REPARTO line.
    if (line.find(kRepartoCut.marker) != std::string_view::npos &&
        line.find("@17#") == std::string_view::npos) {
        std::string key = RepartoKey(line, kRepartoCut);
        WriteRepartoCut(line, kRepartoCut, key != key_, out);
        key_ = std::move(key);
        return;
    }
    out.WriteLine(line);
}

}  // namespace finretorno
