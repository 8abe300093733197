// The text of the tagging's markers in the sample's own records is text: every marker over the text of
// the header, of a unit's record and of its lists converts as a neutral text of the same length does; a
// line whose own text begins with a marker's characters is refused (marker_text_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/marker_text_for_tests.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/padron.txt";

TEST(PadronMarkerText, AMarkersTextInARecordIsText) {
    marker_text::ExpectReadAsText(QX_PADRON_BIN, kSample, {"@53#"},
                                  {
                                      {"the header's authority", 0, 13},
                                      {"a property's province", 1, 56},
                                      {"a holder's name", 2, 70},
                                  });
}

TEST(PadronMarkerText, ALineThatWouldReadAsTaggedIsRefused) {
    marker_text::ExpectRefused(QX_PADRON_BIN, kSample,
                               {
                                   {.what = "a holder line that begins with the property marker",
                                    .line = 2,
                                    .markers = "@53#",
                                    .message = "line 3 begins with a marker's text (\"@53#\")"},
                                   {.what = "a property line that begins with marker characters",
                                    .line = 1,
                                    .markers = "@#@7#",
                                    .message = "line 2 begins with a marker's text (\"@#@7#\")"},
                               });
}

}  // namespace
