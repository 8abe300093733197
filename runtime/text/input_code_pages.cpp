/*
 * Builds the text that tells a user which code pages the system offers. The enumeration callback
 * parses numbers into one static set, EnumerateCodePages copies that set out, and Fill merges the
 * supported and installed sets into the registry that CodePageListing prints. The registry is a
 * singleton that stays filled until Clear, so entries added beforehand through Add appear in the
 * listing as well.
 */
#include "runtime/text/input_code_pages.h"

#include "platform/codepage/code_pages.h"
#include "platform/codepage/last_error.h"
#include "runtime/text/text_exception.h"

namespace quorix::text::trel {

CodePageRegistry& CodePageRegistry::Instance() {
    static CodePageRegistry registry;
    return registry;
}

void CodePageRegistry::Fill() {
    if (filled_) return;
    const std::set<int32_t> supported = EnumerateCodePages(platform::codepage::kCpSupported);
    const std::set<int32_t> installed = EnumerateCodePages(platform::codepage::kCpInstalled);
    // Supported numbers go in first, because the next loop marks only entries that exist; an
    // installed number that is not supported gets no entry.
    for (int32_t number : supported) Add(number);
    for (int32_t number : installed) {
        auto entry = entries_.find(number);
        if (entry != entries_.end()) entry->second.installed = true;
    }
    // Needs the installed marks set above, since entries without one are skipped.
    LoadNames();
    // Set last, so that a Fill ended by an exception is tried again by the next call.
    filled_ = true;
}

void CodePageRegistry::Add(int32_t codePage) {
    entries_.try_emplace(codePage, CodePageInfo{codePage, {}, false});
}

void CodePageRegistry::LoadNames() {
    for (auto& [number, info] : entries_) {
        if (!info.installed) continue;
        platform::codepage::CodePageInfoEx system;
        if (platform::codepage::GetCPInfoEx(static_cast<uint32_t>(number), 0, system)) {
            info.name = system.codePageName;
        }
    }
}

void CodePageRegistry::Clear() {
    entries_.clear();
    filled_ = false;
}

void DestroyCodePageRegistry() {
    CodePageRegistry::Instance().Clear();
}

std::set<int32_t>& EnumeratedCodePages() {
    static std::set<int32_t> numbers;
    return numbers;
}

std::set<int32_t> EnumerateCodePages(uint32_t flags) {
    // The callback receives only the text, so its results pass through the static set, which must
    // start empty.
    EnumeratedCodePages().clear();
    if (!platform::codepage::EnumSystemCodePages(&EnumCodePagesProc, flags)) {
        throw CTextException(u"Could not enumerate code pages.");
    }
    return EnumeratedCodePages();
}

bool EnumCodePagesProc(const char16_t* codePageText) {
    // Unsigned decimal: leading blanks, then digits up to the first other character, saturating.
    const char16_t* p = codePageText;
    while (*p == u' ' || (*p >= u'\t' && *p <= u'\r')) ++p;
    uint64_t value = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        value = value * 10 + static_cast<uint64_t>(*p - u'0');
        // Capping after each digit keeps the next multiplication by ten well within 64 bits.
        if (value > UINT32_MAX) value = UINT32_MAX;
    }
    EnumeratedCodePages().insert(static_cast<int32_t>(static_cast<uint32_t>(value)));
    return true;
}

namespace {

std::u16string Decimal(int32_t number) {
    // Undoes the signed storage of the callback: -1 is written as 4294967295.
    uint32_t value = static_cast<uint32_t>(number);
    std::u16string digits;
    // Runs at least once, so that zero gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

}  // namespace

std::u16string CodePageListing() {
    std::u16string listing =
        u"The specified codepage is not available on this system. Information about the available "
        u"codepages:\n";
    CodePageRegistry& registry = CodePageRegistry::Instance();
    registry.Fill();
    for (const auto& [number, info] : registry.Entries()) {
        if (info.installed) {
            listing += info.name + u" is available and installed\n";
        } else {
            listing += Decimal(number) + u" is available, but not installed\n";
        }
    }
    return listing;
}

std::u16string GetLastErrorText() {
    return platform::codepage::SystemMessageText(platform::codepage::GetLastError());
}

}  // namespace quorix::text::trel
