#pragma once
// What the random sources of the road's agreement tests share, each format writing its own units: the
// plan of a source drawn from its seed (how many units, how large each is, which one holds a record the
// mapping refuses, where empty lines go, how the lines end), the source put together from its units
// along that plan, the FINCA groups of the three FIN formats in the format's order, and REPARTO lines
// of 0 to 8 share pieces, some continuing the one before them. Some sources hold the text of the
// formats' markers inside their records' text, which the road must read as text.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/gen_fin.h"
#include "bench/gen_records.h"

namespace bench::random_sources {

// How large a unit is: its unit line alone, a few records of each list, or many (more bytes than a
// small chunk holds).
enum class Size { Lone, Small, Large };

struct Plan {
    uint32_t units = 0;
    int64_t failingUnit = -1;           // the unit with a record the mapping refuses; -1: none
    uint32_t largeOneIn = 0;            // one unit in this many is large; 0: none
    uint32_t emptyAfterHeader = 0;      // empty lines before the first unit
    uint32_t emptyBeforeUnitOneIn = 0;  // an empty line before one unit in this many; 0: never
    uint32_t emptyInsideUnitOneIn = 0;  // an empty line before one record in this many of a unit
    uint32_t emptyAfterTrailer = 0;     // empty lines at the end
    bool trailer = true;
    bool finalBreak = true;
    bool lfLineEnds = false;
    uint32_t markerTextOneIn = 0;  // a marker's text over the words of one line in this many; 0: never

