#include "runtime/values/optional_value.h"

#include <gtest/gtest.h>

#include "runtime/values/exception.h"

namespace quorix {
namespace {

TEST(OptionalValueTest, CloneKeepsTextAndNullFlag) {
    const NullableString cases[] = {NullableString::Null(), NullableString(u""), NullableString(u"0012")};
    for (const NullableString& value : cases) {
        const std::unique_ptr<NullableString> clone = CloneNullableString(value);
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone.get(), &value);
        EXPECT_EQ(*clone, value);
        // What the step reads back is the clone's value, null flag included.
        EXPECT_EQ(ReadNonNull(clone.get()), value);
    }
}

TEST(OptionalValueTest, NoValueIsAnErrorOutsideTheExceptionFamily) {
    try {
        ReadNonNull(nullptr);
        FAIL() << "no exception";
    } catch (const Exception&) {
        FAIL() << "caught as quorix::Exception";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "quorix::Error");
        EXPECT_EQ(Exception::GetMessage(e), NullableString(u"Trying to read NULL value."));
        // Thrown and caught by value: a copy carries the same message.
        const Error copy(e);
        EXPECT_EQ(Error::GetMessage(copy), Error::GetMessage(e));
        EXPECT_STREQ(copy.what(), "quorix::Error");
    }
}

}  // namespace
}  // namespace quorix
