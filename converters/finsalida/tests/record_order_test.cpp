// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h), and the program refuses a line that would be read
// as another record, and passes over an empty line (record_order_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_order_for_tests.h"
#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/finsalida.txt";

TEST(FinSalidaRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(FinSalidaConverter(), 4000, 7);
}

TEST(FinSalidaRecordOrder, ALineOfATypeTheFormatLacksIsRefused) {
    record_order::ExpectStrangeTypesRefused(QX_FINSALIDA_BIN, kSample);
}

TEST(FinSalidaRecordOrder, AnEmptyLineIsNoRecord) {
    record_order::ExpectEmptyLinesPassedOver(QX_FINSALIDA_BIN, kSample);
}

TEST(FinSalidaRecordOrder, ARecordIsReadAsItselfOrRefused) {
    record_order::ExpectRetyped(
        QX_FINSALIDA_BIN, kSample,
        {
            {.what = "a land record after the finca's constructions",
             .line = 6,
             .type = "12",
             .message = "line 7 (type 12) is out of the format's order: it would be read as a "
                        "CONSTRUCCION record"},
            {.what = "a final-situation holder after the property's community",
             .line = 11,
             .type = "46",
             .message = "line 12 (type 46) is out of the format's order: it would be read as a "
                        "COMUNIDADES DE BIENES record"},
            {.what = "a crop after a distribution, which its markers open", .line = 15, .type = "17"},
        });
}

}  // namespace
