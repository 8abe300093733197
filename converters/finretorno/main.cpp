// Console entry of the FIN return converter.

#include "converters/common/entry/console_entry.h"
#include "converters/finretorno/finretorno_converter.h"

int main(int argc, char** argv) {
    return RunConsoleEntry(argc, argv, &FinRetornoConverter);
}
