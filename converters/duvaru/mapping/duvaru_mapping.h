#pragma once
// Entry points of the DUVARU mapping: the header element `cab` and the body list `luden` of one group
// of expedientes, built under the document root.

#include "converters/common/road/mapping_entry.h"
