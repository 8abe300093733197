// The shared command-line table on the built finentrada program: its usage lines, its prompts and the
// document frame of a conversion: the root in the authority's namespace with its schema location, no
// stylesheet line, the body list and the closing lines.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/command_line_for_tests.h"
#include "converters/finentrada/tests/fixtures.h"

namespace finentrada_e2e {
namespace {

const command_line::Program kProgram{.binary = QX_FINENTRADA_BIN,
                                     .banner = &Banner,
                                     .usage = &Usage,
                                     .source = &Source,
                                     .successOutput = &SuccessOutput,
                                     .destinationStart =
                                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                         "<finentrada xmlns=\"http://www.example.org/finentrada/\" "
                                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                         "xsi:schemaLocation=\"http://www.example.org/finentrada/ "
                                         "http://www.example.org/ws/esquemas/finentrada.xsd\" "
                                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n",
                                     .destinationEnd = "  </luden>\r\n</finentrada>\r\n",
                                     .destinationHolds = {{"xml-stylesheet", 0}}};

QX_SHARED_COMMAND_LINE_TESTS(kProgram);

}  // namespace
}  // namespace finentrada_e2e
