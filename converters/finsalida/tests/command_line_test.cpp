// The shared command-line table on the built finsalida program: its usage lines, its prompts and the
// document frame of a conversion: the stylesheet line once, the header, the fincas, the closing lines.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/command_line_for_tests.h"
#include "converters/finsalida/tests/fixtures.h"

namespace finsalida_e2e {
namespace {

const command_line::Program kProgram{
    .binary = QX_FINSALIDA_BIN,
    .banner = &Banner,
    .usage = &Usage,
    .source = &Source,
    .successOutput = &SuccessOutput,
    .openCheckLeaves = {"temp_cab_finsalidap"},
    .destinationStart =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?xml-stylesheet type=\"text/xsl\" "
        "href=\"http://www.example.org/ws/esquemas/finsalida.xsl\"?>\r\n<finsalida "
        "xmlns=\"http://www.example.org/finsalida\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.example.org/finsalida "
        "http://www.example.org/ws/esquemas/finsalida.xsd\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
        "\t<cabecera>\r\n",
    .destinationEnd = "\t\t</udsa>\r\n  </ludsa>\r\n</finsalida>\r\n",
    .destinationHolds = {{"<udsa>", 2}, {"xml-stylesheet", 1}}};

QX_SHARED_COMMAND_LINE_TESTS(kProgram);

}  // namespace
}  // namespace finsalida_e2e
