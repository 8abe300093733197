/*
 * Keeps one error code per thread, which a failing service stores and its caller reads back, and
 * maps known codes to fixed texts. Reading does not reset the code, so it stays until the next
 * store.
 */
#include "platform/codepage/last_error.h"

namespace platform::codepage {

namespace {
// Being thread-local, a failure on one thread cannot overwrite the code another thread is about to
// read.
thread_local uint32_t lastError = kErrorSuccess;
}  // namespace

uint32_t GetLastError() {
    return lastError;
}

void SetLastError(uint32_t code) {
    lastError = code;
}

std::u16string SystemMessageText(uint32_t code) {
    switch (code) {
        case kErrorSuccess:
            return u"The operation completed successfully.";
        case kErrorNotEnoughMemory:
            return u"Not enough memory to complete the operation.";
        case kErrorInvalidParameter:
            return u"An argument is not valid.";
        case kErrorInsufficientBuffer:
            return u"The buffer is too small for the result.";
        case kErrorInvalidFlags:
            return u"The flags are not valid.";
        default:
            return {};
    }
}

}  // namespace platform::codepage
