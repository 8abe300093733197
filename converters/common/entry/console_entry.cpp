#include "converters/common/entry/console_entry.h"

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

}  // namespace

int32_t RunConsoleEntry(int argc, char** argv, const ConverterDescription& converter,
                        const RoadShape& shape) {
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
