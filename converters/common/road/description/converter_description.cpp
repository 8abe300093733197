/*
 * Builds the texts that fill a converter's description: a unit's identifier cut from its line, the
 * console banner, the document's names and the stylesheet line. The functions keep no state and
 * return strings of their own, so the views passed in need to live only for the call. The schema
 * location and the stylesheet address take their folder from one constant.
 */
#include "converters/common/road/description/converter_description.h"

#include "converters/common/tagging/line_markers.h"

std::string TextAfterMarker(std::string_view line, std::string_view marker, std::size_t at,
                            std::size_t length) {
    const std::size_t found = FindLineMarker(line, marker);
    if (found == std::string_view::npos) return {};
    const std::size_t start = found + at;
    // substr throws for a start past the line's end, so a line that is too short gives an empty
    // text here instead.
    if (start >= line.size()) return {};
    return std::string(line.substr(start, length));
}

namespace {
constexpr std::string_view kPublishedFolder = "/ws/esquemas/";
}

std::vector<std::string> StarredBanner(bool blankFirst, std::string_view title, std::string_view authority,
                                       std::string_view department, std::string_view version) {
    const std::string stars(79, '*');
    std::vector<std::string> lines;
    if (blankFirst) lines.emplace_back();
    for (const std::string_view line :
         {std::string_view(stars), title, authority, department, version, std::string_view(stars)})
        lines.emplace_back(line);
    return lines;
}

DocumentNames PublishedDocument(std::string_view root, std::u16string_view namespaceUri,
                                std::u16string_view schemaHost, std::string_view bodyList) {
    std::u16string location(namespaceUri);
    location += u" ";
    location += schemaHost;
    // The folder is narrow because the stylesheet line uses it too; widening it char by char is
    // right for ASCII only.
    for (const char c : kPublishedFolder) location += static_cast<char16_t>(c);
    for (const char c : root) location += static_cast<char16_t>(c);  // ASCII
    location += u".xsd";
    return {.root = std::string(root),
            .namespaceUri = std::u16string(namespaceUri),
            .schemaLocation = std::move(location),
            .bodyList = std::string(bodyList)};
}

std::string PublishedStylesheetLine(std::string_view stylesheetHost, std::string_view stylesheetFile) {
    std::string href(stylesheetHost);
    href += kPublishedFolder;
    href += stylesheetFile;
    return StylesheetLine(href);
}
