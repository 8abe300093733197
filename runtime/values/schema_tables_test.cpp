#include "runtime/values/schema_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/values/date_time.h"
#include "runtime/values/facets.h"

namespace quorix {
namespace {

// A small output schema in the shape of the converters' tables: a movement type `mov` with an element
// `fac` written as a date (through an anonymous wrapper of `fecha`), an element `ero` written as an
// integer, and an element `det` of a complex type that again holds a `fac`.
extern const SchemaBinder kOut;
extern const NamespaceInfo kOutNamespaces[];
extern const TypeInfo kOutTypes[];
extern const MemberInfo kOutMembers[];
extern const FacetInfo kOutFacets[];

constexpr std::u16string_view kTarget = u"http://registro.example/padron";

constexpr SchemaBinder kOut{kOutNamespaces, kOutTypes, kOutMembers, kOutFacets};

constexpr NamespaceInfo kOutNamespaces[] = {
    {&kOut, kTarget, u"", 0, 5},
    {&kOut, u"http://www.w3.org/2001/XMLSchema", u"xsd", 5, 9},
    {&kOut, u"http://www.w3.org/XML/1998/namespace", u"xml", 9, 9},
    {},
};

// Type indexes.
constexpr int32_t kMov = 0, kFacWrapper = 1, kFecha = 2, kEroWrapper = 3, kDet = 4, kAnyType = 5, kDate = 6,
                  kInt = 7, kNmtokens = 8;

constexpr TypeInfo kOutTypes[] = {
    {&kOut, 0, u"mov", kAnyType, 0, 3, kNoIndex, kWhitespaceNotGiven, nullptr},
    {&kOut, 0, u"", kFecha, 3, 4, kNoIndex, kWhitespaceNotGiven, &kXmlDateFormatterCell},
    {&kOut, 0, u"fecha", kDate, 4, 4, 0, kWhitespaceNotGiven, &kXmlDateFormatterCell},
    {&kOut, 0, u"", kInt, 4, 5, kNoIndex, kWhitespaceNotGiven, &kXmlIntegerFormatterCell},
    {&kOut, 0, u"det", kAnyType, 5, 7, kNoIndex, kWhitespaceNotGiven, nullptr},
    {&kOut, 1, u"anyType", kNoIndex, 7, 7, kNoIndex, kWhitespaceNotGiven, &kXmlFormatterCell},
    {&kOut, 1, u"date", kAnyType, 7, 7, 2, kWhitespaceCollapse, &kXmlDateFormatterCell},
    {&kOut, 1, u"int", kAnyType, 7, 7, kNoIndex, kWhitespaceCollapse, &kXmlIntegerFormatterCell},
    {&kOut, 1, u"NMTOKENS", kAnyType, 7, 7, kNoIndex, kWhitespaceNotGiven, nullptr},
    {},
};

constexpr MemberInfo kOutMembers[] = {
    {&kOut, kTarget, u"fac", kMov, kFacWrapper},   // 0
    {&kOut, kTarget, u"ero", kMov, kEroWrapper},   // 1
    {&kOut, kTarget, u"det", kMov, kDet},          // 2
    {&kOut, u"", u"", kFacWrapper, kFecha},        // 3: the text of `fac`
    {&kOut, u"", u"", kEroWrapper, kInt},          // 4: the text of `ero`
    {&kOut, kTarget, u"fac", kDet, kFacWrapper},   // 5: same name, other containing type
    {&kOut, kTarget, u"tokens", kDet, kNmtokens},  // 6
    {},
};

constexpr FacetInfo kOutFacets[] = {
    {nullptr, u"minInclusive", u"1900-01-01", 0},
    {},
    {nullptr, u"whitespace", u"collapse", 0},
    {},
};

constexpr const MemberInfo& kFacElement = kOutMembers[0];
constexpr const MemberInfo& kFacContent = kOutMembers[3];
constexpr const MemberInfo& kEroContent = kOutMembers[4];

// The tables are resolved at compile time: constant data, nothing built at start-up.
static_assert(IsContentMember(kFacContent) && !IsContentMember(kFacElement));
static_assert(DataTypeOf(kFacElement).firstMember == 3);
static_assert(DataTypeOf(kFacContent).localName == u"fecha");
static_assert(IsFacetEnd(kOutFacets[1]) && !IsFacetEnd(kOutFacets[0]));

DateTimeValue Day(std::u16string_view text) {
    return ParseDateTime(text);
}

TEST(SchemaTablesTest, ElementTextIsWrittenByTheFormatterOfItsContentType) {
    // What the XML layer does for `fac`: create the element from the element member, then write the
    // date through the content member of the element's type.
    EXPECT_EQ(kFacElement.uri, kTarget);
    EXPECT_EQ(kFacElement.localName, u"fac");
    const TypeInfo& wrapper = DataTypeOf(kFacElement);
    const MemberInfo& content = wrapper.binder->members[wrapper.firstMember];
    EXPECT_EQ(&content, &kFacContent);
    EXPECT_TRUE(IsContentMember(content));
    EXPECT_EQ(&FormatterOf(content), &kXmlDateFormatter);
    EXPECT_EQ(FormatterOf(content).FormatDateTime(Day(u"2009-03-18")).value, u"2009-03-18");

    EXPECT_EQ(&FormatterOf(kEroContent), &kXmlIntegerFormatter);
    EXPECT_EQ(FormatterOf(kEroContent).FormatLong(-7).value, u"-7");
    EXPECT_EQ(FormatterOf(kEroContent).FormatDouble(2.9).value, u"2");
}

TEST(SchemaTablesTest, TypesWithoutAFormatterUseTheDefaultOne) {
    const MemberInfo& det = kOutMembers[2];     // a complex type
    const MemberInfo& tokens = kOutMembers[6];  // a list type
    for (const MemberInfo* member : {&det, &tokens}) {
        EXPECT_EQ(DataTypeOf(*member).formatterCell, nullptr);
        const XmlFormatter& formatter = FormatterOf(*member);
        EXPECT_EQ(&formatter, &kXmlFormatter);
        EXPECT_EQ(formatter.FormatLong(42).value, u"42");
        EXPECT_EQ(formatter.FormatDateTime(Day(u"2009-03-18")).value, u"2009-03-18T00:00:00");
    }

    // A cell that holds no formatter counts as none.
    static constexpr const ValueFormatter* kEmptyCell = nullptr;
    constexpr TypeInfo kTypeWithEmptyCell{&kOut, 0, u"x", kNoIndex, 0, 0, kNoIndex, 0, &kEmptyCell};
    EXPECT_EQ(&FormatterOf(kTypeWithEmptyCell), &kXmlFormatter);
}

TEST(SchemaTablesTest, MembersWithOneNameAreDistinctRows) {
    const MemberInfo& facOfMov = kOutMembers[0];
    const MemberInfo& facOfDet = kOutMembers[5];
    EXPECT_NE(&facOfMov, &facOfDet);
    EXPECT_EQ(facOfMov.localName, facOfDet.localName);
    EXPECT_EQ(kOutTypes[facOfMov.containingType].localName, u"mov");
    EXPECT_EQ(kOutTypes[facOfDet.containingType].localName, u"det");
    EXPECT_EQ(&FormatterOf(DataTypeOf(facOfDet).binder->members[DataTypeOf(facOfDet).firstMember]),
              &kXmlDateFormatter);
}

TEST(SchemaTablesTest, FacetsOfATypeRunToTheNextEmptyRow) {
    auto facetNames = [](const TypeInfo& type) {
        std::u16string names;
        if (type.firstFacet == kNoIndex) return names;
        for (const FacetInfo* f = &type.binder->facets[type.firstFacet]; !IsFacetEnd(*f); ++f) {
            names += f->name;
            names += u';';
        }
        return names;
    };
    EXPECT_EQ(facetNames(kOutTypes[kFecha]), u"minInclusive;");
    EXPECT_EQ(facetNames(kOutTypes[kDate]), u"whitespace;");
    EXPECT_EQ(facetNames(kOutTypes[kMov]), u"");
    // The converters leave the check empty; a row may also carry one.
    constexpr FacetInfo kChecked{&kFacetCheckStringMaxLength, u"maxLength", u"3", 3};
    EXPECT_FALSE(IsFacetEnd(kChecked));
    EXPECT_EQ(kChecked.check->Check(u"abcd", kChecked, kWhitespacePreserve), 0);
}

// An input structure: one namespace with an empty URI, members that name text nodes.
extern const SchemaBinder kIn;
extern const NamespaceInfo kInNamespaces[];
extern const TypeInfo kInTypes[];
extern const MemberInfo kInMembers[];
extern const FacetInfo kInFacets[];

constexpr SchemaBinder kIn{kInNamespaces, kInTypes, kInMembers, kInFacets};
constexpr NamespaceInfo kInNamespaces[] = {{&kIn, u"", u"", 0, 3}, {}};
constexpr TypeInfo kInTypes[] = {
    {&kIn, 0, u"string", kNoIndex, 0, 0, kNoIndex, 0, nullptr},
    {&kIn, 0, u"PADRON4", kNoIndex, 0, 1, kNoIndex, 0, nullptr},
    {&kIn, 0, u"", kNoIndex, 1, 3, kNoIndex, 0, nullptr},
    {},
};
constexpr MemberInfo kInMembers[] = {
    {&kIn, u"", u"Root", 1, 2},
    {&kIn, u"", u"dc 2", 2, 0},
    {&kIn, u"", u"cp (1)", 2, 0},
    {},
};
constexpr FacetInfo kInFacets[] = {{}};

TEST(SchemaTablesTest, InputMembersCarryNodeNamesAndNoNamespace) {
    // Field names may contain blanks; the name is the whole text, and a typed read of a field falls
    // back on the default formatter.
    EXPECT_EQ(kInMembers[1].localName, u"dc 2");
    EXPECT_EQ(kInMembers[2].localName, u"cp (1)");
    EXPECT_FALSE(IsContentMember(kInMembers[0]));
    EXPECT_EQ(&FormatterOf(kInMembers[1]), &kXmlFormatter);
    EXPECT_TRUE(IsFacetEnd(kInFacets[0]));
}

}  // namespace
}  // namespace quorix