    // The reference's exit status that the plan means: 0 for a source that converts, 1 for one with a
    // refused record; -1 where an empty line stands inside a unit, which the syntax reads as a record
    // of blank fields of the section it falls in.
    int ExpectedStatus() const {
        if (emptyInsideUnitOneIn != 0) return -1;
        return failingUnit >= 0 ? 1 : 0;
    }
};

// Units around the group size (100) and its double are drawn often, so that groups end at every place.
inline Plan DrawPlan(Random& rng) {
    Plan p;
    switch (rng.Below(10)) {
        case 0:
        case 1:
            p.units = rng.Below(5);
            break;
        case 2:
        case 3:
            p.units = 96 + rng.Below(9);
            break;
        case 4:
            p.units = 196 + rng.Below(9);
            break;
        default:
            p.units = 1 + rng.Below(150);
    }
    if (p.units > 0 && rng.Below(4) == 0) p.failingUnit = rng.Below(p.units);
    if (rng.Below(10) >= 3) p.largeOneIn = 2 + rng.Below(19);
    if (rng.Below(4) == 0) p.emptyAfterHeader = 1 + rng.Below(3);
    if (rng.Below(6) == 0) p.emptyBeforeUnitOneIn = 2 + rng.Below(9);
    if (rng.Below(10) == 0) p.emptyInsideUnitOneIn = 5 + rng.Below(26);
    if (rng.Below(4) == 0) p.emptyAfterTrailer = 1 + rng.Below(3);
    p.trailer = rng.Below(20) != 0;
    p.finalBreak = p.emptyAfterTrailer > 0 || rng.Below(10) != 0;
    p.lfLineEnds = rng.Below(20) == 0;
    if (rng.Below(3) == 0) p.markerTextOneIn = 1 + rng.Below(8);
    return p;
}

inline Size DrawSize(Random& rng, const Plan& plan) {
    if (rng.Below(6) == 0) return Size::Lone;
    if (plan.largeOneIn != 0 && rng.Below(plan.largeOneIn) == 0) return Size::Large;
    return Size::Small;
}

// How many records of one list a unit of `size` holds: 0 to `small`, or to `large`.
inline uint32_t Count(Random& rng, Size size, uint32_t small = 2, uint32_t large = 8) {
    switch (size) {
        case Size::Lone:
            return 0;
        case Size::Small:
            return rng.Below(small + 1);
        case Size::Large:
            return rng.Below(large + 1);
    }
    return 0;
}

// The record the mapping refuses: letters over ten columns from `column` (counted from 0).
inline void Refuse(std::string& line, size_t column) {
    line.replace(column, 10, "ZZZZZZZZZZ");
}

// The markers of every format's tagging.
inline constexpr std::string_view kMarkerTexts[] = {"@53#", "@41#", "@11#", "@13#", "@14#", "@15#", "@1515#",
                                                    "@16#", "@17#", "@46#", "@47#", "@48#", "@49#"};

// Writes a marker's text over the words of one of the line's text fields: from a word's second letter
// on, or over a word that follows another, and never to the field's end (a letter follows it), so that
// it stays inside the field and the field stays text. A REPARTO line is left alone: a share cut from it
// that began with the text would be refused.
inline void WriteMarkerText(Random& rng, std::string& line) {
    if (line.starts_with("16")) return;
    const std::string_view marker = kMarkerTexts[rng.Below(std::size(kMarkerTexts))];
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::vector<size_t> places;
    for (size_t at = 3; at + marker.size() < line.size(); ++at) {
        if (!letter(line[at]) || !letter(line[at + marker.size()])) continue;
        if (!letter(line[at - 1]) && !(line[at - 1] == ' ' && letter(line[at - 2]))) continue;
        bool words = true;
        for (size_t i = 0; i < marker.size() && words; ++i)
            words = letter(line[at + i]) || line[at + i] == ' ';
        if (words) places.push_back(at);
    }
    if (!places.empty())
        line.replace(places[rng.Below(static_cast<uint32_t>(places.size()))], marker.size(), marker);
}

// What a source's units came to.
struct Units {
    uint32_t count = 0;
    int64_t largestBytes = 0;  // line breaks counted
    int64_t bytes = 0;
};

// Emits the header, the units (`unit(i, size, failing)` gives unit i's lines, its unit line first) with
// the plan's empty lines, then the trailer that `trailer()` gives once the units are emitted (so that it
// may count them). `Emit` takes one line without its break; the caller ends the lines as the plan says
// (EndLines) once the source is whole.
inline Units EmitSource(Random& rng, const Plan& plan, const std::function<void(const std::string&)>& emit,
                        const std::string& header,
                        const std::function<std::vector<std::string>(uint32_t, Size, bool)>& unit,
                        const std::function<std::string()>& trailer) {
    Units units;
    const auto marked = [&](std::string line) {
        if (plan.markerTextOneIn != 0 && rng.Below(plan.markerTextOneIn) == 0) WriteMarkerText(rng, line);
        return line;
    };
    emit(marked(header));
    for (uint32_t e = 0; e < plan.emptyAfterHeader; ++e) emit("");
    for (uint32_t i = 0; i < plan.units; ++i) {
        if (i > 0 && plan.emptyBeforeUnitOneIn != 0 && rng.Below(plan.emptyBeforeUnitOneIn) == 0) emit("");
        std::vector<std::string> lines = unit(i, DrawSize(rng, plan), plan.failingUnit == i);
        for (std::string& line : lines) line = marked(std::move(line));
        int64_t bytes = 0;
        for (size_t l = 0; l < lines.size(); ++l) {
            if (l > 0 && plan.emptyInsideUnitOneIn != 0 && rng.Below(plan.emptyInsideUnitOneIn) == 0) {
                emit("");
                bytes += 2;
            }
            emit(lines[l]);
            bytes += static_cast<int64_t>(lines[l].size()) + 2;
        }
        ++units.count;
        units.bytes += bytes;
        units.largestBytes = std::max(units.largestBytes, bytes);
    }
    if (plan.trailer) emit(trailer());
    for (uint32_t e = 0; e < plan.emptyAfterTrailer; ++e) emit("");
    return units;
}

// What was drawn, for a failure's message.
inline std::string Summary(const Plan& plan, const Units& units) {
    std::string s = std::to_string(units.count) + " units, the largest of " +
                    std::to_string(units.largestBytes) + " bytes";
    if (plan.failingUnit >= 0) s += ", unit " + std::to_string(plan.failingUnit + 1) + " refused";
    if (plan.emptyAfterHeader > 0) s += ", empty lines after the header";
    if (plan.emptyBeforeUnitOneIn > 0) s += ", empty lines before units";
    if (plan.emptyInsideUnitOneIn > 0) s += ", empty lines inside units";
    if (plan.emptyAfterTrailer > 0) s += ", empty lines after the trailer";
    if (!plan.trailer) s += ", no trailer";
    if (!plan.finalBreak) s += ", no final line break";
    if (plan.lfLineEnds) s += ", LF line ends";
    if (plan.markerTextOneIn > 0) s += ", markers' text in records";
    return s;
}

// The CR LF ends of a whole source as the plan has them: LF alone, and the last one dropped.
inline void EndLines(std::string& text, const Plan& plan) {
    if (plan.lfLineEnds) {
        std::string lf;
        lf.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
        text = std::move(lf);
    }
    if (!plan.finalBreak) {
        if (text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        else if (text.ends_with("\n"))
            text.resize(text.size() - 1);
    }
}

// The keys of REPARTO lines and constructions come from few values, so that a REPARTO line often has
// the key of the one before it and continues its record.
inline std::string Noec(Random& rng) {
    return Number(1 + rng.Below(2), 4);
}

// A REPARTO line of type "16" over `reparto` with 0 to 8 share pieces over `piece`; with `before`, one
// time in three it takes the key (`noec`, and `tmov` where `tmovKeys`) of that line, which it continues.
inline std::string Reparto(Writer& w, const quorix::layout::RecordLayout& reparto,
                           const quorix::layout::RecordLayout& piece, std::span<const FieldKind> kinds,
                           const std::string* before, bool tmovKeys) {
    std::string line = w.Record(reparto, kinds, 1000, "16");
    if (before != nullptr && w.rng().Below(3) == 0) {
        for (std::u16string_view key : {std::u16string_view(u"noec"), std::u16string_view(u"tmov")}) {
            if (key == u"tmov" && !tmovKeys) continue;
            const Columns c = ColumnsOf(reparto.fields, key);
            line.replace(c.at, static_cast<size_t>(c.width), *before, c.at, static_cast<size_t>(c.width));
        }
    } else {
        Set(line, reparto.fields, u"noec", Noec(w.rng()));
    }
    w.Pieces(line, reparto.fields, u"pctsrep", piece, kinds, static_cast<int>(w.rng().Below(9)), 59);
    return line;
}

// One FINCA group in the format's order: the FINCA line, parcels, building units, constructions,
// properties each with their final holders, communities, representatives (and initial holders where the
// format has them), REPARTO lines and crops; each list 0 to a few records long, a large group's longer.
// A group may so end in a REPARTO line, or hold one before its crops. With `refused`, the first record of
// that type is refused at `column` (one is written when the group would have none).
inline void FincaGroup(Writer& w, const FinLayouts& l, std::span<const FieldKind> kinds, Size size,
                       bool tmovKeys, std::vector<std::string>& lines, const PropertyEdit& editProperty = {},
                       std::string_view refused = {}, size_t column = 0) {
    Random& rng = w.rng();
    bool refusedOne = refused.empty();
    const auto add = [&](std::string line) {
        if (!refusedOne && line.starts_with(refused)) {
            Refuse(line, column);
            refusedOne = true;
        }
        lines.push_back(std::move(line));
    };
    const auto list = [&](const quorix::layout::RecordLayout& layout, const char* type, uint32_t count) {
        if (!refusedOne && refused == type && count == 0) count = 1;
        for (; count > 0; --count) add(w.Record(layout, kinds, 1000, type));
    };
    add(w.Record(*l.finca, kinds, 1000, "11"));
    list(*l.suelo, "12", Count(rng, size));
    list(*l.unidad, "13", Count(rng, size));
    for (uint32_t c = Count(rng, size, 2, 5); c > 0; --c) {
        std::string line = w.Record(*l.construccion, kinds, 1000, "14");
        Set(line, l.construccion->fields, u"noec", Noec(rng));
        add(std::move(line));
    }
    for (uint32_t p = Count(rng, size, 2, 4); p > 0; --p) {
        std::string property = w.Record(*l.bien, kinds, 1000, "15");
        if (editProperty) editProperty(w, property);
        add(std::move(property));
        list(*l.situacionFinal, "46", Count(rng, size, 2, 4));
        list(*l.comunidad, "47", Count(rng, size, 1, 3));
        list(*l.representante, "48", Count(rng, size, 1, 2));
        if (l.situacionInicial != nullptr) list(*l.situacionInicial, "49", Count(rng, size, 1, 3));
    }
    std::string before;  // the REPARTO line before, in this group
    for (uint32_t r = Count(rng, size, 3, 6); r > 0; --r) {
        add(Reparto(w, *l.reparto, *l.piece, kinds, before.empty() ? nullptr : &before, tmovKeys));
        before = lines.back();
    }
    list(*l.cultivo, "17", Count(rng, size, 1, 3));
}

}  // namespace bench::random_sources
