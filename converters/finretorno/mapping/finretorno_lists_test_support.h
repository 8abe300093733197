#pragma once
// Test support for the lists of an `elemsf`: the list records by field name, an expediente of the
// "F" branch whose records are tagged by the converter's own tagging table, and one element of the
// mapped document cut out whole.

#include <string>
#include <string_view>
#include <vector>

#include "converters/common/mapping/core/slot_store.h"
#include "converters/common/mapping/records/record_walk.h"
#include "converters/finretorno/finretorno_tagging.h"
#include "converters/finretorno/mapping/finretorno_mapping_test_support.h"
#include "converters/finretorno/mapping/finretorno_tables.h"

namespace finretorno::testing {

// Records without their markers: Tagged puts them in front.
inline std::u16string FincaRecord(Values values = {}) {
    return Rec(FINRETORNO4::kFinca, u"11", values);
}
inline std::u16string Suelo(Values values = {}) {
    return Rec(FINRETORNO4::kSuelo, u"12", values);
}
inline std::u16string UnidadConstructiva(Values values = {}) {
    return Rec(FINRETORNO4::kUnidadConstructiva, u"13", values, 994);
}
inline std::u16string BienInmueble(Values values = {}) {
    return Rec(FINRETORNO4::kBienInmueble, u"15", values);
}
inline std::u16string SituacionFinal(Values values = {}) {
    return Rec(FINRETORNO4::kSituacionFinal, u"46", values);
}
inline std::u16string Representante(Values values = {}) {
    return Rec(FINRETORNO4::kRepresentante, u"48", values);
}

// The lines with the markers that record tagging writes, after a line of type `previous`.
inline std::vector<std::u16string> Tagged(const std::vector<std::u16string>& lines,
                                          std::string previous = "41") {
    std::vector<std::u16string> tagged;
    for (const std::u16string& line : lines) {
        const std::u16string head = line.substr(0, 2);
        const std::string type(head.begin(), head.end());
        const TaggingRow* row = FindTaggingRow(TaggingRows(), type, previous);
        if (row != nullptr && row->extraFinca) tagged.emplace_back(u"@11#");
        const std::string_view markers = row != nullptr ? row->markers : std::string_view();
        tagged.push_back(std::u16string(markers.begin(), markers.end()) + line);
        previous = type;
    }
    return tagged;
}

// A group work file with one expediente of the "F" branch holding `records` (FINCA records first).
inline std::u16string FExpediente(const std::vector<std::u16string>& records) {
    std::vector<std::u16string> body = {Expediente({{u"tinter", u"F"}})};
    for (std::u16string& line : Tagged(records)) body.push_back(std::move(line));
    return GroupFile(body);
}

// The FINCA group nodes below a parsed document's top node, in the order the expediente walks reach
// them.
inline std::vector<quorix::text::CTextNode*> FincaGroups(quorix::text::CTextNode* top) {
    using quorix::mapping::detail::ForEachRecord;
    std::vector<quorix::text::CTextNode*> groups;
    std::string label;
    quorix::mapping::SlotStore state(kSlotCounts, label);
    ForEachRecord(WalkExpediente(), top, state, {}, quorix::mapping::kNoSlot, [&](quorix::text::CTextNode*) {
        ForEachRecord(WalkExpedienteFincas(), state.CurrentRecord(kCurrentExpedienteGroup), state, {},
                      quorix::mapping::kNoSlot, [&](quorix::text::CTextNode*) {
                          groups.push_back(state.CurrentRecord(kCurrentFincaGroup));
                      });
    });
    return groups;
}

// Runs `step` on every record that `walk` reaches from the FINCA groups of `doc`'s expedientes, under
// the root of a new document; the produced elements as compact text.
inline std::u16string RunOnRecords(const quorix::mapping::Step& step, const quorix::mapping::Walk& walk,
                                   const std::u16string& doc, std::string& label) {
    FINRETORNO4::FINRETORNO4Document document;
    document.Parse(doc);
    Frame frame;
    quorix::mapping::SlotStore state(kSlotCounts, label);
    for (quorix::text::CTextNode* group : FincaGroups(&document.generator)) {
        quorix::mapping::detail::ForEachRecord(walk, group, state, {}, quorix::mapping::kNoSlot,
                                               [&](quorix::text::CTextNode* record) {
                                                   quorix::mapping::RunStep(step, record, state, frame.root);
                                               });
    }
    return Render(frame);
}

// The first element named `name` in the compact text, with its content; empty when there is none.
inline std::u16string ElementText(const std::u16string& xml, std::u16string_view name) {
    const std::u16string open = u"<" + std::u16string(name);
    for (size_t at = xml.find(open); at != std::u16string::npos; at = xml.find(open, at + 1)) {
        const size_t after = at + open.size();
        if (after < xml.size() && xml[after] == u'/') return xml.substr(at, open.size() + 2);
        if (after >= xml.size() || xml[after] != u'>') continue;
        const std::u16string close = u"</" + std::u16string(name) + u">";
        const size_t end = xml.find(close, after);
        return end == std::u16string::npos ? std::u16string() : xml.substr(at, end + close.size() - at);
    }
    return {};
}

}  // namespace finretorno::testing
