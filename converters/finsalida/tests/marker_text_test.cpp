// The text of the tagging's markers in the sample's own records is text: every marker over the text of
// the header, of a unit's record and of its lists converts as a neutral text of the same length does; a
// line whose own text begins with a marker's characters is refused (marker_text_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/marker_text_for_tests.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/finsalida.txt";

TEST(FinSalidaMarkerText, AMarkersTextInARecordIsText) {
    marker_text::ExpectReadAsText(QX_FINSALIDA_BIN, kSample,
                                  {"@11#", "@13#", "@14#", "@15#", "@1515#", "@16#", "@17#", "@47#", "@48#"},
                                  {
                                      {"the header's authority", 0, 13},
                                      {"a finca's remark", 1, 217},
                                      {"a final holder's name", 8, 77},
                                      {"a REPARTO record's head", 14, 30},
                                      {"a REPARTO record's first share", 14, 56},
                                  });
}

TEST(FinSalidaMarkerText, ALineThatWouldReadAsTaggedIsRefused) {
    marker_text::ExpectRefused(
        QX_FINSALIDA_BIN, kSample,
        {
            {.what = "a property line that begins with the finca marker",
             .line = 7,
             .markers = "@11#",
             .message = "line 8 begins with a marker's text (\"@11#\")"},
            {.what = "a REPARTO share that begins with the REPARTO marker",
             .line = 14,
             .markers = "@16#",
             .column = 54,
             .message =
                 "line 15 holds a marker's text (\"@16#\") at the start of a PORCENTAJES REPARTO record"},
        });
}

}  // namespace
