/*
 * Builds small source texts and the console output expected for them. Header, Expediente, Property
 * and Trailer each make one record; SourceLines puts them in file order and Source joins them into
 * one text. Expediente and Property both cut their key out of ExpedienteId, so equal numbers give
 * matching records. The output helpers start from Banner and add what a run prints after it.
 */
#pragma once
// Small DUVARU4 sources for the end-to-end tests, and the console texts a run prints.

#include <string>
#include <vector>

#include "converters/common/syntax/record_layout.h"
#include "converters/common/testing/checks/program_run_for_tests.h"
#include "converters/duvaru/duvaru4_layouts.h"
#include "converters/duvaru/duvaru_converter.h"
#include "converters/duvaru/settings.h"

namespace duvaru_e2e {

using namespace qx_e2e;

// Hides the base class of the same name: inside this namespace, plain `Sandbox` means the one
// bound to the duvaru program.
class Sandbox : public qx_e2e::Sandbox {
  public:
    Sandbox() : qx_e2e::Sandbox(QX_DUVARU_BIN) {}
};

// A source line as the work files hold it: as far as a record can be read from it.
inline std::string Kept(const std::string& line) {
    // A line shorter than the record width comes back whole, since substr stops at the end of the
    // text.
    return line.substr(0, DuvaruConverter().recordWidth);
}

inline std::string Header() {
    return quorix::layout::RecordBytes(DUVARU4::kCabecera, {{u"tr", "01"},
                                                            {u"teg", "G"},
                                                            {u"del", "28"},
                                                            {u"ent", "079"},
                                                            {u"neg", "AYUNTAMIENTO DE PRUEBA"},
                                                            {u"fgfa", "2008"},
                                                            {u"fgfm", "07"},
                                                            {u"fgfd", "01"},
                                                            {u"hgfh", "12"},
                                                            {u"hgfm", "00"},
                                                            {u"hgfs", "00"}});
}
// Expediente n: its identifier (columns 3-22) is "2008", a 13-digit reference and "079".
inline std::string ExpedienteId(int n) {
    // Expects n to be zero or more: a minus sign would end up between the padding zeros. For n =
    // 7, twelve zeros go in front, and the result is "20080000000000007079", 20 characters.
    std::string reference = std::to_string(n);
    reference.insert(0, 13 - reference.size(), '0');
    return "2008" + reference + "079";
}
// Expediente n; `faca` is the year of its date of agreement (blank: none).
inline std::string Expediente(int n, std::string_view faca = "") {
    const std::string id = ExpedienteId(n);
    // The key is cut at 4 and 17: year, reference, then "079". Month and day are filled in even
    // when `faca` is blank, so the year alone tells a dated expediente from an undated one.
    return quorix::layout::RecordBytes(DUVARU4::kExpediente, {{u"tr", "41"},
                                                              {u"aeo", id.substr(0, 4)},
                                                              {u"reao", id.substr(4, 13)},
                                                              {u"ceo", id.substr(17)},
                                                              {u"faca", faca},
                                                              {u"facm", "01"},
                                                              {u"facd", "15"}});
}
// Repeats the key of Expediente(n), but its last part goes into `ceco` here, not `ceo`.
inline std::string Property(int n) {
    const std::string id = ExpedienteId(n);
    return quorix::layout::RecordBytes(
        DUVARU4::kBienInmueble,
        {{u"tr", "15"}, {u"aeo", id.substr(0, 4)}, {u"reao", id.substr(4, 13)}, {u"ceco", id.substr(17)}});
}
inline std::string Trailer() {
    return Record("90", "0000001");
}

// Header, the expedientes (expediente i with one property, and final-situation and representative
// records for every third one), trailer.
inline std::vector<std::string> SourceLines(int expedientes) {
    std::vector<std::string> lines{Header()};
    for (int i = 1; i <= expedientes; ++i) {
        lines.push_back(Expediente(i));
        lines.push_back(Property(i));
        // The 46 and 48 records belong to the property just before them, so they must follow it
        // directly. SourceLines(3) gives 10 lines: header, three pairs, two extra records after
        // the third, trailer; SourceLines(0) gives only header and trailer.
        if (i % 3 == 0) {
            lines.push_back(Record("46"));
            lines.push_back(Record("48"));
        }
    }
    lines.push_back(Trailer());
    return lines;
}

inline std::string Source(int expedientes) {
    return Lines(SourceLines(expedientes));
}

// The authority and department come from the settings, so changing them there needs no edit here;
// the other lines are literals and must change together with the program's own text.
inline std::string Banner() {
    const std::string stars(79, '*');
    return "\n" + stars + "\nAplicacion de tranformacion a xml del formato duvaru en texto plano\n" +
           std::string(duvaru_settings::kAuthorityLine) + "\n" +
           std::string(duvaru_settings::kDepartmentLine) + "\nVer: 01-07-2008\n" + stars + "\n";
}

inline std::string Usage() {
    return "ERROR: numero de argumentos incorrecto\nUso:\nMapping <fichero_origen> <fichero_destino>\n";
}

inline std::string Progress(const std::vector<int>& groups) {
    return ProgressLines(groups, " expedientes");
}

// What a complete run prints, the prompts excluded.
inline std::string SuccessOutput(const std::vector<int>& groups) {
    return StartOutput(Banner()) + Progress(groups) +
           "Transformado el ultimo grupo de inmuebles.\nFinalizado OK\n";
}

// Only the opening output that SuccessOutput also begins with, without progress or closing lines.
inline std::string FailureOutput() {
    return StartOutput(Banner());
}

// Written out by hand, not taken from DuvaruConverter().files, so a renamed work file must be
// renamed here too.
inline const std::vector<std::string> kWorkFiles = {
    "temp_cabecera_duvarup",     "temp_cabecera_duvaru.xml", "temp_duvaru",    "temp_inmuebles_duvarup",
    "temp_inmuebles_duvaru.xml", "temp_expdte_err",          "temp_multilinea"};

}  // namespace duvaru_e2e
