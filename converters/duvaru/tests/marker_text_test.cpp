// The text of the tagging's markers in the sample's own records is text: every marker over the text of
// the header, of a unit's record and of its lists converts as a neutral text of the same length does; a
// line whose own text begins with a marker's characters is refused (marker_text_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/marker_text_for_tests.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/duvaru.txt";

TEST(DuvaruMarkerText, AMarkersTextInARecordIsText) {
    marker_text::ExpectReadAsText(QX_DUVARU_BIN, kSample, {"@15#", "@41#", "@47#", "@48#", "@49#"},
                                  {
                                      {"the header's authority", 0, 13},
                                      {"an expediente's holder", 1, 145},
                                      {"a property's town", 2, 96},
                                      {"a final holder's name", 3, 70},
                                      {"a community's name", 5, 61},
                                  });
}

TEST(DuvaruMarkerText, ALineThatWouldReadAsTaggedIsRefused) {
    marker_text::ExpectRefused(QX_DUVARU_BIN, kSample,
                               {
                                   {.what = "a property line that begins with the expediente marker",
                                    .line = 2,
                                    .markers = "@41#",
                                    .message = "line 3 begins with a marker's text (\"@41#\")"},
                                   {.what = "a final holder line that begins with a closing marker",
                                    .line = 3,
                                    .markers = "@47#",
                                    .message = "line 4 begins with a marker's text (\"@47#\")"},
                               });
}

}  // namespace
