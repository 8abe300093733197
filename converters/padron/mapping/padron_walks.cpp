#include "converters/padron/mapping/padron_tables.h"
#include "converters/padron/padron4_syntax.h"

namespace padron {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

const SyntaxTree kSyntax{PADRON4::TheSyntax().root, in::kNodeNames};
}  // namespace

const quorix::mapping::Walk kWalkCabecera = WalkTo(kSyntax, u"CABECERA");
const quorix::mapping::Walk kWalkCola = WalkTo(kSyntax, u"COLA");
const quorix::mapping::Walk kWalkProperty =
    WalkTo(kSyntax, u"BIEN INMUEBLE", {{1, kCurrentPropertyGroup}, {0, kCurrentProperty}});
const quorix::mapping::Walk kWalkTitular =
    WalkFrom(kSyntax, u"BIEN INMUEBLE", 1, u"TITULAR", {{0, kCurrentTitular}});

}  // namespace padron
