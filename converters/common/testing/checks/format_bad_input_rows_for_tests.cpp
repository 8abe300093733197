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

// What the rows' sources are made of. Each row makes its lines from it when it is run (Later): a test
// process registers every row and runs one.
struct Material {
    Format format;
    std::vector<std::string> good;  // the sample's lines
    size_t trailer = 0;             // where its trailer line is
    // The sample's first REPARTO record with every share piece filled (with copies of its first), and
    // where it is; empty: the sample has none.
    std::string fullReparto;
    size_t repartoIndex = 0;

    // The sample's first record of a type (a REPARTO record with every piece), or a blank one when the
    // sample has none.
    std::string Record(std::string_view type) const {
        if (!fullReparto.empty() && type == format.repartoType) return fullReparto;
        for (const std::string& line : good)
            if (line.starts_with(type)) return line;
        return BlankRecord(type);
    }
    std::vector<std::string> Records(const std::vector<std::string_view>& types) const {
        std::vector<std::string> lines;
        for (std::string_view type : types) lines.push_back(Record(type));
        return lines;
    }
    // The sample with `added` records before its trailer.
    std::vector<std::string> WithUnits(const std::vector<std::string>& added) const {
        std::vector<std::string> lines(good.begin(), good.begin() + static_cast<long>(trailer));
        lines.insert(lines.end(), added.begin(), added.end());
        lines.push_back(good[trailer]);
        return lines;
    }
    int64_t Units(const std::vector<std::string>& lines) const {
        return static_cast<int64_t>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.starts_with(format.unitType); }));
    }
};

Material MaterialOf(const Program& program, const Format& format) {
    Material m;
    m.format = format;
    m.good = SampleLines(program);
    m.trailer = m.good.size() - 1;
    const auto repartoAt = std::ranges::find_if(m.good, [&](const std::string& line) {
        return !format.repartoType.empty() && line.starts_with(format.repartoType);
    });
    if (repartoAt != m.good.end()) {
        m.repartoIndex = static_cast<size_t>(repartoAt - m.good.begin());
        m.fullReparto = *repartoAt;
        const std::string piece = m.fullReparto.substr(format.shareStart, format.pieceWidth);
        for (size_t k = 0; k < format.maxPieces; ++k)
            m.fullReparto.replace(format.shareStart + k * format.pieceWidth, format.pieceWidth, piece);
    }
    return m;
}

// A row's lines, and the row's texts and counts of them, all made when the row is run.
using RowLines = Later<std::vector<std::string>>;
using Recipe = std::function<std::vector<std::string>(const Material&)>;

}  // namespace

