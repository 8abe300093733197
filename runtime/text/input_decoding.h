#pragma once
// Turning the bytes of an input file into one UTF-16 text: byte-order marks, UTF-32, and conversion
// through the platform's code pages. Every decoded unit is kept, NUL units included.

#include <cstdint>
#include <string>

namespace quorix::text::trel {

// Byte-order setting of a document: this value selects big-endian UTF-32 (code page 12000 only).
inline constexpr int32_t kByteOrderBigEndian = 2;

// Replaces text by the decoded bytes. A byte-order mark of UTF-16 or UTF-8 overrides the code page,
// with a warning on the standard error when it differs. Raises CTextException for a code page that is
// not available (the message lists the available ones), a conversion that fails ("Could not convert
// text to unicode:" + the system's text) and a buffer that cannot be allocated ("Not enough memory.").
void DecodeInput(int64_t byteCount, const char* bytes, std::u16string& text, int32_t codePage,
                 int32_t byteOrder);

// Takes the storage of a decoded text that is no longer needed, for the next decoding in this thread to
// reuse (one is kept, by a thread that has decoded before; nothing is allocated): a run decodes one
// group file after the other, and storage allocated afresh each time has its pages faulted in again and
// leaves the heap in pieces.
void GiveBackDecodedStorage(std::u16string&& text);
// The storage given back last (empty when none), for a caller that decodes on its own.
std::u16string TakeDecodedStorage();

// Decodes unitCount 32-bit units (4 bytes each, little-endian unless swap) into UTF-16. A leading
// byte-order mark in either order is dropped; values above U+10FFFF become U+FFFD; values from U+10000
// become surrogate pairs; every other value is kept as one unit.
std::u16string DecodeUtf32(const char* units, int64_t unitCount, bool swap);

}  // namespace quorix::text::trel
