#pragma once
// The exception that the text engine raises: a CQuorixException with code 0 and the user flag clear.

#include <string>

#include "runtime/values/exception.h"

namespace quorix::text {

class CTextException : public CQuorixException {
  public:
    explicit CTextException(std::u16string message) : CQuorixException{0, std::move(message), false} {}
};

}  // namespace quorix::text
