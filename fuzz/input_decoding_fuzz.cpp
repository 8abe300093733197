// Decoding arbitrary bytes in every implemented code page, through the engine's entry (byte-order
// marks, UTF-32, the listing for an unavailable code page) and through the platform conversion itself.
// A decoder that gives no replacement character must have been lossless: re-encoding its result has
// to give the input back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage/code_pages.h"
#include "platform/codepage/multibyte_to_wide.h"
#include "platform/codepage/unicode_decoders.h"
#include "platform/codepage/windows_1252.h"
#include "platform/console/utf8.h"
#include "runtime/text/input_decoding.h"
#include "runtime/values/exception.h"

namespace {

namespace cp = platform::codepage;

// The last one is not implemented: it reaches the listing of the available code pages.
constexpr int32_t kCodePages[] = {1200, 1201, 1252, 12000, 65001, 99999};

[[noreturn]] void Fault(const char* what) {
    __builtin_printf("FAULT: %s\n", what);
    std::abort();
}

bool HasReplacement(std::u16string_view text) {
    return text.find(u'\uFFFD') != std::u16string_view::npos;
}

std::string Utf32Le(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((c >> (8 * k)) & 0xFF));
    }
    return out;
}

// The platform conversion: measuring and converting agree, the buffer of the measured size suffices.
void CheckPlatformConversion(uint32_t codePage, std::string_view bytes) {
    const auto count = static_cast<int64_t>(bytes.size());
    const int64_t units = cp::MultiByteToWideChar(codePage, 0, bytes.data(), count, nullptr, 0);
    if (count == 0) {
        if (units != 0) Fault("no bytes measured as text");
        return;
    }
    if (units <= 0) Fault("content made the conversion fail");
    std::vector<char16_t> wide(static_cast<size_t>(units));
    const int64_t written = cp::MultiByteToWideChar(codePage, 0, bytes.data(), count, wide.data(), units);
    if (written != units) Fault("conversion wrote another count than it measured");
    const std::u16string_view text(wide.data(), wide.size());

    switch (codePage) {
        case cp::kCodePageWindows1252:
            if (units != count) Fault("1252 is not one unit per byte");
            for (int64_t i = 0; i < count; ++i) {
                const auto byte = static_cast<unsigned char>(bytes[i]);
                if ((byte < 0x80 || byte >= 0xA0) && text[i] != byte)
                    Fault("1252 changed an ISO 8859-1 byte");
            }
            break;
        case cp::kCodePageUtf8:
            if (units > count) Fault("UTF-8 gave more units than bytes");
            for (size_t i = 0; i < text.size(); ++i) {
                const char16_t u = text[i];
                if (u >= 0xD800 && u <= 0xDBFF) {
                    if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                        Fault("UTF-8 gave a lone high surrogate");
                    }
                    ++i;
                } else if (u >= 0xDC00 && u <= 0xDFFF) {
                    Fault("UTF-8 gave a lone low surrogate");
                }
            }
            if (!HasReplacement(text) && platform::console::ToUtf8(text) != bytes) Fault("UTF-8 was lossy");
            break;
        case cp::kCodePageUtf32Le:
            if (!HasReplacement(text) && Utf32Le(text) != bytes) Fault("UTF-32 was lossy");
            break;
        default:
            break;
    }
}

// The Unicode decoders fill a buffer of exactly the measured size (the sanitizer guards its end).
void CheckUnicodeDecoders(std::string_view bytes, bool bigEndian) {
    const auto count = static_cast<int64_t>(bytes.size());
    std::vector<char16_t> wide(static_cast<size_t>(cp::MeasureUtf8(bytes.data(), count)));
    cp::DecodeUtf8(bytes.data(), count, wide.data());
    wide.assign(static_cast<size_t>(cp::MeasureUtf16(bytes.data(), count)), 0);
    cp::DecodeUtf16(bytes.data(), count, bigEndian, wide.data());
    if (count % 2 == 0) {
        for (int64_t i = 0; i < count / 2; ++i) {
            const auto hi = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 0 : 1)]);
            const auto lo = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 1 : 0)]);
            if (wide[i] != static_cast<char16_t>((hi << 8) | lo)) Fault("UTF-16 changed a unit");
        }
    }
    wide.assign(static_cast<size_t>(cp::MeasureUtf32(bytes.data(), count, bigEndian)), 0);
    cp::DecodeUtf32(bytes.data(), count, bigEndian, wide.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int32_t codePage = kCodePages[data[0] % std::size(kCodePages)];
    const int32_t byteOrder = (data[0] & 0x80) != 0 ? quorix::text::trel::kByteOrderBigEndian : 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    std::u16string text = u"previous";
    try {
        quorix::text::trel::DecodeInput(static_cast<int64_t>(bytes.size()), bytes.data(), text, codePage,
                                        byteOrder);
        if (text.size() > bytes.size()) Fault("decoding gave more units than bytes");
    } catch (const quorix::CQuorixException&) {
        // An unavailable code page, or nothing left to convert after a byte-order mark.
    }

    if (cp::IsValidCodePage(static_cast<uint32_t>(codePage))) {
        CheckPlatformConversion(static_cast<uint32_t>(codePage), bytes);
    }
    CheckUnicodeDecoders(bytes, byteOrder == quorix::text::trel::kByteOrderBigEndian);
    return 0;
}
