// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h), and the program refuses a line that would be read
// as another record, and passes over an empty line (record_order_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_order_for_tests.h"
#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/padron/padron_converter.h"

namespace {

const std::string kSample = QX_SOURCE_DIR "/samples/padron.txt";

TEST(PadronRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(PadronConverter(), 4000, 7);
}

TEST(PadronRecordOrder, ALineOfATypeTheFormatLacksIsRefused) {
    record_order::ExpectStrangeTypesRefused(QX_PADRON_BIN, kSample);
}

TEST(PadronRecordOrder, AnEmptyLineIsNoRecord) {
    record_order::ExpectEmptyLinesPassedOver(QX_PADRON_BIN, kSample);
}

TEST(PadronRecordOrder, ARecordIsReadAsItselfOrRefused) {
    record_order::ExpectRetyped(
        QX_PADRON_BIN, kSample,
        {
            {.what = "a property line made a holder of the property before", .line = 4, .type = "54"},
        });
}

}  // namespace
