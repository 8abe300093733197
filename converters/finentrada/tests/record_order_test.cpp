// A line is read only as the record it is: what the scan tells of the record that reads each line is
// what the syntax reads (record_reading_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/record_reading_for_tests.h"
#include "converters/finentrada/finentrada_converter.h"

namespace {

TEST(FinEntradaRecordOrder, TheScanKnowsTheRecordThatReadsEachLine) {
    record_reading::ExpectReadAsParsed(FinEntradaConverter(), 4000, 7);
}

}  // namespace
