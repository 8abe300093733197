#include "converters/finsalida/mapping/finsalida_output_schema.h"

#include "converters/finsalida/settings.h"
#include "runtime/values/formatters.h"

namespace finsalida::out_schema {

namespace {
constexpr std::u16string_view kUri = finsalida_settings::kNamespaceUri;

// Types by content kind (element_set.h): the complex type of the group elements (one row stands for
// all: nothing reads them), the string text type, and the typed texts with the formatter of the XSD
// type they restrict (fecha is a date; the counts and codes derive from integer or int).

extern const quorix::NamespaceInfo kNamespaces[];
extern const quorix::TypeInfo kTypes[];
extern const quorix::FacetInfo kFacets[];
}  // namespace

constinit const quorix::SchemaBinder kBinder{kNamespaces, kTypes, kMembers.data(), kFacets};

constinit const std::array<quorix::MemberInfo, quorix::mapping::kContentRows + kElements.size()> kMembers =
    quorix::mapping::OutputMembers(&kBinder, kUri, kElements);

namespace {
constinit const quorix::NamespaceInfo kNamespaces[] = {
    {&kBinder, kUri, u"", 0, 7},
    {&kBinder, u"http://www.w3.org/2001/XMLSchema", u"xsd", 7, 7},
    {&kBinder, u"http://www.w3.org/XML/1998/namespace", u"xml", 7, 7},
    {},
};

constinit const quorix::TypeInfo kTypes[] = {
    {&kBinder, 0, u"", quorix::kNoIndex, 0, 0},
    {&kBinder, 0, u"", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kDefaultFormatterCell},
    {&kBinder, 0, u"fecha", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlDateFormatterCell},
    {&kBinder, 0, u"time", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlTimeFormatterCell},
    {&kBinder, 0, u"gYear", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlGYearFormatterCell},
    {&kBinder, 0, u"integer", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlIntegerFormatterCell},
    {&kBinder, 0, u"int", quorix::kNoIndex, 0, 0, quorix::kNoIndex, quorix::kWhitespaceNotGiven,
     &quorix::kXmlIntegerFormatterCell},
    {},
};

constinit const quorix::FacetInfo kFacets[] = {{}};
}  // namespace

}  // namespace finsalida::out_schema
