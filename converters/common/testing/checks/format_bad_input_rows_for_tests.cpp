#include "converters/common/testing/checks/format_bad_input_rows_for_tests.h"

#include <algorithm>

namespace bad_input {

namespace {

bool IsOneOf(std::string_view type, const std::vector<std::string_view>& types) {
    return std::ranges::find(types, type) != types.end();
}

// A record line of the fixed width 1000: the text, padded with blanks.
std::string BlankRecord(std::string_view type) {
    std::string line(type);
    line.resize(1000, ' ');
    return line;
}

std::string TestName(std::string_view text) {
    std::string name;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name.push_back(c);
    return name;
}

}  // namespace

std::vector<Case> FormatCases(const Program& program, const Format& format) {
    const std::vector<std::string> good = SampleLines(program);
    const size_t trailer = good.size() - 1;
    // The sample's first REPARTO record with every share piece filled (with copies of its first).
    const auto repartoAt = std::ranges::find_if(good, [&](const std::string& line) {
        return !format.repartoType.empty() && line.starts_with(format.repartoType);
    });
    std::string fullReparto;
    if (repartoAt != good.end()) {
        fullReparto = *repartoAt;
        const std::string piece = fullReparto.substr(format.shareStart, format.pieceWidth);
        for (size_t k = 0; k < format.maxPieces; ++k)
            fullReparto.replace(format.shareStart + k * format.pieceWidth, format.pieceWidth, piece);
    }
    // The sample's first record of a type (a REPARTO record with every piece), or a blank one when the
    // sample has none.
    auto record = [&](std::string_view type) {
        if (!fullReparto.empty() && type == format.repartoType) return fullReparto;
        for (const std::string& line : good)
            if (line.starts_with(type)) return line;
        return BlankRecord(type);
    };
    auto units = [&](const std::vector<std::string>& lines) {
        return static_cast<int64_t>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.starts_with(format.unitType); }));
    };
    // The sample with `added` records before its trailer.
    auto withUnits = [&](const std::vector<std::string>& added) {
        std::vector<std::string> lines(good.begin(), good.begin() + static_cast<long>(trailer));
        lines.insert(lines.end(), added.begin(), added.end());
        lines.push_back(good[trailer]);
        return lines;
    };
    auto records = [&](const std::vector<std::string_view>& types) {
        std::vector<std::string> lines;
        for (std::string_view type : types) lines.push_back(record(type));
        return lines;
    };
    std::vector<Case> cases;
    auto converts = [&](std::string name, const std::vector<std::string>& lines, Exit exit = Exit::Any) {
        cases.push_back({.name = std::move(name),
                         .source = Lines(lines),
                         .exit = exit,
                         .sourceAfter = SourceAfter::Unchanged,
                         .units = units(lines)});
    };

    // The same records without line breaks: the multi-line fix-up cuts them into the same records.
    auto unbroken = [&](std::string name, const std::vector<std::string>& lines) {
        cases.push_back({.name = std::move(name) + "WithoutLineBreaks",
                         .source = Lines(lines, ""),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .units = units(lines),
                         .sameAsSource = Lines(lines)});
    };

    // Units without their records.
    converts("UnitLineThenTrailer", withUnits(records({format.unitType})));
    {
        std::vector<std::string> lines = good;
        const auto first = std::ranges::find_if(
            lines, [&](const std::string& line) { return line.starts_with(format.unitType); });
        lines.insert(first, *first);
        converts("AdjacentUnitLines", lines);
    }
    converts("AdjacentUnitLinesThenTrailer", withUnits(records({format.unitType, format.unitType})));
    // More than a group of adjacent unit lines: every one of them is a unit, across the group ends.
    converts("Adjacent150UnitLines", withUnits(std::vector<std::string>(150, record(format.unitType))));
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 150; ++i) {
            lines.emplace_back();
            lines.push_back(record(format.unitType));
        }
        converts("EmptyLinesBetween150UnitLines", withUnits(lines));
    }
    unbroken("Adjacent150UnitLines", withUnits(std::vector<std::string>(150, record(format.unitType))));

    // A record before the record it needs.
    for (const Owner& owner : format.owners) {
        for (std::string_view orphan : owner.owned) {
            std::vector<std::string_view> types{format.unitType};
            types.insert(types.end(), owner.between.begin(), owner.between.end());
            types.push_back(orphan);
            const std::vector<std::string> lines = withUnits(records(types));
            cases.push_back(
                {.name = "Record" + std::string(orphan) + "Without" + TestName(owner.name),
                 .source = Lines(lines),
                 .exit = Exit::Failure,
                 .messages = {"Exceptionstd: src.txt: line " + std::to_string(lines.size() - 1) + " (type " +
                              std::string(orphan) + ") belongs to no " + std::string(owner.name) + " record"},
                 .sourceAfter = SourceAfter::Unchanged,
                 .destinationKept = true});
        }
    }

    // Every pair of record types in section order, each ending a unit of its own: the markers pass
    // over the sections between, which stay empty. A record after a later section's record lands in the
    // section that is open (no pair here), and a pair that leaves a record without its owner is left to
    // the rows above. An unknown record type is passed over after every record.
    const std::string_view unknown = "19";
    const auto section = [&](std::string_view type) {
        return std::ranges::find(format.types, type) - format.types.begin();
    };
    const auto inOrder = [&](std::string_view previous, std::string_view current) {
        return current == unknown || section(current) >= section(previous) || current == format.unitType ||
               current == format.fincaType ||
               (current == format.propertyType && IsOneOf(previous, format.blockTypes));
    };
    const auto againstOrder = [&](std::string_view previous, std::string_view current) {
        return std::ranges::find(format.pairsAgainstOrder, std::pair(previous, current)) !=
               format.pairsAgainstOrder.end();
    };
    // The unit that leads to `previous` and ends with `current`; empty when `current` would lack its owner.
    const auto pairUnit = [&](std::string_view previous, std::string_view current) {
        std::vector<std::string_view> unit{format.unitType};
        const auto add = [&](std::string_view type) {
            if (unit.back() != type) unit.push_back(type);
        };
        const bool atUnit = previous == format.unitType;
        const bool needsFinca = !format.fincaType.empty() && current != format.unitType &&
                                current != format.fincaType && current != unknown;
        if (atUnit && needsFinca) return std::vector<std::string_view>{};
        if (!format.fincaType.empty() && !atUnit) add(format.fincaType);
        if (IsOneOf(current, format.blockTypes) || IsOneOf(previous, format.blockTypes)) {
            // A block after a section before the property's has no property in section order.
            if (previous != format.propertyType && !IsOneOf(previous, format.blockTypes))
                return std::vector<std::string_view>{};
            add(format.propertyType);
        }
        add(previous);
        unit.push_back(current);
        return unit;
    };
    for (std::string_view previous : format.types) {
        std::vector<std::string_view> currents = format.types;
        currents.push_back(unknown);
        for (std::string_view current : currents) {
            const std::vector<std::string_view> unit = pairUnit(previous, current);
            const bool against = againstOrder(previous, current);
            if (unit.empty() || !(inOrder(previous, current) || against)) continue;
            converts("Record" + std::string(current) + "After" + std::string(previous),
                     withUnits(records(unit)), against ? Exit::Any : Exit::Success);
        }
    }
    // A group that ends after a unit whose last record is of each type: the next group's first unit line
    // carries the markers that close that unit's sections.
    for (std::string_view last : format.types) {
        std::vector<std::string_view> unit = pairUnit(last, format.unitType);
        if (unit.empty()) continue;
        unit.pop_back();
        std::vector<std::string> lines;
        for (int i = 0; i < 101; ++i) {
            const std::vector<std::string> more = records(unit);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        converts("GroupEndsAfterRecord" + std::string(last), withUnits(lines), Exit::Success);
        unbroken("GroupEndsAfterRecord" + std::string(last), withUnits(lines));
    }

    // A record of each type before the first unit belongs to none.
    {
        std::vector<std::string_view> types(format.types.begin() + 1, format.types.end());
        types.push_back(unknown);
        for (std::string_view type : types) {
            std::vector<std::string> lines = good;
            lines.insert(lines.begin() + 1, record(type));
            cases.push_back({.name = "Record" + std::string(type) + "BeforeTheFirstUnit",
                             .source = Lines(lines),
                             .exit = Exit::Failure,
                             .messages = {"Exceptionstd: src.txt: line 2 (type " + std::string(type) +
                                          ") belongs to no " + std::string(format.unitName) + " record"},
                             .sourceAfter = SourceAfter::Unchanged,
                             .destinationKept = true});
        }
    }
    // An empty line before every record: the record after it is tagged as after a line of no type.
    {
        std::vector<std::string> lines{good[0]};
        for (size_t i = 1; i < good.size(); ++i) {
            lines.emplace_back();
            lines.push_back(good[i]);
        }
        converts("EmptyLineBeforeEveryRecord", lines);
    }

    // A REPARTO line whose shares fill every piece, cut short at each piece boundary, inside a piece
    // and inside its head; alone, and as the continuation of a REPARTO line with the same key.
    if (repartoAt != good.end()) {
        const size_t index = static_cast<size_t>(repartoAt - good.begin());
        const std::string& full = fullReparto;
        std::vector<size_t> cuts{20, 46};
        for (size_t k = 0; k <= format.maxPieces; ++k)
            cuts.push_back(format.shareStart + k * format.pieceWidth);
        for (size_t k : {size_t{0}, size_t{1}, format.maxPieces - 1})
            cuts.push_back(format.shareStart + k * format.pieceWidth + format.pieceWidth / 2);
        std::ranges::sort(cuts);
        // Columns the line lacks count as blanks: the cut line converts as the whole line blanked there.
        const auto blankedFrom = [&](size_t cut) {
            return full.substr(0, cut) + std::string(full.size() - cut, ' ');
        };
        for (size_t cut : cuts) {
            std::vector<std::string> alone = good;
            alone[index] = full.substr(0, cut);
            converts("RepartoCutAt" + std::to_string(cut), alone, Exit::Success);
            alone[index] = blankedFrom(cut);
            cases.back().sameAsSource = Lines(alone);
            std::vector<std::string> continued = good;
            continued[index] = full;
            continued.insert(continued.begin() + static_cast<long>(index) + 1, full.substr(0, cut));
            converts("RepartoContinuationCutAt" + std::to_string(cut), continued, Exit::Success);
            continued[index + 1] = blankedFrom(cut);
            cases.back().sameAsSource = Lines(continued);
        }
        // A marker inside a share piece.
        for (std::string_view marker : format.markers) {
            std::vector<std::string> lines = good;
            lines[index] = full;
            lines[index].replace(format.shareStart + format.pieceWidth + 20, marker.size(), marker);
            cases.push_back({.name = "Marker" + TestName(marker) + "InARepartoPiece",
                             .source = Lines(lines),
                             .sourceAfter = SourceAfter::Unchanged});
        }
        // A short record of each type whose text ends in the REPARTO marker: the extraction cuts it as a
        // REPARTO line whose key and pieces lie past its end.
        for (std::string_view type : format.types) {
            std::vector<std::string> lines = good;
            const auto line =
                std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(type); });
            *line = line->substr(0, 20) + "@" + std::string(format.repartoType) + "#";
            cases.push_back({.name = "RepartoMarkerEndsAShortRecord" + std::string(type),
                             .source = Lines(lines),
                             .sourceAfter = SourceAfter::Unchanged});
        }
    }

    // The markers inside field values: one written into the blank tail of the first name-like text of
    // one record of each type (a word of three letters or more, then blanks). Where a marker lands
    // decides how the syntax splits the unit, so only the outcome is asserted, not the unit count.
    const auto textTail = [](const std::string& line) -> size_t {
        size_t letters = 0;
        for (size_t i = 20; i + 8 < line.size(); ++i) {
            if (line[i] >= 'A' && line[i] <= 'Z') {
                ++letters;
            } else if (letters >= 3 && line.compare(i, 8, "        ") == 0) {
                return i + 1;
            } else {
                letters = 0;
            }
        }
        return std::string::npos;
    };
    for (std::string_view marker : format.markers) {
        for (const size_t line : {size_t{0}, trailer}) {
            std::vector<std::string> lines = good;
            lines[line].replace(60, marker.size(), marker);
            cases.push_back(
                {.name = "Marker" + TestName(marker) + (line == 0 ? "InTheHeader" : "InTheTrailer"),
                 .source = Lines(lines),
                 .sourceAfter = SourceAfter::Unchanged});
        }
        for (std::string_view type : format.types) {
            std::vector<std::string> lines = good;
            const auto line = std::ranges::find_if(lines, [&](const std::string& l) {
                return l.starts_with(type) && textTail(l) != std::string::npos;
            });
            if (line == lines.end()) continue;
            line->replace(textTail(*line), marker.size(), marker);
            cases.push_back({.name = "Marker" + TestName(marker) + "InARecord" + std::string(type),
                             .source = Lines(lines),
                             .sourceAfter = SourceAfter::Unchanged});
        }
    }

    // A unit that the mapping refuses, after as many units as put it at each group edge: the report
    // counts every unit from the start of the source and names the failing unit, not one of the units
    // before it, each of which has an identifier of its own. The units before it are unit lines alone
    // (with or without empty lines between them), or whole units ending in a record whose sections the
    // failing unit's line closes.
    if (!format.failingType.empty()) {
        std::vector<std::string> body(good.begin() + 1, good.begin() + static_cast<long>(trailer));
        const auto failing = std::ranges::find_if(
            body, [&](const std::string& line) { return line.starts_with(format.failingType); });
        failing->replace(format.failingColumn, 10, "ZZZZZZZZZZ");
        const auto unitLine =
            std::find_if(std::make_reverse_iterator(failing + 1), body.rend(),
                         [&](const std::string& line) { return line.starts_with(format.unitType); });
        const std::string id = unitLine->substr(format.idColumn, format.idWidth);
        // The failing unit's position in the sample.
        const int64_t inSample = units({body.begin(), failing + 1});
        std::vector<std::string_view> whole = pairUnit(
            format.blockTypes.empty() ? format.types.back() : format.blockTypes.front(), format.unitType);
        whole.pop_back();
        struct Before {
            const char* name;
            bool emptyLines;  // an empty line before each unit and before the failing one
            std::vector<std::string_view> unit;
        };
        const Before befores[] = {{"", false, {format.unitType}},
                                  {"AfterEmptyLines", true, {format.unitType}},
                                  {"AfterWholeUnits", false, whole}};
        for (const Before& before : befores) {
            for (int64_t position : {int64_t{1}, int64_t{100}, int64_t{101}, int64_t{151}}) {
                if (position < inSample || (before.name[0] != '\0' && position == inSample)) continue;
                std::vector<std::string> lines{good[0]};
                for (int64_t i = 0; i < position - inSample; ++i) {
                    std::vector<std::string> other = records(before.unit);
                    const std::string number = std::to_string(1000 + i);
                    other[0].replace(format.idColumn + format.idWidth - number.size(), number.size(), number);
                    if (before.emptyLines) lines.emplace_back();
                    lines.insert(lines.end(), other.begin(), other.end());
                }
                if (before.emptyLines) lines.emplace_back();
                lines.insert(lines.end(), body.begin(), body.end());
                lines.push_back(good[trailer]);
                cases.push_back(
                    {.name = "FailingUnitAt" + std::to_string(position) + before.name,
                     .source = Lines(lines),
                     .exit = Exit::Failure,
                     .messages = {std::string(format.positionLine) + std::to_string(position) + "\n" +
                                      std::string(format.idLine) + id + "'\n",
                                  "Exceptionstd: Conversion cancelada. Corrige los errores antes de "
                                  "intentarlo de nuevo"},
                     .sourceAfter = SourceAfter::Unchanged});
            }
        }
        // The failing unit's file is the first file the run opens after the console: without a console
        // it holds the unit all the same.
        const Case lastFailing = cases.back();
        for (const auto& [name, console] : {std::pair{"ConsoleClosed", Console::Closed},
                                            std::pair{"ConsoleAClosedPipe", Console::ClosedPipe}}) {
            Case without = lastFailing;
            without.name += name;
            without.console = console;
            cases.push_back(std::move(without));
        }
    }

    for (Case& c : cases) c.program = &program;
    return cases;
}

}  // namespace bad_input
