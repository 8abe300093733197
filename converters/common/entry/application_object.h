#pragma once
// The converter's one application object, constructed at program start and destroyed at exit.

// Starts the application framework on the converter's application object; false when it fails.
bool StartApplication();
