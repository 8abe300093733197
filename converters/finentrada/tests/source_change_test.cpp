// A source that changes while the run reads it stops the run, on both roads (source_change_for_tests.h).

#include <gtest/gtest.h>

#include "converters/common/testing/checks/source_change_for_tests.h"
#include "converters/finentrada/finentrada_converter.h"
#include "platform/testing/files/test_files.h"

namespace {

TEST(FinEntradaSourceChange, StopsTheRunOnBothRoads) {
    source_change::Check(FinEntradaConverter(),
                         qx_testing::ReadBytes(QX_SOURCE_DIR "/samples/finentrada.txt"));
}

}  // namespace
