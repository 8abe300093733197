/*
 * Tracks the most recently constructed application object in a process-wide pointer, which
 * start-up tests for null.
 */
#include "platform/com/application.h"

namespace platform::com {

namespace {
CWinApp* current = nullptr;
}

CWinApp::CWinApp() {
    current = this;
}

CWinApp::~CWinApp() {
    // If a later object has taken over, destroying this one must leave that registration alone.
    if (current == this) current = nullptr;
}

CWinApp* CWinApp::Current() {
    return current;
}

bool AfxWinInit() {
    return current != nullptr;
}

}  // namespace platform::com
