#pragma once
// A line of the body work file holds a marker only in the run of markers the tagging wrote in front of
// its record: the same characters in the record's columns are its text.

#include <cstddef>
#include <string_view>

#include "runtime/text/marker_run.h"

// The markers in front of the line's record.
inline std::string_view LineMarkers(std::string_view line) {
    return line.substr(0, quorix::text::LeadingMarkersLength(line));
}

// Where the line's markers hold `marker`, npos when they do not.
inline std::size_t FindLineMarker(std::string_view line, std::string_view marker) {
    return LineMarkers(line).find(marker);
}

inline bool HoldsMarker(std::string_view line, std::string_view marker) {
    return FindLineMarker(line, marker) != std::string_view::npos;
}
