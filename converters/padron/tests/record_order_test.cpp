// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/padron/padron_converter.h"

namespace {

TEST(PadronRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(PadronConverter(), 4000, 7);
}

}  // namespace
