/*
 * Writes one body line behind its markers, counts it and notes the first unit marker.
 */
#include "converters/common/tagging/record_tagging.h"

void TaggedBody::WriteLine(std::string_view markers, std::string_view text) {
    if (!markers.empty()) {
        out_.Write(markers);
        if (!unitOpened_ && markers.find(unitMarker_) != std::string_view::npos) unitOpened_ = true;
    }
    out_.WriteLine(text);
    ++lines_;
}
