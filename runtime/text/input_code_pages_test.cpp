/*
 * Checks the listing, the registry's life cycle, the enumeration callback and the last-error text
 * against the real platform layer, which implements five code pages. The registry and the
 * enumerated set are shared by the whole process, so tests that add entries or count them destroy
 * the registry first and again afterwards. Without that, a result would depend on which tests ran
 * before.
 */
#include "runtime/text/input_code_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/code_pages.h"
#include "platform/codepage/last_error.h"
#include "runtime/text/input_decoding.h"
#include "runtime/text/text_exception.h"

namespace quorix::text::trel {
namespace {

const std::u16string kHeading =
    u"The specified codepage is not available on this system. Information about the available codepages:\n";

// The whole message for an unavailable code page: the heading, then every implemented code page by
// its name, ascending.
TEST(CodePageListing, UnavailableCodePageListsEveryImplementedOne) {
    std::u16string text;
    try {
        // The single byte is no byte-order mark, so nothing overrides 99999 and the code page
        // check raises the listing.
        DecodeInput(1, "A", text, 99999, 1);
        FAIL() << "no exception";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.message, kHeading +
                                 u"1200 (Unicode UTF-16, little-endian) is available and installed\n"
                                 u"1201 (Unicode UTF-16, big-endian) is available and installed\n"
                                 u"1252 (Western European, Windows) is available and installed\n"
                                 u"12000 (Unicode UTF-32, little-endian) is available and installed\n"
                                 u"65001 (UTF-8) is available and installed\n");
    }
    // Filled as a side effect of composing the message.
    EXPECT_TRUE(CodePageRegistry::Instance().IsFilled());
}

// An entry that is only supported is listed by its number; the lines follow the numbers.
TEST(CodePageListing, SupportedButNotInstalledShowsTheNumber) {
    DestroyCodePageRegistry();
    // Added in descending order, to show that the listing sorts by number and not by insertion.
    // Neither is among the installed pages, so Fill leaves both unmarked.
    CodePageRegistry::Instance().Add(1250);
    CodePageRegistry::Instance().Add(850);
    const std::u16string listing = CodePageListing();
    // Cleared before the check, so that the two extra entries are gone for later tests even when
    // it fails.
    DestroyCodePageRegistry();
    EXPECT_EQ(listing, kHeading +
                           u"850 is available, but not installed\n"
                           u"1200 (Unicode UTF-16, little-endian) is available and installed\n"
                           u"1201 (Unicode UTF-16, big-endian) is available and installed\n"
                           u"1250 is available, but not installed\n"
                           u"1252 (Western European, Windows) is available and installed\n"
                           u"12000 (Unicode UTF-32, little-endian) is available and installed\n"
                           u"65001 (UTF-8) is available and installed\n");
}

TEST(CodePageRegistry, FillsOnceAndNamesOnlyInstalledEntries) {
    CodePageRegistry& registry = CodePageRegistry::Instance();
    DestroyCodePageRegistry();
    registry.Fill();
    ASSERT_EQ(registry.Entries().size(), 5u);
    for (const auto& [number, info] : registry.Entries()) {
        EXPECT_EQ(info.codePage, number);
        EXPECT_TRUE(info.installed);
        EXPECT_FALSE(info.name.empty());
    }
    // 437 is not one of the five implemented pages, so it adds a sixth entry.
    registry.Add(437);
    registry.Fill();
    EXPECT_EQ(registry.Entries().size(), 6u) << "a second Fill does nothing";

    // An installed entry the system cannot name keeps an empty name.
    registry.Entries()[437].installed = true;
    // Marking 437 installed gets it past the skip in LoadNames; the system query then fails and
    // the name is left as it was.
    registry.LoadNames();
    EXPECT_TRUE(registry.Entries().at(437).name.empty());
    DestroyCodePageRegistry();
    EXPECT_FALSE(registry.IsFilled());
    EXPECT_TRUE(registry.Entries().empty());
}

TEST(EnumerateCodePages, CallbackReadsDecimalNumbers) {
    const struct {
        const char16_t* text;
        // A leading blank is skipped and "850x" stops at the x; the empty text and "x1" have no
        // digit where one is expected and so give 0, which is still inserted.
        int32_t number;
    } cases[] = {{u"1252", 1252}, {u"65001", 65001}, {u" 437", 437}, {u"850x", 850}, {u"", 0}, {u"x1", 0}};
    for (const auto& c : cases) {
        EnumeratedCodePages().clear();
        EXPECT_TRUE(EnumCodePagesProc(c.text));
        ASSERT_EQ(EnumeratedCodePages().size(), 1u);
        EXPECT_EQ(*EnumeratedCodePages().begin(), c.number);
    }
    // The leftover 7 would show up in the result if the enumeration did not clear the set.
    EnumeratedCodePages() = {7};
    const std::set<int32_t> expected = {1200, 1201, 1252, 12000, 65001};
    EXPECT_EQ(EnumerateCodePages(platform::codepage::kCpSupported), expected) << "the set is emptied first";
}

TEST(EnumerateCodePages, FailureRaises) {
    try {
        // Zero selects neither the installed nor the supported pages, and the enumeration reports
        // failure.
        EnumerateCodePages(0);
        FAIL() << "no exception";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.message, u"Could not enumerate code pages.");
    }
}

TEST(GetLastErrorText, GivesTheSystemTextForTheLastCode) {
    platform::codepage::SetLastError(platform::codepage::kErrorInvalidFlags);
    EXPECT_EQ(GetLastErrorText(),
              platform::codepage::SystemMessageText(platform::codepage::kErrorInvalidFlags));
    // The system has no message for this code, so the text is empty and not a placeholder.
    platform::codepage::SetLastError(4242);
    EXPECT_EQ(GetLastErrorText(), u"");
}

}  // namespace
}  // namespace quorix::text::trel
