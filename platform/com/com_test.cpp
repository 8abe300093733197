/*
 * Checks how a ComError turns a result code into message text, what else it carries, and how
 * ThrowIfFailed raises it. A second group ties the outcome of AfxWinInit to the lifetime of a
 * CWinApp object.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <exception>
#include <type_traits>

#include "platform/com/com.h"

namespace {

using platform::com::ComError;
using platform::com::HRESULT;

static_assert(!std::is_base_of_v<std::exception, ComError>, "must not be caught as a standard exception");

// The errno rows expect the system's own wording. Codes without a known text fall back to
// hexadecimal without leading zeros, so 0x00000007 is expected as "0x7".
TEST(ComError, MessageTextOfTheResultCode) {
    const struct {
        HRESULT code;
        const char16_t* text;
    } cases[] = {
        {platform::com::E_POINTER, u"Invalid pointer"},
        {platform::com::E_NOINTERFACE, u"No such interface supported"},
        {platform::com::ResultFromErrno(ENOSPC), u"No space left on device"},
        {platform::com::ResultFromErrno(ENOENT), u"No such file or directory"},
        {platform::com::ResultFromErrno(EACCES), u"Permission denied"},
        {static_cast<HRESULT>(0x80041234u), u"Unknown error 0x80041234"},
        {static_cast<HRESULT>(0x00000007u), u"Unknown error 0x7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComError(c.code).ErrorMessage(), c.text) << std::hex << c.code;
    }
}

TEST(ComError, CarriesCodeSourceAndDescription) {
    const ComError bare(platform::com::E_FAIL);
    EXPECT_EQ(bare.Error(), platform::com::E_FAIL);
    EXPECT_TRUE(bare.Source().empty());
    EXPECT_TRUE(bare.Description().empty());
    const ComError full(platform::com::E_INVALIDARG, u"dom", u"bad node");
    EXPECT_EQ(full.Source(), u"dom");
    EXPECT_EQ(full.Description(), u"bad node");
    // Thrown, it passes a handler for the standard exception class.
    bool reachedOwnHandler = false;
    try {
        try {
            platform::com::ThrowIfFailed(platform::com::E_POINTER);
        } catch (const std::exception&) {
            ADD_FAILURE() << "caught as std::exception";
        }
    } catch (const ComError& e) {
        reachedOwnHandler = e.Error() == platform::com::E_POINTER;
    }
    EXPECT_TRUE(reachedOwnHandler);
    // S_FALSE is a success code although it is not zero, so the check must look for failure, not
    // for anything other than S_OK.
    EXPECT_NO_THROW(platform::com::ThrowIfFailed(platform::com::S_FALSE));
}

TEST(Application, StartUpNeedsTheApplicationObject) {
    EXPECT_FALSE(platform::com::AfxWinInit());
    {
        platform::com::CWinApp app;
        EXPECT_EQ(platform::com::CWinApp::Current(), &app);
        EXPECT_TRUE(platform::com::AfxWinInit());
        EXPECT_EQ(platform::com::CoInitialize(), platform::com::S_OK);
        platform::com::CoUninitialize();
    }
    // The inner block has ended and destroyed the application object, so start-up must be refused
    // again, as it was before the block.
    EXPECT_FALSE(platform::com::AfxWinInit());
}

}  // namespace
