// Console entry of the PADRON converter: banner, the two paths from the command line or the prompts,
// one conversion, and the report of whatever failure reaches here.

#include <string>

#include "converters/common/application_object.h"
#include "converters/common/exception_report.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/settings.h"
#include "platform/com/com_init.h"
#include "platform/console/console.h"

namespace {

const std::string kStars(79, '*');

std::string Prompt(const char* question) {
    platform::console::Out().WriteLine(question);
    std::string line;
    if (!platform::console::ReadLine(line)) line.clear();
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    auto& out = platform::console::Out();
    out.WriteLine(u"Mapping Application");
    if (!StartApplication()) {
        platform::console::Err().WriteLine("Fatal Error: MFC initialization failed");
        return 1;
    }
    try {
        platform::com::CoInitialize();
        out.WriteLine();
        out.WriteLine(kStars);
        out.WriteLine("Aplicacion de tranformacion a xml del formato padron en texto plano");
        out.WriteLine(padron_settings::kAuthorityLine);
        out.WriteLine(padron_settings::kDepartmentLine);
        out.WriteLine("Ver: 18-03-2009");
        out.WriteLine(kStars);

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
            out.WriteLine("numero de argumentos erroneo");
            out.WriteLine("Uso:");
            out.WriteLine("Mapping origen destino");
            return -1;
        }
        {
            MappingObject mappingObject;
            mappingObject.Run(source, destination);
        }
        platform::com::CoUninitialize();
        out.WriteLine(u"Finalizado OK");
        return 0;
    } catch (...) {
        return ReportEntryPointException();
    }
}
