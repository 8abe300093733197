#include "converters/duvaru/mapping/duvaru_output_schema.h"

#include <gtest/gtest.h>

#include "converters/duvaru/settings.h"
#include "runtime/values/formatters.h"

namespace duvaru {
namespace {

// The formatter that a typed element's text goes through is the one of the XSD type it restricts:
// dates (`fecha`) and times by their own, the years by the year formatter, the counts and `ero` by the
// integer formatter, and every string type by the default one.
TEST(DuvaruOutputSchema, TypedElementsReachTheFormatterOfTheirType) {
    struct Row {
        const char* what;
        const quorix::mapping::Element element;
        const quorix::XmlFormatter& formatter;
    };
    const Row rows[] = {
        {"ffi date", out(u"ffi"), quorix::kXmlDateFormatter},
        {"faj date", out(u"faj"), quorix::kXmlDateFormatter},
        {"hm time", out(u"hm"), quorix::kXmlTimeFormatter},
        {"aprt gYear", out(u"aprt"), quorix::kXmlGYearFormatter},
        {"cuexp integer", out(u"cuexp"), quorix::kXmlIntegerFormatter},
        {"ord integer", out(u"ord"), quorix::kXmlIntegerFormatter},
        {"ero int", out(u"ero"), quorix::kXmlIntegerFormatter},
        {"km string", out(u"km"), quorix::kXmlFormatter},
        {"tmov string", out(u"tmov"), quorix::kXmlFormatter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.element.content, nullptr);
        EXPECT_TRUE(row.element.content->localName.empty());
        EXPECT_EQ(&quorix::FormatterOf(*row.element.content), &row.formatter);
    }
}

// Every element is created in the authority's namespace, the one the driver gives the root, so that no
// child redeclares it.
TEST(DuvaruOutputSchema, ElementsAreInTheRootNamespace) {
    for (const quorix::mapping::Element& element :
         {out(u"cab"), out(u"luden"), out(u"dfn"), out(u"sfr"), out(u"faj")})
        EXPECT_EQ(element.member->uri, duvaru_settings::kNamespaceUri);
    EXPECT_EQ(out_schema::kBinder.namespaces[0].uri, duvaru_settings::kNamespaceUri);
    EXPECT_TRUE(out_schema::kBinder.namespaces[0].prefix.empty());
}

}  // namespace
}  // namespace duvaru
