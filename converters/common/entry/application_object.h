#pragma once
// The converter's one application object, constructed as the console entry starts the application and
// destroyed at exit.

// Starts the application framework on the converter's application object; false when it fails.
bool StartApplication();
