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
        const quorix::mapping::Element& element;
        const quorix::XmlFormatter& formatter;
    };
    const Row rows[] = {
        {"ffi date", out::ffi, quorix::kXmlDateFormatter},
        {"fac date", out::fac, quorix::kXmlDateFormatter},
        {"hfi time", out::hfi, quorix::kXmlTimeFormatter},
        {"epad gYear", out::epad, quorix::kXmlGYearFormatter},
        {"avc gYear", out::avc, quorix::kXmlGYearFormatter},
        {"cubi integer", out::cubi, quorix::kXmlIntegerFormatter},
        {"cutit integer", out::cutit, quorix::kXmlIntegerFormatter},
        {"ero int", out::ero, quorix::kXmlIntegerFormatter},
        {"teg string", out::teg, quorix::kXmlFormatter},
        {"vcat string", out::vcat, quorix::kXmlFormatter},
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
    for (const quorix::mapping::Element* element :
         {&out::cabecera, &out::teg, &out::cubi, &out::ludsa, &out::lors, &out::cpt, &out::ffi}) {
        EXPECT_EQ(element->member->uri, padron_settings::kNamespaceUri);
    }
    EXPECT_EQ(out::kBinder.namespaces[0].uri, padron_settings::kNamespaceUri);
    EXPECT_TRUE(out::kBinder.namespaces[0].prefix.empty());
}

}  // namespace
}  // namespace padron
