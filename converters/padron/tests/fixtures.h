#pragma once
// Small PADRON4 sources for the end-to-end tests, and the console texts a run prints.

#include <string>
#include <vector>

#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/padron/padron_converter.h"
#include "converters/padron/settings.h"

namespace padron_e2e {

using namespace qx_e2e;

class Sandbox : public qx_e2e::Sandbox {
  public:
    Sandbox() : qx_e2e::Sandbox(QX_PADRON_BIN) {}
};

// A source line as the work files hold it: as far as a record can be read from it.
inline std::string Kept(const std::string& line) {
    return line.substr(0, PadronConverter().recordWidth);
}

inline std::string Header() {
    return Record("01", "G123456789AYUNTAMIENTO DE PRUEBA         2009031812000");
}
inline std::string Property(int n) {
    std::string id = std::to_string(100000 + n);
    return Record("53", "28079" + id + "A");
}
inline std::string Holder(int n) {
    return Record("54", "TITULAR " + std::to_string(n));
}
inline std::string Trailer() {
    return Record("90", "000000001");
}

// Header, the properties (property i with i % 3 holders), trailer.
inline std::vector<std::string> SourceLines(int properties) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= properties; ++i) {
        lines.push_back(Property(i));
        for (int h = 0; h < i % 3; ++h) lines.push_back(Holder(h));
    }
    lines.push_back(Trailer());
    return lines;
}

inline std::string Source(int properties) {
    return Lines(SourceLines(properties));
}

inline std::string Banner() {
    const std::string stars(79, '*');
    return "Mapping Application\n\n" + stars + "\n" +
           "Aplicacion de tranformacion a xml del formato padron en texto plano\n" +
           std::string(padron_settings::kAuthorityLine) + "\n" +
           std::string(padron_settings::kDepartmentLine) + "\nVer: 18-03-2009\n" + stars + "\n";
}

inline std::string Usage() {
    return "numero de argumentos erroneo\nUso:\nMapping origen destino\n";
}

inline std::string Progress(const std::vector<int>& groups) {
    return ProgressLines(groups, " inmuebles");
}

// What a complete run prints, the prompts excluded.
inline std::string SuccessOutput(const std::vector<int>& groups) {
    return StartOutput(Banner()) + Progress(groups) +
           "Transformado el ultimo grupo de inmuebles\nFinalizado OK\n";
}

inline std::string FailureOutput() {
    return StartOutput(Banner());
}

}  // namespace padron_e2e
