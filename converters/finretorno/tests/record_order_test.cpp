// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h), and the program refuses a line that would be read
// as another record, and passes over an empty line (record_order_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_order_for_tests.h"
#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/finretorno/finretorno_converter.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/finretorno.txt";

TEST(FinRetornoRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(FinRetornoConverter(), 4000, 7);
}

TEST(FinRetornoRecordOrder, ALineOfATypeTheFormatLacksIsRefused) {
    record_order::ExpectStrangeTypesRefused(QX_FINRETORNO_BIN, kSample);
}

TEST(FinRetornoRecordOrder, AnEmptyLineIsNoRecord) {
    record_order::ExpectEmptyLinesPassedOver(QX_FINRETORNO_BIN, kSample);
}

TEST(FinRetornoRecordOrder, ARecordIsReadAsItselfOrRefused) {
    record_order::ExpectRetyped(
        QX_FINRETORNO_BIN, kSample,
        {
            {.what = "a land record after the finca's constructions",
             .line = 6,
             .type = "12",
             .message = "line 7 (type 12) is out of the format's order: it would be read as a "
                        "CONSTRUCCION record"},
            {.what = "a crop after the representative, which its markers open", .line = 10, .type = "17"},
        });
}

}  // namespace
