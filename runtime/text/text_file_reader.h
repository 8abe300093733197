#pragma once
// Reading a whole input file in one binary read and decoding it (input_decoding.h).

#include <cstdint>
#include <string>

namespace quorix::text::trel {

// True when the file was read and its bytes decoded into text (replaced). False, text untouched, when
// the file is empty or its size cannot be determined. Raises CTextException "Unable to open file
// '<path>'." when it cannot be opened (a directory cannot), "Unable to read file '<path>'." when a read
// fails (a failed read is no empty file), and whatever DecodeInput raises. The path is narrowed with
// NarrowPath (text_file_path.h).
bool ReadTextFile(const std::u16string& path, std::u16string& text, int32_t codePage, int32_t byteOrder);

}  // namespace quorix::text::trel
