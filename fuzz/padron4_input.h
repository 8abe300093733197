#pragma once
// The fuzzer's bytes as one of the driver's group work files: decoded in code page 1252 (byte-order
// marks honoured) and parsed as Load parses, the document keeping the decoded text so that the field
// values are views into it. Failures of the decoding and of the parse propagate.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "converters/padron/padron4_document.h"
#include "runtime/text/input_decoding.h"

inline void ParseAsWorkFile(const uint8_t* data, size_t size, PADRON4::PADRON4Document& document) {
    std::u16string text;
    quorix::text::trel::DecodeInput(static_cast<int64_t>(size), reinterpret_cast<const char*>(data), text,
                                    1252, 1);
    document.Parse(document.generator.KeepInput(std::move(text)));
}
