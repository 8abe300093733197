#pragma once
// Small FIN output sources for the end-to-end tests of the shell, and the console texts a run prints.

#include <string>
#include <vector>

#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/finsalida/finsalida_converter.h"
#include "converters/finsalida/settings.h"

namespace finsalida_e2e {

using namespace qx_e2e;

class Sandbox : public qx_e2e::Sandbox {
  public:
    Sandbox() : qx_e2e::Sandbox(QX_FINSALIDA_BIN) {}
};

// A source line as the work files hold it: as far as a record can be read from it.
inline std::string Kept(const std::string& line) {
    return line.substr(0, FinSalidaConverter().recordWidth);
}

inline std::string Header() {
    return Record("01", "G28079");
}
// Finca n: its identifier (record columns 24-44: `cd`, `cm`, `bice`, `pcat1`, `pcat2`) holds n in `pcat1`.
inline std::string FincaId(int n, const std::string& pcat1 = "") {
    std::string number = std::to_string(n);
    number.insert(0, 7 - number.size(), '0');
    return "28079AA" + (pcat1.empty() ? number : pcat1) + "0000000";
}
inline std::string Finca(int n, const std::string& pcat1 = "") {
    return Record("11", std::string(21, ' ') + FincaId(n, pcat1));
}
// The trailer with its finca count (COLA columns 10-16).
inline std::string Trailer(const std::string& fincas = "0000001") {
    return Record("90", std::string(7, '0') + fincas);
}

// Header, the fincas, trailer; fincas 2, 5, 8 ... have a BIEN INMUEBLE record with a COMUNIDADES DE
// BIENES record, so that the finca after each carries the markers that close them.
inline std::vector<std::string> SourceLines(int fincas) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= fincas; ++i) {
        lines.push_back(Finca(i));
        if (i % 3 == 2) {
            lines.push_back(Record("15"));
            lines.push_back(Record("47"));
        }
    }
    lines.push_back(Trailer());
    return lines;
}

inline std::string Source(int fincas) {
    return Lines(SourceLines(fincas));
}

inline std::string Banner() {
    const std::string stars(79, '*');
    return "Mapping Application\n\n" + stars +
           "\nAplicacion de tranformacion a xml del formato fin de salida en texto plano\n" +
           std::string(finsalida_settings::kAuthorityLine) + "\n" +
           std::string(finsalida_settings::kDepartmentLine) + "\nVer: 16-11-2007\n" + stars + "\n";
}

inline std::string Usage() {
    return "numero de argumentos erroneo\nUso:\nMapping origen destino\n";
}

inline std::string Progress(const std::vector<int>& groups) {
    return ProgressLines(groups, " fincas");
}

// What a complete run prints after the banner, the prompts excluded.
inline std::string RunOutput(const std::vector<int>& groups) {
    return "\n\nIniciando transformacion\n" + Progress(groups) + "Transformado el ultimo grupo de fincas\n";
}

inline std::string SuccessOutput(const std::vector<int>& groups) {
    return Banner() + RunOutput(groups) + "Finalizado OK\n";
}

}  // namespace finsalida_e2e
