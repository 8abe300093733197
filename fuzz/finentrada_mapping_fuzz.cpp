// A FINENTRADA4 group document through parse, mapping, save and join, checked by the shared harness.

#include "converters/finentrada/finentrada_converter.h"
#include "fuzz/converter_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::FuzzMapping(FinEntradaConverter(), data, size);
}
