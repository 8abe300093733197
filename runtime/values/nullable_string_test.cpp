/*
 * Checks that NullableString keeps an absent value apart from the empty text, though both hold an
 * empty string, and that construction and copying carry text and flag along.
 */
#include "runtime/values/nullable_string.h"

#include <gtest/gtest.h>

namespace quorix {
namespace {

TEST(NullableStringTest, AbsentAndEmptyAreDifferent) {
    const NullableString fromNull(static_cast<const char16_t*>(nullptr));
    EXPECT_TRUE(fromNull.isNull);
    EXPECT_TRUE(fromNull.value.empty());

    const NullableString fromEmpty(u"");
    EXPECT_FALSE(fromEmpty.isNull);
    EXPECT_TRUE(fromEmpty.value.empty());

    // Default construction gives present, empty text, not the absent value.
    const NullableString byDefault;
    EXPECT_FALSE(byDefault.isNull);
    EXPECT_TRUE(byDefault.value.empty());

    // Both strings are empty, so only the flag can make the two unequal.
    EXPECT_NE(fromNull, fromEmpty);
    EXPECT_EQ(NullableString::Null(), fromNull);
}

TEST(NullableStringTest, CopiesTextAndFlag) {
    const NullableString fromString(std::u16string(u"NC"));
    EXPECT_FALSE(fromString.isNull);
    EXPECT_EQ(fromString.value, u"NC");

    const NullableString null = NullableString::Null();
    const NullableString copy = null;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_TRUE(copy.isNull);

    char16_t buffer[] = u"abc";
    const NullableString fromPointer(buffer);
    buffer[0] = u'x';
    EXPECT_EQ(fromPointer.value, u"abc");  // a copy, not a view
}

}  // namespace
}  // namespace quorix
