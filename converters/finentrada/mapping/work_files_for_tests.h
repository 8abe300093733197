#pragma once
// Tests only: the header and group work files that the driver makes of a source, for a source of one
// group: the source's lines tagged with the markers of the levels they open or close (a line holding
// "@11#" alone inserted where a record opens a FINCA level right after its expediente), each REPARTO
// record cut into its head line and one 10-character line per used share, the header and trailer lines
// around them. Lines end with CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "converters/common/tagging/line_markers.h"

namespace finentrada::testing {

// The markers written in front of a line of type `type` after a line `previous`; `insert` tells whether a
// line "@11#" goes before it.
inline std::string Markers(std::string_view previous, std::string_view type, bool& insert) {
    insert = false;
    const std::string before = previous.size() >= 2 ? std::string(previous.substr(0, 2)) : std::string();
    const char p1 = previous.size() >= 1 ? previous[0] : '\0';
    const char p2 = previous.size() >= 2 ? previous[1] : '\0';
    auto is = [&](const char* t) { return before == t; };
    if (type == "41" || type == "11") {
        const std::string own = type == "41" ? "@41#" : "@11#";
        if (is("46")) return "@47#@48#@49#@16#@17#" + own;
        if (is("47")) return "@48#@49#@16#@17#" + own;
        if (is("48")) return "@49#@16#@17#" + own;
        if (is("49")) return "@16#@17#" + own;
        if (p1 == '4') return own;
        if (p2 == '6') return "@17#" + own;
        return own;
    }
    if (type == "12") {
        insert = p2 != '2' && is("41");
        return "";
    }
    if (type == "13") {
        if (p2 == '3') return "";
        insert = is("41");
        return "@13#";
    }
    if (type == "14") {
        if (p2 == '4') return "";
        insert = is("41");
        return is("41") || is("11") || is("12") ? "@13#@14#" : "@14#";
    }
    if (type == "15") {
        if (is("46") || is("15")) return "@47#@48#@49#@15#";
        if (is("47")) return "@48#@49#@15#";
        if (is("48")) return "@49#@15#";
        if (is("41")) {
            insert = true;
            return "@13#@14#@1515#@15#";
        }
        if (p1 == '4') return "@15#";
        if (is("11") || is("12")) return "@13#@14#@1515#@15#";
        if (is("13")) return "@14#@1515#@15#";
        if (is("14")) return "@1515#@15#";
        return "@15#";
    }
    if (type == "16" || type == "17") {
        const std::string own = type == "16" ? "@16#" : "@16#@17#";
        if (type == "17" && is("17")) return "";
        if (is("41")) {
            insert = true;
            return "@13#@14#@1515#" + own;
        }
        if (is("46")) return "@47#@48#@49#" + own;
        if (is("47")) return "@48#@49#" + own;
        if (is("48")) return "@49#" + own;
        if (type == "17" && is("49")) return own;
        if (p1 == '4') return type == "16" ? "@16#" : "@17#";
        if (p2 == '1' || p2 == '2') return "@13#@14#@1515#" + own;
        if (p2 == '3') return "@14#@1515#" + own;
        if (p2 == '4') return "@1515#" + own;
        if (p2 == '5') return type == "16" ? "@47#@48#@49#@16#" : "@16#@17#";
        return type == "16" ? "@16#" : "@17#";
    }
    if (type == "47") return p2 == '7' ? "" : "@47#";
    if (type == "48") {
        if (p2 == '8') return "";
        return is("15") || is("46") ? "@47#@48#" : "@48#";
    }
    if (type == "49") {
        if (p2 == '9') return "";
        if (is("15") || is("46")) return "@47#@48#@49#";
        return is("47") ? "@48#@49#" : "@49#";
    }
    return "";
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

struct WorkFiles {
    std::string header;  // the header line and the trailer line
    std::string group;   // the header line, the tagged expedientes, the trailer line
};

inline WorkFiles MakeWorkFiles(const std::string& source) {
    const std::vector<std::string> lines = SplitLines(source);
    const std::string& first = lines.front();
    const std::string& last = lines.back();
    WorkFiles files;
    files.header = first + "\r\n" + last + "\r\n";

    std::vector<std::string> tagged;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        bool insert = false;
        const std::string markers = Markers(lines[i - 1], std::string_view(lines[i]).substr(0, 2), insert);
        if (insert) tagged.push_back("@11#");
        tagged.push_back(markers + lines[i]);
    }
    // The first expediente drops what stands before its marker.
    if (!tagged.empty() && HoldsMarker(tagged.front(), "@41#"))
        tagged.front().erase(0, FindLineMarker(tagged.front(), "@41#"));

    files.group = first + "\r\n";
    std::string noec;
    std::string tmov;
    for (const std::string& line : tagged) {
        if (HoldsMarker(line, "@41#") || HoldsMarker(line, "@11#")) {
            noec.clear();
            tmov.clear();
        }
        const size_t p = FindLineMarker(line, "@16#");
        if (p == std::string::npos || HoldsMarker(line, "@17#")) {
            files.group += line + "\r\n";
            continue;
        }
        const std::string newNoec = line.substr(p + 48, 4);
        const std::string newTmov = line.substr(p + 26, 1);
        if (newNoec != noec || newTmov != tmov) files.group += line.substr(0, p + 58) + "\r\n";
        for (size_t k = 0, pos = p + 58; k < 15 && pos < 1000; ++k, pos += 59) {
            const std::string slice = pos < line.size() ? line.substr(pos, 59) : std::string();
            if (slice.find_first_not_of(' ') == std::string::npos) break;
            files.group += line.substr(pos, 10) + "\r\n";
        }
        noec = newNoec;
        tmov = newTmov;
    }
    files.group += last + "\r\n";
    return files;
}

}  // namespace finentrada::testing
