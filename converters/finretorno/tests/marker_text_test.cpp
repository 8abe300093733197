// The text of the tagging's markers in the sample's own records is text: every marker over the text of
// the header, of a unit's record and of its lists converts as a neutral text of the same length does; a
// line whose own text begins with a marker's characters is refused (marker_text_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/marker_text_for_tests.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/finretorno.txt";

TEST(FinRetornoMarkerText, AMarkersTextInARecordIsText) {
    marker_text::ExpectReadAsText(
        QX_FINRETORNO_BIN, kSample,
        {"@11#", "@13#", "@14#", "@15#", "@1515#", "@16#", "@17#", "@41#", "@47#", "@48#"},
        {
            {"the header's authority", 0, 13},
            {"an expediente's holder", 1, 145},
            {"a final holder's name", 7, 70},
            {"a REPARTO record's head", 10, 30},
            {"a REPARTO record's first share", 10, 56},
        });
}

TEST(FinRetornoMarkerText, ALineThatWouldReadAsTaggedIsRefused) {
    marker_text::ExpectRefused(
        QX_FINRETORNO_BIN, kSample,
        {
            {.what = "a finca line that begins with the expediente marker",
             .line = 2,
             .markers = "@41#",
             .message = "line 3 begins with a marker's text (\"@41#\")"},
            {.what = "a REPARTO share that begins with the REPARTO marker",
             .line = 10,
             .markers = "@16#",
             .column = 54,
             .message =
                 "line 11 holds a marker's text (\"@16#\") at the start of a PORCENTAJES REPARTO record"},
        });
}

}  // namespace
