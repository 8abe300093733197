#include "converters/finsalida/mapping/finsalida_output_schema.h"

#include <gtest/gtest.h>

#include "converters/finsalida/settings.h"
#include "runtime/values/formatters.h"

namespace finsalida {
namespace {

// The formatter that a typed element's text goes through is the one of the XSD type it restricts:
// fecha by the date formatter, time and gYear by their own, the counts and codes by the integer
// formatter, and every string type by the default one.
TEST(FinsalidaOutputSchema, TypedElementsReachTheFormatterOfTheirType) {
    struct Row {
        const char* what;
        const quorix::mapping::Element element;
        const quorix::XmlFormatter& formatter;
    };
    const Row rows[] = {
        {"ffi date", out(u"ffi"), quorix::kXmlDateFormatter},
        {"fip date", out(u"fip"), quorix::kXmlDateFormatter},
        {"hfi time", out(u"hfi"), quorix::kXmlTimeFormatter},
        {"cufin integer", out(u"cufin"), quorix::kXmlIntegerFormatter},
        {"cutit integer", out(u"cutit"), quorix::kXmlIntegerFormatter},
        {"fac date", out(u"fac"), quorix::kXmlDateFormatter},
        {"aexpg gYear", out(u"aexpg"), quorix::kXmlGYearFormatter},
        {"ac of a building unit gYear", out(u"ac", quorix::mapping::Content::kGYear),
         quorix::kXmlGYearFormatter},
        {"ac of a domicile string", out(u"ac", quorix::mapping::Content::kString), quorix::kXmlFormatter},
        {"ero int", out(u"ero"), quorix::kXmlIntegerFormatter},
        {"ord integer", out(u"ord"), quorix::kXmlIntegerFormatter},
        {"per integer", out(u"per"), quorix::kXmlIntegerFormatter},
        {"teg string", out(u"teg"), quorix::kXmlFormatter},
        {"dfi string", out(u"dfi"), quorix::kXmlFormatter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.element.content, nullptr);
        EXPECT_TRUE(row.element.content->localName.empty());
        EXPECT_EQ(&quorix::FormatterOf(*row.element.content), &row.formatter);
    }
}

// Every element is created in the authority's namespace, the one the driver gives the root, so that
// no child redeclares it.
TEST(FinsalidaOutputSchema, ElementsAreInTheRootNamespace) {
    for (const quorix::mapping::Element& element : {out(u"cabecera"), out(u"teg"), out(u"cubi"), out(u"ffi")})
        EXPECT_EQ(element.member->uri, finsalida_settings::kNamespaceUri);
    EXPECT_EQ(out_schema::kBinder.namespaces[0].uri, finsalida_settings::kNamespaceUri);
    EXPECT_TRUE(out_schema::kBinder.namespaces[0].prefix.empty());
}

}  // namespace
}  // namespace finsalida
