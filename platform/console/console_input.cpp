#include "platform/console/console_input.h"

#include <cstdio>

#include "platform/console/console_writer.h"

namespace platform::console {

bool ReadLine(std::string& line) {
    line.clear();
    // A prompt written without its line end must be visible before the program waits for input.
    Out().Flush();
    bool any = false;
    for (int c; (c = std::getchar()) != EOF;) {
        any = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    return any;
}

}  // namespace platform::console
