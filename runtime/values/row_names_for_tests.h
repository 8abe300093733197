#pragma once
// What a table row's PrintTo writes. The printed row is part of the test's name, so it holds only
// printable ASCII and is the same from build to build.

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string_view>

namespace quorix::row_names {

// The text in double quotes; quotes, backslashes, control characters and anything beyond ASCII escaped.
inline void PrintQuoted(std::u16string_view text, std::ostream* out) {
    *out << '"';
    for (char16_t c : text) {
        switch (c) {
            case u'"':
                *out << "\\\"";
                break;
            case u'\\':
                *out << "\\\\";
                break;
            case u'\t':
                *out << "\\t";
                break;
            case u'\n':
                *out << "\\n";
                break;
            case u'\r':
                *out << "\\r";
                break;
            case u'\f':
                *out << "\\f";
                break;
            case u'\v':
                *out << "\\v";
                break;
            default:
                if (c >= 0x20 && c < 0x7F) {
                    *out << static_cast<char>(c);
                } else {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(c));
                    *out << code;
                }
        }
    }
    *out << '"';
}

// The shortest text that reads back as the same double, so that no two values print alike: -0 is not 0,
// 59.9999999 is not 60.
inline void PrintNumber(double value, std::ostream* out) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    *out << std::string_view(text, result.ptr);
}

}  // namespace quorix::row_names
