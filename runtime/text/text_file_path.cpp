/*
 * Splits a byte path into well-formed UTF-8 sequences and stray bytes, and turns UTF-16 units back
 * into bytes. WidenPath asks WellFormedLength at each position and hands the decoder only
 * complete, valid sequences; NarrowPath encodes through AppendUtf8. A path survives the round trip
 * only while both directions agree on what counts as valid.
 */
#include "runtime/text/text_file_path.h"

#include "platform/codepage/unicode_decoders.h"

namespace quorix::text::trel {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when none starts there.
size_t WellFormedLength(std::string_view s, size_t i) {
    const auto byte = [&s](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t trail = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        // These four leads narrow the range of the first trailing byte, which shuts out overlong
        // forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4). For ED A0 80, A0 exceeds
        // 9F, so the result is 0.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The last trailing byte must lie inside s: a lone C3 at the end has trail 1 and i + 1 equal
    // to the size, giving 0.
    if (i + trail >= s.size()) return 0;
    for (size_t k = 1; k <= trail; ++k) {
        const unsigned char c = byte(i + k);
        if (c < low || c > high) return 0;
        // Only the first trailing byte has a special range.
        low = 0x80;
        high = 0xBF;
    }
    return trail + 1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string WidenPath(std::string_view bytes) {
    std::u16string path;
    path.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = WellFormedLength(bytes, i);
        if (length == 0) {
            // ASCII has length 1, so the byte here is at least 0x80: D3 becomes U+DCD3. Only this
            // byte is skipped; the next is tried afresh.
            path += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i]));
            ++i;
            continue;
        }
        const int64_t units = platform::codepage::MeasureUtf8(bytes.data() + i, static_cast<int64_t>(length));
        const size_t at = path.size();
        path.resize(at + static_cast<size_t>(units));
        platform::codepage::DecodeUtf8(bytes.data() + i, static_cast<int64_t>(length), path.data() + at);
        i += length;
    }
    return path;
}

std::string NarrowPath(std::u16string_view path) {
    std::string bytes;
    bytes.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const char32_t unit = path[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < path.size() && path[i + 1] >= 0xDC00 &&
            path[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(bytes, 0x10000 + ((unit - 0xD800) << 10) + (path[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes += static_cast<char>(unit - 0xDC00);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // Other lone surrogates stand for no byte, so such a path does not widen back to
            // itself.
            AppendUtf8(bytes, 0xFFFD);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

}  // namespace quorix::text::trel
