#pragma once
// Entry points of the FIN output mapping: the header element and one body group (up to 100 fincas)
// built under the document root.

#include "converters/common/road/mapping_entry.h"
