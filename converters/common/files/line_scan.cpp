#include "converters/common/files/line_scan.h"

SourceScan ScanSource(LineReader& source, const std::function<void(std::string_view line)>& onLine) {
    SourceScan scan;
    std::string spill;
    std::string_view line;
    int64_t heldEmpty = 0;
    int64_t index = 0;
    for (;;) {
        const bool broken = source.ReadLine(line, spill);
        if (!broken && line.empty()) {
            scan.endsWithBreak = true;
            break;
        }
        ++index;
        if (index == 1) scan.headerLine = line;
        if (line.empty()) {
            ++heldEmpty;
        } else {
            for (; heldEmpty > 0; --heldEmpty) onLine(std::string_view());
            onLine(line);
            scan.lines = index;
            if (index > 1) scan.trailerLine = line.starts_with("90") ? line : std::string_view();
        }
        if (!broken) break;
    }
    return scan;
}
