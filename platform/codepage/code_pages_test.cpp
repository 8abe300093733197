/*
 * Checks code page validity, enumeration and info lookup, plus the message lookup for an unknown
 * error code. The enumeration callbacks append to one shared vector, so a test clears it before it
 * counts or compares what was listed. Failure checks read the last error right after the call that
 * should have set it.
 */
#include "platform/codepage/code_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage/last_error.h"
#include "platform/codepage/multibyte_to_wide.h"

namespace platform::codepage {
namespace {

// The callback type has no context argument, so the callbacks hand their results to the tests
// through this variable. It keeps its contents from one enumeration to the next until it is
// cleared.
std::vector<std::u16string> seen;

bool Collect(const char16_t* text) {
    seen.emplace_back(text);
    return true;
}

bool TakeOne(const char16_t* text) {
    seen.emplace_back(text);
    return false;
}

TEST(CodePages, ValidityMatchesWhatIsImplemented) {
    // The invalid rows include near misses: 12001 directly follows the implemented 12000, and
    // 65000 directly precedes 65001.
    const struct {
        uint32_t codePage;
        bool valid;
    } cases[] = {{1200, true}, {1201, true}, {1252, true},   {12000, true},  {65001, true},
                 {0, false},   {437, false}, {12001, false}, {65000, false}, {99999, false}};
    for (const auto& c : cases) EXPECT_EQ(IsValidCodePage(c.codePage), c.valid) << c.codePage;
}

// The enumeration lists exactly the implemented code pages, ascending, under either flag, and each
// one converts and has a name that starts with its number.
TEST(CodePages, EnumerationListsExactlyTheImplementedOnesWithNames) {
    const std::vector<std::u16string> expected = {u"1200", u"1201", u"1252", u"12000", u"65001"};
    for (uint32_t flags : {kCpInstalled, kCpSupported}) {
        seen.clear();
        ASSERT_TRUE(EnumSystemCodePages(&Collect, flags));
        EXPECT_EQ(seen, expected) << "flags " << flags;
    }
    const uint32_t numbers[] = {1200, 1201, 1252, 12000, 65001};
    for (size_t i = 0; i < expected.size(); ++i) {
        CodePageInfoEx info;
        ASSERT_TRUE(GetCPInfoEx(numbers[i], 0, info));
        EXPECT_EQ(info.codePage, numbers[i]);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test, such as "1252 (" for 1252.
        EXPECT_EQ(info.codePageName.rfind(expected[i] + u" (", 0), 0u) << numbers[i];
        // The four bytes are well formed in each listed code page: one UTF-32 unit, two UTF-16
        // units or four single bytes. Capacity 0 asks for the size, so no buffer is needed.
        EXPECT_GT(MultiByteToWideChar(numbers[i], 0, "\x41\x00\x00\x00", 4, nullptr, 0), 0) << numbers[i];
    }
}

TEST(CodePages, FailuresSetTheLastError) {
    seen.clear();
    // A callback that stops the listing is not a failure: the call still returns true.
    ASSERT_TRUE(EnumSystemCodePages(&TakeOne, kCpSupported));
    EXPECT_EQ(seen.size(), 1u) << "a callback that answers false stops the enumeration";

    SetLastError(kErrorSuccess);
    EXPECT_FALSE(EnumSystemCodePages(&Collect, 0));
    EXPECT_EQ(GetLastError(), kErrorInvalidFlags);
    // The two flags are alternatives; combining them is refused just as 0 is.
    EXPECT_FALSE(EnumSystemCodePages(&Collect, kCpInstalled | kCpSupported));
    EXPECT_FALSE(EnumSystemCodePages(nullptr, kCpInstalled));
    EXPECT_EQ(GetLastError(), kErrorInvalidParameter);

    CodePageInfoEx info;
    EXPECT_FALSE(GetCPInfoEx(99999, 0, info));
    EXPECT_EQ(GetLastError(), kErrorInvalidParameter);
    EXPECT_FALSE(GetCPInfoEx(1252, 1, info));
    EXPECT_EQ(GetLastError(), kErrorInvalidFlags);
    // Neither failed call may have filled in a name, since info is shared by both.
    EXPECT_TRUE(info.codePageName.empty());
}

TEST(CodePages, MessageTextIsEmptyForAnUnknownCode) {
    EXPECT_FALSE(SystemMessageText(kErrorInvalidParameter).empty());
    EXPECT_TRUE(SystemMessageText(4242).empty());
}

}  // namespace
}  // namespace platform::codepage
