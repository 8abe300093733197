#include "converters/finsalida/mapping/finsalida_input_schema.h"

namespace finsalida::in {

namespace {
extern const quorix::NamespaceInfo kNamespaces[];
extern const quorix::TypeInfo kTypes[];
extern const quorix::FacetInfo kFacets[];
}  // namespace

constinit const quorix::SchemaBinder kBinder{kNamespaces, kTypes, kMembers.data(), kFacets};

constinit const std::array<quorix::MemberInfo, kMemberCount> kMembers =
    quorix::layout::InputMembers<kGroups.size(), kRecords.size(), kFieldCount>(&kBinder, kGroups, kRecords);

namespace {
// Types by index: the document, a group or record node, the text of a field (every field is text), and
// the integer type the member rows can name.
constinit const quorix::NamespaceInfo kNamespaces[] = {{&kBinder, u"", u"", 0, 4}, {}};
constinit const quorix::TypeInfo kTypes[] = {
    {&kBinder, 0, u"FINSALIDA4", quorix::kNoIndex, 0, 1},
    {&kBinder, 0, u"", quorix::kNoIndex, 0, 0},
    {&kBinder, 0, u"string", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespacePreserve},
    {&kBinder, 0, u"integer", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceCollapse},
    {},
};
constinit const quorix::FacetInfo kFacets[] = {{}};
}  // namespace

}  // namespace finsalida::in
