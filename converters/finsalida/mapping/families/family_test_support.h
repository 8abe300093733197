#pragma once
// The output and input rows of the family tests, one set for the whole test program: field lookups
// remember the rows they were asked with by address, so a row that one test frees must not come back
// at the same address as another test's row.

#include "converters/common/mapping/mapping_test_support.h"

namespace quorix::mapping::testing {

inline TestSchema& SharedSchema() {
    static TestSchema schema;
    return schema;
}

}  // namespace quorix::mapping::testing
