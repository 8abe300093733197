// The shared command-line table on the built duvaru program: its usage lines, its prompts and the
// document frame of a conversion.

#include <gtest/gtest.h>

#include "converters/common/testing/checks/command_line_for_tests.h"
#include "converters/duvaru/tests/fixtures.h"

namespace duvaru_e2e {
namespace {

const command_line::Program kProgram{
    .binary = QX_DUVARU_BIN,
    .banner = &Banner,
    .usage = &Usage,
    .source = &Source,
    .successOutput = &SuccessOutput,
    .destinationStart =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<duvaru xmlns=\"" +
        std::string(duvaru_settings::kNamespaceUri.begin(), duvaru_settings::kNamespaceUri.end()) + "\"",
    .destinationEnd = "  </luden>\r\n</duvaru>\r\n"};

QX_SHARED_COMMAND_LINE_TESTS(kProgram);

}  // namespace
}  // namespace duvaru_e2e
