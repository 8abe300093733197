// The text of the tagging's markers in the sample's own records is text: every marker over the text of
// the header, of a unit's record and of its lists converts as a neutral text of the same length does; a
// line whose own text begins with a marker's characters is refused (marker_text_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/marker_text_for_tests.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/finentrada.txt";

TEST(FinEntradaMarkerText, AMarkersTextInARecordIsText) {
    marker_text::ExpectReadAsText(
        QX_FINENTRADA_BIN, kSample,
        {"@11#", "@13#", "@14#", "@15#", "@1515#", "@16#", "@17#", "@41#", "@47#", "@48#", "@49#"},
        {
            {"the header's authority", 0, 13},
            {"an expediente's applicant", 1, 145},
            {"a representative's name", 9, 61},
            {"a REPARTO record's head", 14, 30},
            {"a REPARTO record's first share", 14, 56},
        });
}

TEST(FinEntradaMarkerText, ALineThatWouldReadAsTaggedIsRefused) {
    marker_text::ExpectRefused(
        QX_FINENTRADA_BIN, kSample,
        {
            {.what = "a finca line that begins with the finca marker",
             .line = 2,
             .markers = "@11#",
             .message = "line 3 begins with a marker's text (\"@11#\")"},
            {.what = "a REPARTO share that begins with the CULTIVO marker",
             .line = 14,
             .markers = "@17#",
             .column = 54,
             .message =
                 "line 15 holds a marker's text (\"@17#\") at the start of a PORCENTAJES REPARTO record"},
        });
}

}  // namespace
