// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h), and the program refuses a line that would be read
// as another record, and passes over an empty line (record_order_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_order_for_tests.h"
#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/duvaru/duvaru_converter.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/duvaru.txt";

TEST(DuvaruRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(DuvaruConverter(), 4000, 7);
}

TEST(DuvaruRecordOrder, ALineOfATypeTheFormatLacksIsRefused) {
    record_order::ExpectStrangeTypesRefused(QX_DUVARU_BIN, kSample);
}

TEST(DuvaruRecordOrder, AnEmptyLineIsNoRecord) {
    record_order::ExpectEmptyLinesPassedOver(QX_DUVARU_BIN, kSample);
}

TEST(DuvaruRecordOrder, ARecordIsReadAsItselfOrRefused) {
    record_order::ExpectRetyped(
        QX_DUVARU_BIN, kSample,
        {
            {.what = "a final-situation holder after the property's community",
             .line = 6,
             .type = "46",
             .message = "line 7 (type 46) is out of the format's order: it would be read as a "
                        "COMUNIDADES DE BIENES record"},
            {.what = "a community after the property's representative",
             .line = 7,
             .type = "47",
             .message = "line 8 (type 47) is out of the format's order: it would be read as a "
                        "BIEN INMUEBLE record"},
            {.what = "an initial situation after the community, which its markers open",
             .line = 6,
             .type = "49"},
        });
}

}  // namespace
