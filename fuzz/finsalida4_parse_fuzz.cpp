// The FINSALIDA4 syntax over arbitrary text, checked by the shared harness.

#include "converters/finsalida/finsalida_converter.h"
#include "fuzz/converter_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::FuzzParse(FinSalidaConverter(), data, size);
}
