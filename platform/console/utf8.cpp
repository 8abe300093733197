/*
 * Appends encoded text to a string, first reserving one byte per unit.
 */
#include "platform/console/utf8.h"

namespace platform::console {

void AppendUtf8(std::string& out, std::u16string_view text) {
    out.reserve(out.size() + text.size());
    EncodeUtf8(text, [&out](char byte) { out.push_back(byte); });
}

}  // namespace platform::console
