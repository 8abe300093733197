#pragma once
// The work files of a FIN output run, made as the driver makes them, for the mapping tests: every
// source line tagged with the group markers chosen from its record type and the one before it, and
// the fincas of the tagged body cut into group files (header line, fincas, trailer line), each REPARTO
// line cut into its 59-character PORCENTAJES REPARTO pieces.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/marker_run.h"

namespace finsalida::testing {

// The markers written in front of a line of type `current` after a line of type `previous` (empty
// for the first line). A section skipped before a line gets its markers too, so that each line lands
// in its own section of the finca.
inline std::u16string Markers(std::u16string_view previous, std::u16string_view current) {
    auto second = [&](char16_t c) { return previous.size() == 2 && previous[1] == c; };
    auto is = [&](std::u16string_view type) { return previous == type; };
    const bool fincaOrSuelo = is(u"11") || is(u"12");
    if (current == u"11") {
        if (is(u"16")) return u"@17#@11#";
        if (is(u"47")) return u"@48#@16#@17#@11#";
        if (is(u"48")) return u"@16#@17#@11#";
        return u"@11#";
    }
    if (current == u"13") return second(u'3') ? u"" : u"@13#";
    if (current == u"14") {
        if (second(u'4')) return u"";
        return fincaOrSuelo ? u"@13#@14#" : u"@14#";
    }
    if (current == u"15") {
        if (fincaOrSuelo) return u"@13#@14#@1515#@15#";
        if (is(u"13")) return u"@14#@1515#@15#";
        if (is(u"14")) return u"@1515#@15#";
        return u"@15#";
    }
    if (current == u"16" || current == u"17") {
        std::u16string prefix;
        if (current == u"17" && is(u"47")) return u"@48#@16#@17#";
        if (current == u"17" && second(u'7')) return u"";
        if (is(u"46")) {
            prefix = u"@47#@48#@16#";
        } else if (is(u"47")) {
            prefix = u"@48#@16#";
        } else if (is(u"48")) {
            prefix = u"@16#";
        } else if (fincaOrSuelo) {
            prefix = u"@13#@14#@1515#@16#";
        } else if (is(u"13")) {
            prefix = u"@14#@1515#@16#";
        } else if (is(u"14")) {
            prefix = u"@1515#@16#";
        } else if (is(u"15") && current == u"17") {
            prefix = u"@16#";
        } else if (current == u"16") {
            prefix = u"@16#";
        }
        if (current == u"17") prefix += u"@17#";
        return prefix;
    }
    if (current == u"47") return second(u'7') ? u"" : u"@47#";
    if (current == u"48") {
        if (second(u'8')) return u"";
        return is(u"46") || is(u"15") ? u"@47#@48#" : u"@48#";
    }
    return u"";
}

inline std::vector<std::u16string> TagLines(const std::vector<std::u16string>& source) {
    std::vector<std::u16string> tagged;
    std::u16string_view previous;
    for (const std::u16string& line : source) {
        const std::u16string_view type =
            std::u16string_view(line).substr(0, line.size() < 2 ? line.size() : 2);
        tagged.push_back(Markers(type.size() == 2 ? previous : u"", type) + line);
        previous = type.size() == 2 ? std::u16string_view(line).substr(0, 2) : std::u16string_view();
    }
    return tagged;
}

// Where the line's run of markers holds `marker`, npos when it does not: the same characters in the
// record are its text.
inline size_t FindMarker(std::u16string_view line, std::u16string_view marker) {
    return line.substr(0, quorix::text::LeadingMarkersLength(line)).find(marker);
}

inline bool Holds(std::u16string_view line, std::u16string_view marker) {
    return FindMarker(line, marker) != std::u16string_view::npos;
}

// One finca's lines as the group file receives them: a REPARTO line is cut into its leading fields
// (left out when the line repeats the `noec` of the finca's REPARTO line before it) and its pieces.
inline void AppendFinca(const std::vector<std::u16string>& lines, std::vector<std::u16string>& out) {
    std::u16string remembered;
    for (const std::u16string& line : lines) {
        const size_t p = FindMarker(line, u"@16#");
        if (p == std::u16string::npos || Holds(line, u"@17#")) {
            out.push_back(line);
            continue;
        }
        std::u16string padded = line;
        if (padded.size() < 1000) padded.resize(1000, u' ');
        const std::u16string noec = padded.substr(p + 48, 4);
        if (noec != remembered) out.push_back(line.substr(0, p + 58));
        for (size_t k = 0, at = p + 58; k < 15 && at < 1000; ++k, at += 59) {
            const std::u16string piece = at < line.size() ? line.substr(at, 59) : std::u16string();
            if (piece.find_first_not_of(u' ') == std::u16string::npos) break;
            out.push_back(piece);
        }
        remembered = noec;
    }
}

// The group files of a tagged source: header and trailer are its first and last lines, and every
// `groupSize` fincas make one file.
inline std::vector<std::u16string> GroupFiles(const std::vector<std::u16string>& tagged, size_t groupSize) {
    std::vector<std::vector<std::u16string>> fincas;
    for (size_t i = 1; i + 1 < tagged.size(); ++i) {
        const size_t at = FindMarker(tagged[i], u"@11#");
        if (at != std::u16string::npos) {
            fincas.emplace_back();
            fincas.back().push_back(tagged[i].substr(at));  // markers that close the finca before
        } else if (!fincas.empty()) {
            fincas.back().push_back(tagged[i]);
        }
    }
    std::vector<std::u16string> files;
    for (size_t first = 0; first < fincas.size(); first += groupSize) {
        std::vector<std::u16string> lines{tagged.front()};
        for (size_t f = first; f < fincas.size() && f < first + groupSize; ++f) AppendFinca(fincas[f], lines);
        lines.push_back(tagged.back());
        std::u16string text;
        for (const std::u16string& line : lines) text.append(line).append(u"\r\n");
        files.push_back(std::move(text));
    }
    return files;
}

}  // namespace finsalida::testing
