#pragma once
// Small FIN return sources for the end-to-end tests of the shell, and the console texts a run prints.

#include <string>
#include <vector>

#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/finretorno/settings.h"

namespace finretorno_e2e {

using namespace qx_e2e;

class Sandbox : public qx_e2e::Sandbox {
  public:
    Sandbox() : qx_e2e::Sandbox(QX_FINRETORNO_BIN) {}
};

inline std::string Header() {
    return Record("01", "G28079");
}
// Expediente n: its identifier (columns 3-22) is "2007", a 13-digit reference and "F  ".
inline std::string ExpedienteId(int n) {
    std::string reference = std::to_string(n);
    reference.insert(0, 13 - reference.size(), '0');
    return "2007" + reference + "F  ";
}
inline std::string Expediente(int n, const std::string& year = "2007") {
    return Record("41", year + ExpedienteId(n).substr(4));
}
inline std::string Finca() {
    return Record("11", "FINCA");
}
inline std::string Trailer() {
    return Record("90", "0000001");
}

// Header, the expedientes (each with one FINCA record), trailer.
inline std::vector<std::string> SourceLines(int expedientes) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= expedientes; ++i) {
        lines.push_back(Expediente(i));
        lines.push_back(Finca());
    }
    lines.push_back(Trailer());
    return lines;
}

inline std::string Source(int expedientes) {
    return Lines(SourceLines(expedientes));
}

inline std::string Banner() {
    const std::string stars(79, '*');
    return "Mapping Application\n" + stars +
           "\nAplicacion de tranformacion a xml del formato fin de retorno en texto plano\n" +
           std::string(finretorno_settings::kAuthorityLine) + "\n" +
           std::string(finretorno_settings::kDepartmentLine) + "\nVer: 14-11-2007\n" + stars + "\n";
}

inline std::string Usage() {
    return "numero de argumentos erroneo\nUso:\nMapping origen destino\n";
}

inline std::string SuccessOutput(const std::vector<int>& groups) {
    return StartOutput(Banner()) + ProgressLines(groups, " expedientes") +
           "Transformado el ultimo grupo de expedientes\nOK\n";
}

}  // namespace finretorno_e2e
