#include "runtime/xml/xml_characters.h"

#include <cstdint>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/values/exception.h"

namespace quorix {

namespace {

[[noreturn]] void Refuse(uint32_t c) {
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string message = u"Character U+";
    for (int shift = 12; shift >= 0; shift -= 4) message.push_back(kDigits[(c >> shift) & 0xF]);
    message += u" cannot be written as XML text";
    throw ValueNotRepresentableException(std::move(message));
}

}  // namespace

void CheckXmlCharacters(std::u16string_view text) {
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
#if defined(__SSE2__)
        // Eight units at a time while all lie in U+0020..U+D7FF, the plain case: shifted by 0x20 and
        // made signed, those are exactly the units below 0xD7E0 - 0x8000.
        while (n - i >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            const __m128i shifted = _mm_xor_si128(_mm_sub_epi16(v, _mm_set1_epi16(0x20)),
                                                  _mm_set1_epi16(static_cast<int16_t>(0x8000)));
            const __m128i plain =
                _mm_cmplt_epi16(shifted, _mm_set1_epi16(static_cast<int16_t>(0xD7E0 - 0x8000)));
            if (_mm_movemask_epi8(plain) != 0xFFFF) break;
            i += 8;
        }
        if (i == n) break;
#endif
        const char16_t c = text[i];
        if (c >= 0x20 && c < 0xD800) continue;
        if (c < 0x20) {
            if (c == 0x09 || c == 0x0A || c == 0x0D) continue;
            Refuse(c);
        }
        if (c <= 0xDBFF) {
            if (i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                ++i;
                continue;
            }
            Refuse(c);
        }
        if (c <= 0xDFFF || c == 0xFFFE || c == 0xFFFF) Refuse(c);
    }
}

}  // namespace quorix
