#include "converters/padron/mapping/padron_output_schema.h"

#include <gtest/gtest.h>

#include <string>

#include "converters/padron/settings.h"
#include "runtime/values/formatters.h"

namespace padron {
namespace {

// The formatter that a typed element's text goes through is the one of the XSD type it restricts:
// date and time by their own, gYear by the year formatter, int and integer by the integer formatter,
// and every string type by the default one.
TEST(PadronOutputSchema, TypedElementsReachTheFormatterOfTheirType) {
    struct Row {
        const char* what;
        const quorix::mapping::Element element;
        const quorix::XmlFormatter& formatter;
    };
    const Row rows[] = {
        {"ffi date", out(u"ffi"), quorix::kXmlDateFormatter},
        {"fac date", out(u"fac"), quorix::kXmlDateFormatter},
        {"hfi time", out(u"hfi"), quorix::kXmlTimeFormatter},
        {"epad gYear", out(u"epad"), quorix::kXmlGYearFormatter},
        {"avc gYear", out(u"avc"), quorix::kXmlGYearFormatter},
        {"cubi integer", out(u"cubi"), quorix::kXmlIntegerFormatter},
        {"cutit integer", out(u"cutit"), quorix::kXmlIntegerFormatter},
        {"ero int", out(u"ero"), quorix::kXmlIntegerFormatter},
        {"teg string", out(u"teg"), quorix::kXmlFormatter},
        {"vcat string", out(u"vcat"), quorix::kXmlFormatter},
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
TEST(PadronOutputSchema, ElementsAreInTheRootNamespace) {
    for (const quorix::mapping::Element& element : {out(u"cabecera"), out(u"teg"), out(u"cubi"),
                                                    out(u"ludsa"), out(u"lors"), out(u"cpt"), out(u"ffi")}) {
        EXPECT_EQ(element.member->uri, padron_settings::kNamespaceUri);
    }
    EXPECT_EQ(out_schema::kBinder.namespaces[0].uri, padron_settings::kNamespaceUri);
    EXPECT_TRUE(out_schema::kBinder.namespaces[0].prefix.empty());
}

}  // namespace
}  // namespace padron
