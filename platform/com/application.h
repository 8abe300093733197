#pragma once
// The application object and its start-up. A converter keeps one CWinApp to its exit; AfxWinInit succeeds
// once that object exists.

namespace platform::com {

class CWinApp {
  public:
    CWinApp();
    ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The application object of the process, or null before it is constructed or after it is destroyed.
    static CWinApp* Current();
};

// Starts the application framework; false when no application object exists.
bool AfxWinInit();

}  // namespace platform::com
