// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h), and the program refuses a line that would be read
// as another record, and passes over an empty line (record_order_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_order_for_tests.h"
#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/finentrada/finentrada_converter.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/finentrada.txt";

TEST(FinEntradaRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(FinEntradaConverter(), 4000, 7);
}

TEST(FinEntradaRecordOrder, ALineOfATypeTheFormatLacksIsRefused) {
    record_order::ExpectStrangeTypesRefused(QX_FINENTRADA_BIN, kSample);
}

TEST(FinEntradaRecordOrder, AnEmptyLineIsNoRecord) {
    record_order::ExpectEmptyLinesPassedOver(QX_FINENTRADA_BIN, kSample);
}

TEST(FinEntradaRecordOrder, ARecordIsReadAsItselfOrRefused) {
    record_order::ExpectRetyped(
        QX_FINENTRADA_BIN, kSample,
        {
            {.what = "a land record after the finca's constructions",
             .line = 7,
             .type = "12",
             .message = "line 8 (type 12) is out of the format's order: it would be read as a "
                        "CONSTRUCCION record"},
            {.what = "a final-situation holder after the property's community",
             .line = 13,
             .type = "46",
             .message = "line 14 (type 46) is out of the format's order: it would be read as a "
                        "COMUNIDADES DE BIENES record"},
            {.what = "a crop after the initial situation, which its markers open", .line = 14, .type = "17"},
        });
}

}  // namespace
