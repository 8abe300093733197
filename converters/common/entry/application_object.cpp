#include "converters/common/entry/application_object.h"

#include "platform/com/application.h"

bool StartApplication() {
    // The converter's one application object, made as the entry starts it and kept to the exit.
    static platform::com::CWinApp theApplication;
    return platform::com::AfxWinInit();
}
