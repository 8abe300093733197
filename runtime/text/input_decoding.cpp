/*
 * Decodes the bytes of an input by one of three routes: UTF-32 units, UTF-16 pairs, or a
 * conversion through a platform code page. DecodeInput picks the route, looking at the code page
 * for UTF-32 first, then at byte-order marks, then at the code page again. The code-page route
 * draws its buffer from a spare string kept per thread, which GiveBackDecodedStorage refills once
 * a document is done. The UTF-16 and UTF-32 routes allocate their own buffers.
 */
#include "runtime/text/input_decoding.h"

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "platform/codepage/code_pages.h"
#include "platform/codepage/multibyte_to_wide.h"
#include "platform/codepage/unicode_decoders.h"
#include "platform/console/console_writer.h"
#include "platform/threads/per_thread.h"
#include "runtime/text/input_code_pages.h"
#include "runtime/text/text_exception.h"

namespace quorix::text::trel {

namespace {

constexpr int32_t kUtf16Le = 1200;
constexpr int32_t kUtf16Be = 1201;
constexpr int32_t kUtf32 = 12000;
constexpr int32_t kUtf8 = 65001;

[[noreturn]] void ThrowNotEnoughMemory() {
    throw CTextMemoryException();
}

[[noreturn]] void ThrowConversionFailed() {
    // Reads the thread's last error code, so no other platform call that could change it may come
    // between the failed conversion and this.
    throw CTextException(u"Could not convert text to unicode:" + GetLastErrorText());
}

// Resizes without a second allocation for the result; lack of memory is the engine's own error.
void Allocate(std::u16string& buffer, int64_t units) {
    try {
        buffer.resize(static_cast<size_t>(units));
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory();
    } catch (const std::length_error&) {
        ThrowNotEnoughMemory();
    }
}

bool StartsWith(const char* bytes, int64_t count, std::string_view mark) {
    // The length is compared first, so that a short input is not read past its end.
    return count >= static_cast<int64_t>(mark.size()) && std::string_view(bytes, mark.size()) == mark;
}

void Warn(std::string_view line) {
    platform::console::Err().WriteLine(line);
}

// The pairs as they are; a trailing odd byte is dropped.
std::u16string DecodeUtf16Pairs(const char* bytes, int64_t count, bool bigEndian) {
    std::u16string decoded;
    Allocate(decoded, count / 2);
    // Five bytes give two units, and only four bytes are passed on.
    platform::codepage::DecodeUtf16(bytes, count / 2 * 2, bigEndian, decoded.data());
    return decoded;
}

// The decoded text of a group file is one block of megabytes, which the scalable allocator does not
// keep for the next group as it keeps smaller blocks: without this, a run faults in twice the pages.
platform::PerThread<std::u16string>& SpareOfEachThread() {
    static platform::PerThread<std::u16string> spare;
    return spare;
}

std::u16string& SpareStorage() {
    return SpareOfEachThread().Get();
}

std::u16string ConvertCodePage(const char* bytes, int64_t count, int32_t codePage) {
    const auto page = static_cast<uint32_t>(codePage);
    // Checked ahead of the conversion, so that an unknown page gets the listing and not the
    // general conversion error.
    if (!platform::codepage::IsValidCodePage(page)) throw CTextException(CodePageListing());
    // With no output buffer the call only counts the units needed. A count of zero is taken as
    // failure, so empty input raises here, whereas the UTF-16 and UTF-32 routes give an empty text
    // for it.
    const int64_t units = platform::codepage::MultiByteToWideChar(page, 0, bytes, count, nullptr, 0);
    if (units == 0) ThrowConversionFailed();
    // Resized, not emptied first: the units it already has are overwritten, not filled with zeros.
    std::u16string decoded = std::exchange(SpareStorage(), std::u16string());
    // Allocates only when the spare's capacity is below the count; a longer old text is simply cut
    // to size.
    Allocate(decoded, units);
    if (platform::codepage::MultiByteToWideChar(page, 0, bytes, count, decoded.data(), units) == 0) {
        ThrowConversionFailed();
    }
    return decoded;
}

}  // namespace

std::u16string TakeDecodedStorage() {
    // The exchange leaves an empty string behind, so a block has one owner at a time.
    return std::exchange(SpareStorage(), std::u16string());
}

void GiveBackDecodedStorage(std::u16string&& text) {
    // Given back as the text's document ends: only a thread that has taken storage keeps it, and
    // nothing is made here.
    std::u16string* const spare = SpareOfEachThread().Find();
    // The larger block wins: with a spare of 1000 units, a text of 500 stays with the caller and
    // one of 2000 replaces the spare.
    if (spare != nullptr && text.capacity() > spare->capacity()) *spare = std::move(text);
}

void DecodeInput(int64_t byteCount, const char* bytes, std::u16string& text, int32_t codePage,
                 int32_t byteOrder) {
    // Must come before the mark checks: the little-endian UTF-32 mark FF FE 00 00 begins with the
    // UTF-16 mark FF FE and would be taken for it.
    if (codePage == kUtf32) {
        // The division drops an incomplete last unit: six bytes are one unit.
        text = DecodeUtf32(bytes, byteCount / 4, byteOrder == kByteOrderBigEndian);
        return;
    }
    if (StartsWith(bytes, byteCount, "\xFE\xFF")) {
        if (codePage != kUtf16Be) Warn("Warning: input encoding set to UTF-16BE");
        text = DecodeUtf16Pairs(bytes + 2, byteCount - 2, true);
        return;
    }
    if (StartsWith(bytes, byteCount, "\xFF\xFE")) {
        if (codePage != kUtf16Le) Warn("Warning: input encoding set to UTF-16LE");
        text = DecodeUtf16Pairs(bytes + 2, byteCount - 2, false);
        return;
    }
    if (StartsWith(bytes, byteCount, "\xEF\xBB\xBF")) {
        // Written before converting, so the warning appears even when the conversion then raises.
        if (codePage != kUtf8) Warn("Warning: input encoding set to UTF-8");
        text = ConvertCodePage(bytes + 3, byteCount - 3, kUtf8);
        return;
    }
    if (codePage == kUtf16Le || codePage == kUtf16Be) {
        text = DecodeUtf16Pairs(bytes, byteCount, codePage == kUtf16Be);
        return;
    }
    // The text is assigned only from a finished result, so a conversion that raises leaves the
    // caller's text as it was.
    text = ConvertCodePage(bytes, byteCount, codePage);
}

std::u16string DecodeUtf32(const char* units, int64_t unitCount, bool swap) {
    // Also guards the read of the first four bytes below.
    if (unitCount <= 0) return {};
    const auto* s = reinterpret_cast<const unsigned char*>(units);
    const std::string_view first(units, 4);
    // A mark is dropped in either order but does not choose one; swap alone decides how the
    // following units are read.
    const int64_t begin =
        (first == std::string_view("\xFF\xFE\0\0", 4) || first == std::string_view("\0\0\xFE\xFF", 4)) ? 1
                                                                                                       : 0;

    // Built from unsigned bytes, which needs no alignment and no sign handling: 00 F6 01 00
    // without swap is 0x1F600.
    auto valueAt = [s, swap](int64_t i) -> char32_t {
        const unsigned char* u = s + 4 * i;
        if (swap) return (char32_t{u[0]} << 24) | (char32_t{u[1]} << 16) | (char32_t{u[2]} << 8) | u[3];
        return (char32_t{u[3]} << 24) | (char32_t{u[2]} << 16) | (char32_t{u[1]} << 8) | u[0];
    };

    // A first pass counts the output, so that one allocation fits exactly. Its cases must match
    // those of the writing loop, which does not check bounds.
    int64_t length = 0;
    for (int64_t i = begin; i < unitCount; ++i) {
        const char32_t v = valueAt(i);
        length += (v >= 0x10000 && v <= 0x10FFFF) ? 2 : 1;
    }
    std::u16string decoded;
    Allocate(decoded, length);
    char16_t* out = decoded.data();
    for (int64_t i = begin; i < unitCount; ++i) {
        char32_t v = valueAt(i);
        if (v > 0x10FFFF) {
            *out++ = u'\uFFFD';
        } else if (v >= 0x10000) {
            // For 0x1F600 the rest is 0xF600: its upper ten bits, 0x3D, give D83D, and its lower
            // ten, 0x200, give DE00.
            v -= 0x10000;
            *out++ = static_cast<char16_t>(0xD800 + (v >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            *out++ = static_cast<char16_t>(v);
        }
    }
    return decoded;
}

}  // namespace quorix::text::trel
