// Console entry of the DUVARU converter.

#include "converters/common/entry/console_entry.h"
#include "converters/duvaru/duvaru_converter.h"

int main(int argc, char** argv) {
    return RunConsoleEntry(argc, argv, &DuvaruConverter);
}
