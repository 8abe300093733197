/*
 * Puts markers and text on one line and counts it.
 */
#include "converters/common/record_tagging.h"

void TaggedBody::WriteLine(std::string_view markers, std::string_view text) {
    if (!markers.empty()) out_.Write(markers);
    out_.WriteLine(text);
    ++lines_;
}
