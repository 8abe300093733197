#include "converters/common/entry/console_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "converters/common/entry/application_object.h"
#include "converters/common/errors/exception_report.h"
#include "converters/common/road/conversion_road.h"
#include "platform/com/com_init.h"
#include "platform/console/console.h"

namespace {

std::string Prompt(const char* question) {
    platform::console::Out().WriteLine(question);
    std::string line;
    if (!platform::console::ReadLine(line)) line.clear();
    return line;
}

// The console never decides the conversion. A standard stream that the caller closed would be the
// next file the run opens, and the console's lines would go into it: it is given /dev/null instead. A
// console that went away (a closed pipe) is written no more, as a full one: no signal ends the run.
// Nor does a file-size limit (ulimit -f): a write past it is that file's write error (EFBIG), reported
// as a full disk is, not SIGXFSZ, which would end the run without a word (exit 153).
void SettleConsole() {
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one.
        const int null = ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != stream) {
            ::dup2(null, stream);
            ::close(null);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

int32_t RunConsoleEntry(int argc, char** argv, const ConverterDescription& converter,
                        const RoadShape& shape) {
    SettleConsole();
    const ConsoleTexts& texts = converter.console;
    auto& out = platform::console::Out();
    if (!texts.greeting.empty()) out.WriteLine(texts.greeting);
    if (texts.startsApplication && !StartApplication()) {
        platform::console::Err().WriteLine("Fatal Error: MFC initialization failed");
        return 1;
    }
    try {
        platform::com::CoInitialize();
        for (const std::string& line : texts.banner) out.WriteLine(line);

        // Paths are taken whole, as bytes.
        std::string source;
        std::string destination;
        if (argc == 1) {
            source = Prompt("Introduzca la localizacion del fichero en texto plano origen");
            destination = Prompt("Introduzca la localizacion del fichero xml de destino");
        } else if (argc == 3) {
            source = argv[1];
            destination = argv[2];
        } else {
            for (const std::string& line : texts.usage) out.WriteLine(line);
            return -1;
        }
        RunConversion(converter, source, destination, shape);
        platform::com::CoUninitialize();
        out.WriteLine(texts.closing);
        return 0;
    } catch (...) {
        return ReportEntryPointException();
    }
}
