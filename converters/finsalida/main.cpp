// Console entry of the FIN output converter.

#include "converters/common/entry/console_entry.h"
#include "converters/finsalida/finsalida_converter.h"

int main(int argc, char** argv) {
    return RunConsoleEntry(argc, argv, &FinSalidaConverter);
}
