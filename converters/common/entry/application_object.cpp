#include "converters/common/entry/application_object.h"

#include "platform/com/application.h"

namespace {
// Lives in the file of StartApplication, so that every entry point that starts it links it.
platform::com::CWinApp theApplication;
}  // namespace

bool StartApplication() {
    return platform::com::AfxWinInit();
}
