#pragma once
// Tests only: the text of the tagging's markers inside a source's own records. A marker is one only
// where the tagging wrote it, in front of a record: the same characters in a record's text fields (a
// holder's name that holds "@53#") are text, and a source that holds them converts exactly as the same
// source with a neutral text of the same length there ("~53^") does, the neutral text read back as the
// marker's. A line whose own text begins with a marker's characters, or whose REPARTO cut would begin a
// line so, is refused after the scan: it would read as tagged.
//
//   marker_text::ExpectReadAsText(QX_PADRON_BIN, sample, {"@53#"}, {{"a holder's name", 2, 70}});

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace marker_text {

// Where in the sample a marker's text is written: a line, counted from 0, and its column from 0.
struct Place {
    std::string what;
    std::size_t line = 0;
    std::size_t column = 0;
};

// Every marker at every place, each against its neutral text: the same exit status, console and files,
// in both of the program's modes.
void ExpectReadAsText(const std::string& program, const std::string& samplePath,
                      const std::vector<std::string_view>& markers, const std::vector<Place>& places);

// A line refused for a marker's text: `line`'s own text gets `markers` in front of it (`column` npos) or
// over it from `column`; the run ends with "<source>: <message>".
struct Refused {
    std::string what;
    std::size_t line = 0;
    std::string markers;
    std::size_t column = std::string::npos;
    std::string message;
};

void ExpectRefused(const std::string& program, const std::string& samplePath,
                   const std::vector<Refused>& rows);

}  // namespace marker_text
