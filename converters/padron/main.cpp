// Console entry of the PADRON converter.

#include "converters/common/entry/console_entry.h"
#include "converters/padron/padron_converter.h"

int main(int argc, char** argv) {
    return RunConsoleEntry(argc, argv, &PadronConverter);
}