std::vector<Case> FormatCases(const Program& program, const Format& format) {
    const auto made = std::make_shared<const Material>(MaterialOf(program, format));
    const Material& m = *made;
    const std::vector<std::string>& good = m.good;
    const size_t trailer = m.trailer;
    const auto later = [made](Recipe recipe) {
        return RowLines::Of([made, recipe = std::move(recipe)] { return recipe(*made); });
    };
    const auto text = [](RowLines lines, std::string_view lineEnd = "\r\n") {
        return RowText::Of([lines, lineEnd] { return Lines(lines.get(), lineEnd); });
    };
    const auto units = [made](RowLines lines) {
        return Later<int64_t>::Of([made, lines] { return made->Units(lines.get()); });
    };
    std::vector<Case> cases;
    auto converts = [&](std::string name, Recipe recipe, Exit exit = Exit::Any) {
        const RowLines lines = later(std::move(recipe));
        cases.push_back({.name = std::move(name),
                         .source = text(lines),
                         .exit = exit,
                         .sourceAfter = SourceAfter::Unchanged,
                         .units = units(lines)});
    };

    // The same records without line breaks: the multi-line fix-up cuts them into the same records.
    auto unbroken = [&](std::string name, Recipe recipe) {
        const RowLines lines = later(std::move(recipe));
        cases.push_back({.name = std::move(name) + "WithoutLineBreaks",
                         .source = text(lines, ""),
                         .exit = Exit::Success,
                         .sourceAfter = SourceAfter::Unchanged,
                         .units = units(lines),
                         .sameAsSource = text(lines)});
    };
    // A row of its own whose source is the recipe's lines.
    auto source = [&](Recipe recipe) { return text(later(std::move(recipe))); };
    // The sample's lines as `change` leaves them.
    const auto sampleWith = [](auto change) -> Recipe {
        return [change](const Material& m) {
            std::vector<std::string> lines = m.good;
            change(lines, m);
            return lines;
        };
    };

    // Units without their records.
    const std::string_view unitType = format.unitType;
    converts("UnitLineThenTrailer", [=](const Material& m) { return m.WithUnits(m.Records({unitType})); });
    converts("AdjacentUnitLines", sampleWith([=](std::vector<std::string>& lines, const Material&) {
                 const auto first = std::ranges::find_if(
                     lines, [&](const std::string& line) { return line.starts_with(unitType); });
                 lines.insert(first, *first);
             }));
    converts("AdjacentUnitLinesThenTrailer", [=](const Material& m) {
        return m.WithUnits(m.Records({unitType, unitType}));
    });
    // More than a group of adjacent unit lines: every one of them is a unit, across the group ends.
    const Recipe adjacent150 = [=](const Material& m) {
        return m.WithUnits(std::vector<std::string>(150, m.Record(unitType)));
    };
    converts("Adjacent150UnitLines", adjacent150);
    converts("EmptyLinesBetween150UnitLines", [=](const Material& m) {
        std::vector<std::string> lines;
        for (int i = 0; i < 150; ++i) {
            lines.emplace_back();
            lines.push_back(m.Record(unitType));
        }
        return m.WithUnits(lines);
    });
    unbroken("Adjacent150UnitLines", adjacent150);

    // A record before the record it needs.
    for (const Owner& owner : format.owners) {
        for (std::string_view orphan : owner.owned) {
            std::vector<std::string_view> types{format.unitType};
            types.insert(types.end(), owner.between.begin(), owner.between.end());
            types.push_back(orphan);
            // The orphan is the last line before the trailer.
            const size_t orphanLine = trailer + types.size();
            cases.push_back(
                {.name = "Record" + std::string(orphan) + "Without" + TestName(owner.name),
                 .source = source([=](const Material& m) { return m.WithUnits(m.Records(types)); }),
                 .exit = Exit::Failure,
                 .messages = {"Exceptionstd: src.txt: line " + std::to_string(orphanLine) + " (type " +
                              std::string(orphan) + ") belongs to no " + std::string(owner.name) + " record"},
                 .sourceAfter = SourceAfter::Unchanged,
                 .destinationKept = true});
        }
    }

    // Every pair of record types in section order, each ending a unit of its own: the markers pass
    // over the sections between, which stay empty. A record after a later section's record would be
    // read as the open section's (no pair here but the format's own), and a pair that leaves a record
    // without its owner is left to the rows above. A type the format lacks is refused after every
    // record: the open section's layout would read it.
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
            if (current == unknown) {
                cases.push_back(
                    {.name = "Record" + std::string(current) + "After" + std::string(previous),
                     .source = source([=](const Material& m) { return m.WithUnits(m.Records(unit)); }),
                     .exit = Exit::Failure,
                     .messages = {"Exceptionstd: src.txt: line " + std::to_string(trailer + unit.size()) +
                                  " (type 19) is not a record type of the format"},
                     .sourceAfter = SourceAfter::Unchanged,
                     .destinationKept = true});
                continue;
            }
            converts(
                "Record" + std::string(current) + "After" + std::string(previous),
                [=](const Material& m) { return m.WithUnits(m.Records(unit)); },
                against ? Exit::Any : Exit::Success);
        }
    }
    // A group that ends after a unit whose last record is of each type: the next group's first unit line
    // carries the markers that close that unit's sections.
    for (std::string_view last : format.types) {
        std::vector<std::string_view> unit = pairUnit(last, format.unitType);
        if (unit.empty()) continue;
        unit.pop_back();
        const Recipe units101 = [=](const Material& m) {
            std::vector<std::string> lines;
            for (int i = 0; i < 101; ++i) {
                const std::vector<std::string> more = m.Records(unit);
                lines.insert(lines.end(), more.begin(), more.end());
            }
            return m.WithUnits(lines);
        };
        converts("GroupEndsAfterRecord" + std::string(last), units101, Exit::Success);
        unbroken("GroupEndsAfterRecord" + std::string(last), units101);
    }

    // A record of each type before the first unit belongs to none.
    {
        std::vector<std::string_view> types(format.types.begin() + 1, format.types.end());
        types.push_back(unknown);
        for (std::string_view type : types) {
            cases.push_back(
                {.name = "Record" + std::string(type) + "BeforeTheFirstUnit",
                 .source = source(sampleWith([=](std::vector<std::string>& lines, const Material& m) {
                     lines.insert(lines.begin() + 1, m.Record(type));
                 })),
                 .exit = Exit::Failure,
                 .messages = {"Exceptionstd: src.txt: line 2 (type " + std::string(type) +
                              ") belongs to no " + std::string(format.unitName) + " record"},
                 .sourceAfter = SourceAfter::Unchanged,
                 .destinationKept = true});
        }
    }
    // An empty line before every record: the record after it is tagged as after a line of no type.
    converts("EmptyLineBeforeEveryRecord", [](const Material& m) {
        std::vector<std::string> lines{m.good[0]};
        for (size_t i = 1; i < m.good.size(); ++i) {
            lines.emplace_back();
            lines.push_back(m.good[i]);
        }
        return lines;
    });

    // A REPARTO line whose shares fill every piece, cut short at each piece boundary, inside a piece
    // and inside its head; alone, and as the continuation of a REPARTO line with the same key.
    if (!m.fullReparto.empty()) {
        const size_t index = m.repartoIndex;
        std::vector<size_t> cuts{20, 46};
        for (size_t k = 0; k <= format.maxPieces; ++k)
            cuts.push_back(format.shareStart + k * format.pieceWidth);
        for (size_t k : {size_t{0}, size_t{1}, format.maxPieces - 1})
            cuts.push_back(format.shareStart + k * format.pieceWidth + format.pieceWidth / 2);
        std::ranges::sort(cuts);
        // Columns the line lacks count as blanks: the cut line converts as the whole line blanked there.
        const auto blankedFrom = [](const std::string& full, size_t cut) {
            return full.substr(0, cut) + std::string(full.size() - cut, ' ');
        };
        // The sample with its REPARTO line given (alone), or whole and continued by the one given.
        const auto withReparto = [=](bool continued, bool blanked, size_t cut) {
            return sampleWith([=](std::vector<std::string>& lines, const Material& m) {
                const std::string& full = m.fullReparto;
                std::string cutLine = blanked ? blankedFrom(full, cut) : full.substr(0, cut);
                if (continued) {
                    lines[index] = full;
                    lines.insert(lines.begin() + static_cast<long>(index) + 1, std::move(cutLine));
                } else {
                    lines[index] = std::move(cutLine);
                }
            });
        };
        for (size_t cut : cuts) {
            converts("RepartoCutAt" + std::to_string(cut), withReparto(false, false, cut), Exit::Success);
            cases.back().sameAsSource = source(withReparto(false, true, cut));
            converts("RepartoContinuationCutAt" + std::to_string(cut), withReparto(true, false, cut),
                     Exit::Success);
            cases.back().sameAsSource = source(withReparto(true, true, cut));
        }
        // A marker inside a share piece.
        for (std::string_view marker : format.markers) {
            const size_t at = format.shareStart + format.pieceWidth + 20;
            cases.push_back(
                {.name = "Marker" + TestName(marker) + "InARepartoPiece",
                 .source = source(sampleWith([=](std::vector<std::string>& lines, const Material& m) {
                     lines[index] = m.fullReparto;
                     lines[index].replace(at, marker.size(), marker);
                 })),
                 .sourceAfter = SourceAfter::Unchanged});
        }
        // A short record of each type whose text ends in the REPARTO marker: the extraction cuts it as a
        // REPARTO line whose key and pieces lie past its end.
        const std::string_view repartoType = format.repartoType;
        for (std::string_view type : format.types) {
            cases.push_back(
                {.name = "RepartoMarkerEndsAShortRecord" + std::string(type),
                 .source = source(sampleWith([=](std::vector<std::string>& lines, const Material&) {
                     const auto line = std::ranges::find_if(
                         lines, [&](const std::string& l) { return l.starts_with(type); });
                     *line = line->substr(0, 20) + "@" + std::string(repartoType) + "#";
                 })),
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
            cases.push_back(
                {.name = "Marker" + TestName(marker) + (line == 0 ? "InTheHeader" : "InTheTrailer"),
                 .source = source(sampleWith([=](std::vector<std::string>& lines, const Material&) {
                     lines[line].replace(60, marker.size(), marker);
                 })),
                 .sourceAfter = SourceAfter::Unchanged});
        }
        for (std::string_view type : format.types) {
            const auto hasTail = [=](const std::string& l) {
                return l.starts_with(type) && textTail(l) != std::string::npos;
            };
            if (std::ranges::none_of(good, hasTail)) continue;
            cases.push_back(
                {.name = "Marker" + TestName(marker) + "InARecord" + std::string(type),
                 .source = source(sampleWith([=](std::vector<std::string>& lines, const Material&) {
                     const auto line = std::ranges::find_if(lines, hasTail);
                     line->replace(textTail(*line), marker.size(), marker);
                 })),
                 .sourceAfter = SourceAfter::Unchanged});
        }
    }

    // A unit that the mapping refuses, after as many units as put it at each group edge: the report
    // counts every unit from the start of the source and names the failing unit, not one of the units
    // before it, each of which has an identifier of its own. The units before it are unit lines alone
    // (with or without empty lines between them), or whole units ending in a record whose sections the
    // failing unit's line closes.
    if (!format.failingType.empty()) {
        std::vector<std::string> failingBody(good.begin() + 1, good.begin() + static_cast<long>(trailer));
        const auto failing = std::ranges::find_if(
            failingBody, [&](const std::string& line) { return line.starts_with(format.failingType); });
        failing->replace(format.failingColumn, 10, "ZZZZZZZZZZ");
        const auto unitLine =
            std::find_if(std::make_reverse_iterator(failing + 1), failingBody.rend(),
                         [&](const std::string& line) { return line.starts_with(format.unitType); });
        const std::string id = unitLine->substr(format.idColumn, format.idWidth);
        // The failing unit's position in the sample.
        const int64_t inSample = m.Units({failingBody.begin(), failing + 1});
        // The sample's body with the failing record: small, shared by these rows.
        const auto body = std::make_shared<const std::vector<std::string>>(std::move(failingBody));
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
                const size_t idEnd = format.idColumn + format.idWidth;
                const bool emptyLines = before.emptyLines;
                const std::vector<std::string_view> unit = before.unit;
                const Recipe failingAt = [=](const Material& m) {
                    std::vector<std::string> lines{m.good[0]};
                    for (int64_t i = 0; i < position - inSample; ++i) {
                        std::vector<std::string> other = m.Records(unit);
                        const std::string number = std::to_string(1000 + i);
                        other[0].replace(idEnd - number.size(), number.size(), number);
                        if (emptyLines) lines.emplace_back();
                        lines.insert(lines.end(), other.begin(), other.end());
                    }
                    if (emptyLines) lines.emplace_back();
                    lines.insert(lines.end(), body->begin(), body->end());
                    lines.push_back(m.good[m.trailer]);
                    return lines;
                };
                cases.push_back(
                    {.name = "FailingUnitAt" + std::to_string(position) + before.name,
                     .source = source(failingAt),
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
