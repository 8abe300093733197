/*
 * Converts bytes to UTF-16 in three steps: check the arguments, measure the result, then decode if
 * a buffer was given. Measuring comes first even when writing, because the decoders take no
 * capacity and rely on the buffer being large enough. Failures go through one helper that stores
 * the error and yields 0.
 */
#include "platform/codepage/multibyte_to_wide.h"

#include "platform/codepage/code_pages.h"
#include "platform/codepage/last_error.h"
#include "platform/codepage/unicode_decoders.h"
#include "platform/codepage/windows_1252.h"

namespace platform::codepage {

namespace {

// Zero is unambiguous as a failure: at least one byte is required, and in each code page one byte
// or more gives at least one unit.
int64_t Fail(uint32_t code) {
    SetLastError(code);
    return 0;
}

}  // namespace

int64_t MultiByteToWideChar(uint32_t codePage, uint32_t flags, const char* bytes, int64_t byteCount,
                            char16_t* wide, int64_t wideCapacity) {
    // Argument errors are tested before flags, so a call wrong in both ways reports
    // kErrorInvalidParameter.
    if (bytes == nullptr || byteCount <= 0 || wideCapacity < 0 || (wideCapacity > 0 && wide == nullptr)) {
        return Fail(kErrorInvalidParameter);
    }
    if (flags != 0) return Fail(kErrorInvalidFlags);

    int64_t units = 0;
    switch (codePage) {
        case kCodePageWindows1252:
            units = byteCount;
            break;
        case kCodePageUtf8:
            units = MeasureUtf8(bytes, byteCount);
            break;
        case kCodePageUtf16Le:
        case kCodePageUtf16Be:
            // Byte order does not affect the number of units, so both orders share one
            // measurement.
            units = MeasureUtf16(bytes, byteCount);
            break;
        case kCodePageUtf32Le:
            units = MeasureUtf32(bytes, byteCount, false);
            break;
        default:
            return Fail(kErrorInvalidParameter);
    }
    // This is the size query; wide may be null here and must not be touched.
    if (wideCapacity == 0) return units;
    if (wideCapacity < units) return Fail(kErrorInsufficientBuffer);

    switch (codePage) {
        case kCodePageWindows1252:
            DecodeWindows1252(bytes, byteCount, wide);
            break;
        case kCodePageUtf8:
            DecodeUtf8(bytes, byteCount, wide);
            break;
        case kCodePageUtf16Le:
        case kCodePageUtf16Be:
            DecodeUtf16(bytes, byteCount, codePage == kCodePageUtf16Be, wide);
            break;
        // Reached for UTF-32 little-endian alone, since the first switch has already returned for
        // unknown code pages.
        default:
            DecodeUtf32(bytes, byteCount, false, wide);
            break;
    }
    return units;
}

}  // namespace platform::codepage
