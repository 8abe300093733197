// Console entry of the FIN input converter.

#include "converters/common/entry/console_entry.h"
#include "converters/finentrada/finentrada_converter.h"

int main(int argc, char** argv) {
    return RunConsoleEntry(argc, argv, &FinEntradaConverter);
}
