#pragma once
// The exception that the text engine raises: a CQuorixException with code 0 and the user flag clear.

#include <string>

#include "runtime/values/exception.h"

namespace quorix::text {

class CTextException : public CQuorixException {
  public:
    explicit CTextException(std::u16string message) : CQuorixException{0, std::move(message), false} {}
};

// The engine's buffer could not be had: reported as any of the engine's errors, but no record's fault.
class CTextMemoryException : public CTextException {
  public:
    CTextMemoryException() : CTextException(u"Not enough memory.") {}
};

}  // namespace quorix::text
