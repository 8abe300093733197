#pragma once
// Entry points of the PADRON mapping: the header element and one body group
// (a property with its holders) built under the document root.

#include "converters/common/road/mapping_entry.h"
