#pragma once
// The calling thread's last error code, set by the code-page services when they fail, and the
// system's message text for a code.

#include <cstdint>
#include <string>

namespace platform::codepage {

inline constexpr uint32_t kErrorSuccess = 0;
inline constexpr uint32_t kErrorNotEnoughMemory = 8;
inline constexpr uint32_t kErrorInvalidParameter = 87;
inline constexpr uint32_t kErrorInsufficientBuffer = 122;
inline constexpr uint32_t kErrorInvalidFlags = 1004;

uint32_t GetLastError();
void SetLastError(uint32_t code);

// The message text for a code; empty when the system has none.
std::u16string SystemMessageText(uint32_t code);

}  // namespace platform::codepage
