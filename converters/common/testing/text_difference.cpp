/*
 * Finds the first byte where two texts part and cuts a window around it from each, escaped so that
 * invisible differences show in the message.
 */
#include "converters/common/testing/text_difference.h"

namespace qx_testing {

std::string Printable(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would spoil the shift that
        // picks the hex digit.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (u < 0x20 || u >= 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            text += "\\x";
            text += kHex[u >> 4];
            text += kHex[u & 15];
        } else {
            text += c;
        }
    }
    return text;
}

std::string FirstDifference(std::string_view reference, std::string_view other) {
    size_t at = 0;
    while (at < reference.size() && at < other.size() && reference[at] == other[at]) ++at;
    size_t line = 1;
    for (size_t i = 0; i < at; ++i) line += reference[i] == '\n' ? 1 : 0;
    // At 200 the window is bytes 140 to 299; substr cannot throw, since from never exceeds either
    // size, even when one text is a prefix of the other.
    const size_t from = at > 60 ? at - 60 : 0;
    return "  sizes " + std::to_string(reference.size()) + " and " + std::to_string(other.size()) +
           "; first difference at byte " + std::to_string(at) + " (line " + std::to_string(line) + ")\n" +
           "    first:  ..." + Printable(reference.substr(from, at - from + 100)) + "\n" + "    second: ..." +
           Printable(other.substr(from, at - from + 100)) + "\n";
}

}  // namespace qx_testing
