#include "converters/duvaru/duvaru_tagging.h"

namespace duvaru {

namespace {

// "46", or a type whose second character is "5" and whose first is not "4" (as "15").
bool EndsAPropertyRecord(std::string_view type) {
    return type == "46" || (type.size() == 2 && type[1] == '5' && type[0] != '4');
}

bool SecondCharacterIs(std::string_view type, char c) {
    return type.size() == 2 && type[1] == c;
}

}  // namespace

std::string_view RecordType(std::string_view line) {
    return line.size() >= 2 ? line.substr(0, 2) : std::string_view();
}

std::string_view MarkersFor(std::string_view current, std::string_view previous) {
    if (current == "15") return "@15#";
    if (current == "41") {
        if (EndsAPropertyRecord(previous)) return "@47#@48#@49#@41#";
        if (previous == "47") return "@48#@49#@41#";
        if (previous == "48") return "@49#@41#";
        return "@41#";
    }
    if (current == "47") {
        if (SecondCharacterIs(previous, '7')) return "";
        if (previous == "41" || previous == "48" || previous == "49") return "@15#@47#";
        return "@47#";
    }
    if (current == "48") {
        if (SecondCharacterIs(previous, '8')) return "";
        if (previous == "41" || previous == "49") return "@15#@47#@48#";
        if (EndsAPropertyRecord(previous)) return "@47#@48#";
        return "@48#";
    }
    if (current == "49") {
        if (SecondCharacterIs(previous, '9')) return "";
        if (previous == "41") return "@15#@47#@48#@49#";
        if (EndsAPropertyRecord(previous)) return "@47#@48#@49#";
        if (previous == "47") return "@48#@49#";
        return "@49#";
    }
    return "";
}

void DuvaruTagging::Tag(std::string_view line, TaggedBody& body) {
    const std::string_view type = RecordType(line);
    body.WriteLine(MarkersFor(type, previous_), line);
    if (type == "41") propertyInExpediente_ = false;
    if (type == "15") propertyInExpediente_ = true;
    // Before the first expediente the road itself refuses every body record.
    const bool ofABlock = type == "46" || type == "47" || type == "48" || type == "49";
    if (ofABlock && body.UnitOpened() && !propertyInExpediente_) body.RefuseRecord("BIEN INMUEBLE");
    previous_ = type;
}

}  // namespace duvaru
