#pragma once
// Test support for the lists of an `elemsr`: the list records by field name, properties with and
// without expediente data, and a group file of one expediente whose REPARTO lines are followed by
// their percentage records, as the driver cuts them.

#include <string>
#include <string_view>
#include <vector>

#include "converters/finretorno/mapping/finretorno_lists_test_support.h"

namespace finretorno::testing {

inline std::u16string Construccion(Values values = {}) {
    return Rec(FINRETORNO4::kConstruccion, u"14", values);
}
inline std::u16string Cultivo(Values values = {}) {
    return Rec(FINRETORNO4::kCultivo, u"17", values);
}
// A REPARTO record as the group file holds it: its first 54 columns.
inline std::u16string Reparto(Values values = {}) {
    return Rec(FINRETORNO4::kReparto, u"16", values, 54);
}
// A percentage record of the REPARTO line before it; the leading '%' keeps it out of the tagging.
inline std::u16string Share(Values values = {}) {
    return u"%" + quorix::layout::RecordText(FINRETORNO4::kPorcentajesReparto, values, 59);
}
inline std::u16string Comunidad(Values values = {}) {
    return Rec(FINRETORNO4::kComunidadesDeBienes, u"47", values);
}

// A property without expediente data: blank `tegc` and `reoa`, `aeoa` zero or blank, and the date
// fields "0001", "01", "01" unless `values` gives them.
inline std::u16string NoData(Values values = {}) {
    std::u16string record = BienInmueble(values);
    const std::u16string date = BienInmueble({{u"facaa", u"0001"}, {u"facmm", u"01"}, {u"facdd", u"01"}});
    constexpr size_t kDateAt = 513;  // `facaa`, `facmm`, `facdd`: columns 514 to 521
    if (record.substr(kDateAt, 8) == u"        ") record.replace(kDateAt, 8, date.substr(kDateAt, 8));
    return record;
}
inline std::u16string WithData(Values values = {{u"aeoa", u"2007"}}) {
    return BienInmueble(values);
}

// A group file of one expediente with `tinter`, its records tagged in order, the shares untagged after
// the line they follow.
inline std::u16string ListsGroup(std::u16string_view tinter, const std::vector<std::u16string>& lines) {
    std::vector<std::u16string> records;
    for (const std::u16string& line : lines) {
        if (!line.starts_with(u'%')) records.push_back(line);
    }
    std::vector<std::u16string> body = {Expediente({{u"tinter", tinter}})};
    size_t next = 0;
    for (std::u16string& tagged : Tagged(records)) {
        const bool record = next < lines.size() && tagged.ends_with(lines[next]);
        body.push_back(std::move(tagged));
        if (!record) continue;
        for (++next; next < lines.size() && lines[next].starts_with(u'%'); ++next) {
            body.push_back(lines[next].substr(1));
        }
    }
    return GroupFile(body);
}
inline std::u16string MapLists(std::u16string_view tinter, const std::vector<std::u16string>& lines,
                               MappingObject& mo) {
    return MapGroupText(ListsGroup(tinter, lines), mo);
}
// The first element `name` of an "R" expediente's mapped group.
inline std::u16string RElement(const std::vector<std::u16string>& lines, std::u16string_view name) {
    MappingObject mo;
    return ElementText(MapLists(u"R", lines, mo), name);
}

}  // namespace finretorno::testing
