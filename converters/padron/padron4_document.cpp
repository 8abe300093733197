#include "converters/padron/padron4_document.h"

#include "converters/padron/padron4_syntax.h"

namespace PADRON4 {

PADRON4Document::PADRON4Document() {
    rootCommand = &TheSyntax().root;
}

PADRON4Document::~PADRON4Document() = default;

}  // namespace PADRON4
