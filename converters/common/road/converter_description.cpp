#include "converters/common/road/converter_description.h"

std::string TextAfterMarker(std::string_view line, std::string_view marker, std::size_t at,
                            std::size_t length) {
    const std::size_t found = line.find(marker);
    if (found == std::string_view::npos) return {};
    const std::size_t start = found + at;
    if (start >= line.size()) return {};
    return std::string(line.substr(start, length));
}
