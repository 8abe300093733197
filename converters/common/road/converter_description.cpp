/*
 * Cuts the text that follows a marker in a line, and joins a host, the fixed folder /ws/esquemas/
 * and a file name into schema locations and stylesheet lines.
 */
#include "converters/common/road/converter_description.h"

std::string TextAfterMarker(std::string_view line, std::string_view marker, std::size_t at,
                            std::size_t length) {
    const std::size_t found = line.find(marker);
    if (found == std::string_view::npos) return {};
    // `at` counts from the marker's first character, not from its end: with "@53#" found at 0 and
    // `at` 4, the cut starts right behind the marker.
    const std::size_t start = found + at;
    if (start >= line.size()) return {};
    return std::string(line.substr(start, length));
}

namespace {
constexpr std::u16string_view kPublishedFolder = u"/ws/esquemas/";
}

std::u16string SchemaLocation(std::u16string_view namespaceUri, std::u16string_view schemaHost,
                              std::u16string_view schemaFile) {
    std::u16string location(namespaceUri);
    location += u" ";
    location += schemaHost;
    location += kPublishedFolder;
    location += schemaFile;
    return location;
}

std::string PublishedStylesheetLine(std::string_view stylesheetHost, std::string_view stylesheetFile) {
    std::string href(stylesheetHost);
    href += "/ws/esquemas/";
    href += stylesheetFile;
    return StylesheetLine(href);
}
