/*
 * Builds FIN sources line by line and the console output expected for them, so a test compares a
 * run with text made from the same numbers. The record builders feed SourceLines, which Source
 * joins into one file text. SuccessOutput puts the banner, progress lines and closing lines
 * together in print order. The command-line table takes the addresses of Banner, Usage, Source and
 * SuccessOutput, so their signatures must fit its fields.
 */
#pragma once
// Small FIN input sources for the end-to-end tests, and the console texts a run prints.

#include <string>
#include <vector>

#include "converters/common/syntax/record_layout.h"
#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/finentrada/finentrada4_layouts.h"
#include "converters/finentrada/settings.h"

namespace finentrada_e2e {

using namespace qx_e2e;

// Binds the shared sandbox to this converter's program, so tests pass only the run's arguments.
class Sandbox : public qx_e2e::Sandbox {
  public:
    Sandbox() : qx_e2e::Sandbox(QX_FINENTRADA_BIN) {}
};

inline std::string Header() {
    return quorix::layout::RecordBytes(FINENTRADA4::kCabecera, {{u"tr", "01"},
                                                                {u"teg", "G"},
                                                                {u"cegd", "28"},
                                                                {u"cegec", "079"},
                                                                {u"neg", "AYUNTAMIENTO DE PRUEBA"},
                                                                {u"fgfa", "2008"},
                                                                {u"fgfm", "11"},
                                                                {u"fgfd", "06"},
                                                                {u"hgfh", "12"},
                                                                {u"hgfm", "00"},
                                                                {u"hgfs", "00"}});
}
// Expediente n: its identifier (columns 3-22) is the year, a 13-digit reference and "079"; then the
// branch "V".
inline std::string ExpedienteId(int n, const std::string& year = "2008") {
    std::string reference = std::to_string(n);
    // Zeros fill the reference on the left: 237 becomes "0000000000237" and the identifier
    // "20080000000000237079". An int has too few digits for the subtraction to wrap.
    reference.insert(0, 13 - reference.size(), '0');
    return year + reference + "079";
}
inline std::string Expediente(int n, const std::string& year = "2008") {
    return Record("41", ExpedienteId(n, year) + "V");
}
// Takes the default year, so it keeps 2008 even beside an expediente built with another year.
inline std::string Finca(int n) {
    return Record("11", ExpedienteId(n) + "FINCA");
}
// The digits are fixed and do not follow the number of expedientes.
inline std::string Trailer() {
    return Record("90", "0000001");
}

// Header, the expedientes (each with one FINCA record, every third with a property and its final
// situation), trailer.
inline std::vector<std::string> SourceLines(int expedientes) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= expedientes; ++i) {
        lines.push_back(Expediente(i));
        lines.push_back(Finca(i));
        // With 3 expedientes this gives ten lines: header, three pairs, the two extra records
        // after the third pair, and trailer. With 0, only header and trailer remain.
        if (i % 3 == 0) {
            lines.push_back(Record("15"));
            lines.push_back(Record("46"));
        }
    }
    lines.push_back(Trailer());
    return lines;
}

inline std::string Source(int expedientes) {
    return Lines(SourceLines(expedientes));
}

inline std::string Banner() {
    const std::string stars(79, '*');
    return "\n" + stars + "\nAplicacion de tranformacion a xml del formato fin de entrada en texto plano\n" +
           std::string(finentrada_settings::kAuthorityLine) + "\n" +
           std::string(finentrada_settings::kDepartmentLine) + "\nVer: 06-11-2008\n" + stars + "\n";
}

inline std::string Usage() {
    return "ERROR: numero de argumentos incorrecto\nUso:\nMapping <fichero_origen> <fichero_destino>\n";
}

inline const std::string kLastGroup = "Transformado el ultimo grupo de expdtes.\n";

// What a complete run prints, the prompts excluded.
inline std::string SuccessOutput(const std::vector<int>& groups) {
    // One progress line per entry: 250 expedientes are {100, 100, 50}. An empty list still expects
    // the last-group line.
    return StartOutput(Banner()) + ProgressLines(groups, " expedientes") + kLastGroup + "Finalizado OK\n";
}

}  // namespace finentrada_e2e
