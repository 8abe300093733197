/*
 * Pins down how the exception classes are caught and how their messages are read. A shared list of
 * throwers drives the tests of what() and of handler matching, so a class added to that list is
 * covered by both. The remaining tests look at the composed sentences, the null flag, and the
 * types that stand outside the Exception family.
 */
#include "runtime/values/exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorix {
namespace {

// Each call of raise throws a fresh object of the concrete type, which lets one row be thrown
// repeatedly against different handlers.
struct Thrower {
    std::string name;
    std::function<void()> raise;
    // True for the classes that derive from ConversionException, which the inner handler in
    // HandlersCatchTheirOwnMembers must catch.
    bool isConversion;
};

// Built once, on the first call, and shared by the tests. Error, UserException and
// CQuorixException are left out because they do not derive from Exception.
const std::vector<Thrower>& FamilyMembers() {
    static const std::vector<Thrower> members = {
        {"Exception", [] { throw Exception(NullableString(u"m")); }, false},
        {"ConversionException", [] { throw ConversionException(NullableString(u"m")); }, true},
        {"StringParseException", [] { throw StringParseException(u"int", u"x"); }, true},
        {"OutOfRangeException", [] { throw OutOfRangeException(u"string", u"int", u"9"); }, true},
        {"ValueNotRepresentableException", [] { throw ValueNotRepresentableException(u"duration"); }, true},
        {"InvalidArgumentException", [] { throw InvalidArgumentException(u"day out of range"); }, false},
        {"DataTargetUnavailableException", [] { throw DataTargetUnavailableException(u"f: e"); }, false},
    };
    return members;
}

TEST(ExceptionTest, WhatIsTheFixedTextNeverTheMessage) {
    for (const Thrower& t : FamilyMembers()) {
        try {
            t.raise();
            // Reached only if raise returns. FAIL also leaves the test, so later members are then
            // not tried.
            FAIL() << t.name;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "quorix::Exception") << t.name;
        }
    }
    try {
        throw Error(NullableString(u"m"));
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "quorix::Error");
    }
}

TEST(ExceptionTest, HandlersCatchTheirOwnMembers) {
    for (const Thrower& t : FamilyMembers()) {
        bool byConversion = false;
        try {
            // The inner handler takes the conversion classes. Others, such as
            // InvalidArgumentException, pass it and end in the outer handler, leaving the flag
            // false.
            try {
                t.raise();
            } catch (const ConversionException&) {
                byConversion = true;
            }
        } catch (const Exception&) {
        }
        EXPECT_EQ(byConversion, t.isConversion) << t.name;

        bool byBase = false;
        try {
            t.raise();
        } catch (const Exception&) {
            byBase = true;
        }
        EXPECT_TRUE(byBase) << t.name;

        bool byStandard = false;
        try {
            t.raise();
        } catch (const std::exception&) {
            byStandard = true;
        }
        EXPECT_TRUE(byStandard) << t.name;
    }

    // Error has std::logic_error as its base, unlike the family above, which sits on
    // std::runtime_error.
    EXPECT_THROW(throw Error(NullableString(u"m")), std::logic_error);
    EXPECT_THROW(throw UserException(NullableString(u"m")), UserException);

    // The record has no standard base, so the inner handler must let it pass. The outer one keeps
    // it from escaping the test.
    bool reachedStandard = false;
    try {
        try {
            throw CQuorixException{0, u"m", false};
        } catch (const std::exception&) {
            reachedStandard = true;
        }
    } catch (const CQuorixException&) {
    }
    EXPECT_FALSE(reachedStandard);
}

TEST(ExceptionTest, ComposedMessages) {
    EXPECT_EQ(StringParseException(u"int", u"12a").message,
              NullableString(u"'12a' could not be parsed as int"));
    // the empty value: the opening apostrophe and the one before " could not"
    EXPECT_EQ(StringParseException(u"double", u"").message.value, u"'' could not be parsed as double");
    EXPECT_EQ(OutOfRangeException(u"string", u"int", u"99999999999").message.value,
              u"Source value '99999999999' of type string cannot be converted to int");
    EXPECT_EQ(ValueNotRepresentableException(u"hexBinary", u"zz").message.value,
              u"Source value of type hexBinary cannot be converted to string: zz");
    EXPECT_EQ(ValueNotRepresentableException(u"duration").message.value, u"duration");
    // An empty value still gives a composed sentence, so the message is not null.
    EXPECT_FALSE(StringParseException(u"int", u"").message.isNull);
}

TEST(ExceptionTest, MessageKeepsItsNullFlagThroughCopies) {
    // Null is a state of its own here, told apart from an empty text by the flag.
    const Exception null(NullableString::Null());
    EXPECT_TRUE(Exception::GetMessage(null).isNull);

    try {
        throw InvalidArgumentException(u"month out of range");
    } catch (const Exception& e) {
        const NullableString m = Exception::GetMessage(e);
        EXPECT_EQ(m.value, u"month out of range");
        EXPECT_FALSE(m.isNull);
    }

    const StringParseException original(u"dateTime", u"x");
    // Copying must carry both the message and the fixed what() text, which live in two separate
    // bases.
    const StringParseException copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(copy.message, original.message);
    EXPECT_STREQ(copy.what(), "quorix::Exception");
}

TEST(ExceptionTest, ErrorAndUserExceptionAreReadLikeTheBase) {
    // GetMessage is a static member that takes the shared ExceptionMessage base, so calling it
    // through Exception also accepts an Error, which is no Exception.
    EXPECT_EQ(Exception::GetMessage(Error(NullableString(u"e"))).value, u"e");
    EXPECT_TRUE(Exception::GetMessage(UserException(NullableString::Null())).isNull);
    EXPECT_EQ(UserException::GetMessage(UserException(NullableString(u"u"))).value, u"u");
}

TEST(ExceptionTest, PlainRecordCopiesItsMessage) {
    // Aggregate initialization follows the declared order: code, message, userError.
    const CQuorixException e{0, u"Unable to open file 'x'", true};
    EXPECT_EQ(CopyExceptionMessage(e), u"Unable to open file 'x'");
    const CQuorixException copy = e;
    EXPECT_TRUE(copy.userError);
    EXPECT_EQ(copy.code, 0);
}

}  // namespace
}  // namespace quorix
