#include "runtime/xml/xml_characters.h"

#include <cstdint>
#include <string>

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
