#pragma once
// Entry points of the FIN input mapping: the header element `cab` and the body list `luden` of one group
// of expedientes, each built under the document root.

#include "converters/common/road/mapping_entry.h"
