#pragma once
// COM start and stop around a run. Nothing here needs starting, so both are no-ops that keep the
// order of what the entry point prints.

#include "platform/com/com_error.h"

namespace platform::com {

HRESULT CoInitialize();
void CoUninitialize();

}  // namespace platform::com
