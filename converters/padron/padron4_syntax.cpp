#include "converters/padron/padron4_syntax.h"

#include "converters/common/syntax/syntax_commands.h"
#include "converters/padron/padron4_layouts.h"

namespace PADRON4 {
namespace {

using namespace syntax_commands;

// Every command has a splitter object of its own.
struct Tree {
    CSplitLines firstSplitLines{1, false};
    CSplitLines secondSplitLines{-1, false};
    CSplitLines recordSplitLines{1, false};
    CSplitAtDelimiter propertyDelimiter{kPropertyMarker, false};

    trel::CTrelCommandProject root = BuildRootCommand();
    CTrelCommandSplitSingle firstSplit{u"Split once", &firstSplitLines, 0, 1};     // header line / the rest
    CTrelCommandSplitSingle secondSplit{u"Split once", &secondSplitLines, 0, -1};  // properties / trailer
    CTrelCommandSplitMultiple propertySplit{u"Repeated split", &propertyDelimiter, 0, 0};
    CTrelCommandSplitSingle recordSplit{u"Split once", &recordSplitLines, 0, 1};  // property / holders
    RecordCommand cabecera{kCabecera};
    RecordCommand bienInmueble{kBienInmueble};
    RecordCommand titular{kTitular};
    RecordCommand cola{kCola};

    Tree() {
        root.sub = &firstSplit;
        firstSplit.sub = &secondSplit;
        firstSplit.second = &cabecera.Command();
        secondSplit.sub = &cola.Command();
        secondSplit.second = &propertySplit;
        propertySplit.sub = &recordSplit;
        recordSplit.sub = &titular.Command();
        recordSplit.second = &bienInmueble.Command();
    }
};

}  // namespace

const Syntax& TheSyntax() {
    static Tree tree;
    static const Syntax syntax{tree.root, tree.cabecera.Command(), tree.bienInmueble.Command(),
                               tree.titular.Command(), tree.cola.Command()};
    return syntax;
}

}  // namespace PADRON4
