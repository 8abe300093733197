#include "converters/padron/mapping/padron_tables.h"
#include "converters/padron/padron4_syntax.h"

namespace padron {

namespace {
using quorix::mapping::SyntaxTree;
using quorix::mapping::WalkFrom;
using quorix::mapping::WalkTo;

const SyntaxTree& Syntax() {
    static const SyntaxTree syntax{PADRON4::TheSyntax().root, in::kNodeNames};
    return syntax;
}
}  // namespace

const quorix::mapping::Walk& WalkCabecera() {
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"CABECERA");
    return walk;
}
const quorix::mapping::Walk& WalkCola() {
    static const quorix::mapping::Walk walk = WalkTo(Syntax(), u"COLA");
    return walk;
}
const quorix::mapping::Walk& WalkProperty() {
    static const quorix::mapping::Walk walk =
        WalkTo(Syntax(), u"BIEN INMUEBLE", {{1, kCurrentPropertyGroup}, {0, kCurrentProperty}});
    return walk;
}
const quorix::mapping::Walk& WalkTitular() {
    static const quorix::mapping::Walk walk =
        WalkFrom(Syntax(), u"BIEN INMUEBLE", 1, u"TITULAR", {{0, kCurrentTitular}});
    return walk;
}

}  // namespace padron
