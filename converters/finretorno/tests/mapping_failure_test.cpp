// The built converter on the bundled sample, whose expedientes of the "F" branch reach the SUELO,
// UNIDAD CONSTRUCTIVA and BIEN INMUEBLE lists (a property with a representative, economic and tax
// data among them): a complete run to a well-formed destination; and the same source with a
// property whose street code is no number, reported under the property label.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "converters/finretorno/tests/fixtures.h"

namespace finretorno_e2e {
namespace {

std::string Sample() {
    return ReadBytes(std::string(QX_SOURCE_DIR) + "/samples/finretorno.txt");
}

TEST(FinretornoProgramRun, TheSampleConvertsWithTheListsOfItsFincas) {
    Sandbox box;
    box.Write("src.txt", Sample());
    const RunResult r = box.Run({"src.txt", "out.xml"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.ends_with(
        "Transformados a xml:  3 expedientes\nTransformado el ultimo grupo de expedientes\nOK\n"))
        << r.out;
    EXPECT_EQ(box.Files(), (std::set<std::string>{"out.xml", "src.txt"}));
    ASSERT_TRUE(box.WellFormed("out.xml"));
    const std::string out = box.Read("out.xml");
    const struct {
        const char* element;
        int count;
    } expected[] = {
        // The "R" expediente's FINCA adds one entry to each list, and its property without expediente
        // data its `bicreg`.
        {"<lsuelocs>", 3}, {"<suelocs>", 3}, {"<luccs>", 3},   {"<uccs>", 3},    {"<lbics>", 3},
        {"<bij>", 4},      {"<lors>", 3},  // two FINCAs' and a property's
        {"<debi>", 3},     {"<rep>", 2},     {"<inft>", 1},    {"<cucm>", 1},    {"<sft>", 2},
        {"<cbi>", 2},      {"<conscs>", 2},  {"<sprcs>", 2},   {"<reparcs>", 2}, {"<irepc>", 4},
        {"<irepl>", 0},    {"<elemsr>", 1},  {"<fincacs>", 4}, {"<bicreg>", 1},
    };
    for (const auto& e : expected) EXPECT_EQ(Count(out, e.element), e.count) << e.element;
    // The "R" FINCA reaches every list of its branch, in schema order.
    const size_t begin = out.find("<elemsr>");
    const std::string elemsr = out.substr(begin, out.find("</elemsr>") - begin);
    size_t at = 0;
    for (const char* list : {"<fincacs>", "<lsuelocs>", "<luccs>", "<lbics>", "<lsf>", "<lcbi>", "<lconscs>",
                             "<lsprcs>", "<lreparcs>", "<bicreg>"}) {
        const size_t found = elemsr.find(list, at);
        ASSERT_NE(found, std::string::npos) << list;
        at = found;
    }
}

TEST(FinretornoProgramRun, AFailingPropertyIsReportedUnderItsLabel) {
    std::string source = Sample();
    const size_t property = source.find("\r\n15") + 2;
    source.replace(property + 195, 5, "NC   ");  // cvp, columns 196-200
    Sandbox box;
    box.Write("src.txt", source);
    const RunResult r = box.Run({"src.txt", "out.xml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Error detectado en ..... Registro:\n  - Posicion Expediente .... no. 1\n"
                         "  - Id Expdte .......... '20090000000012345280'\n"
                         "  - Tipo Registro ..... 'RELACIONADOS CON BIENES INMUEBLES (15,46,47,48)'\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.err,
              "Exception: 'NC' could not be parsed as double\n"
              "Exceptionstd: Conversion cancelada. Corrige los errores antes de intentarlo de nuevo\n");
}

}  // namespace
}  // namespace finretorno_e2e
