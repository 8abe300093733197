// The shared command-line table on the built finretorno program: its usage lines, its prompts and the
// document frame of a conversion, with its stylesheet line.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/command_line_for_tests.h"
#include "converters/finretorno/tests/fixtures.h"

namespace finretorno_e2e {
namespace {

const command_line::Program kProgram{
    .binary = QX_FINRETORNO_BIN,
    .banner = &Banner,
    .usage = &Usage,
    .source = &Source,
    .successOutput = &SuccessOutput,
    .openCheckLeaves = {"temp_cabecera_finretornop"},
    .destinationStart =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?xml-stylesheet type=\"text/xsl\" "
        "href=\"http://www.example.org/ws/esquemas/finretorno.xsl\"?>\r\n<finretorno ",
    .destinationEnd = "  </ludsa>\r\n</finretorno>\r\n",
    .destinationHolds = {{"<udsa>", 2}}};

QX_SHARED_COMMAND_LINE_TESTS(kProgram);

}  // namespace
}  // namespace finretorno_e2e
