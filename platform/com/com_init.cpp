/*
 * Starting reports kOk at once and stopping does nothing; neither keeps state.
 */
#include "platform/com/com_init.h"

namespace platform::com {

HRESULT CoInitialize() {
    return kOk;
}

void CoUninitialize() {}

}  // namespace platform::com
