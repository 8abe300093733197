/*
 * Builds the command tree that cuts a tagged DUVARU4 text into records and gives out references to
 * its root and record commands. `Tree` owns the splitters and commands, and its constructor links
 * them by pointer. In a single split `second` takes the part before the cut and `sub` the part
 * after it, which a further split may cut again. The links point into the object itself, so the
 * tree has to stay where it was built.
 */
#include "converters/duvaru/duvaru4_syntax.h"

#include "converters/common/syntax/syntax_commands.h"
#include "converters/duvaru/duvaru4_layouts.h"

namespace DUVARU4 {
namespace {

using namespace syntax_commands;

// Every command has a splitter object of its own.
struct Tree {
    // The splitters stand before the commands that hold their addresses, so they are constructed
    // earlier and destroyed later.
    CSplitLines headerLine{1, false};
    // A negative count works from the end: of the lines A, B, T that the header split leaves, A
    // and B go to the repeated split and T to `cola`.
    CSplitLines allButLastLine{-1, false};
    CSplitLines expedienteLine{1, false};
    CSplitLines propertyLine{1, false};
    CSplitAtDelimiter expedienteDelimiter{kExpedienteMarker, false};
    CSplitAtDelimiter propertyDelimiter{kPropertyMarker, false};
    CSplitAtDelimiter comunidadesDelimiter{kComunidadesMarker, false};
    CSplitAtDelimiter representanteDelimiter{kRepresentanteMarker, false};
    CSplitAtDelimiter situacionesDelimiter{kSituacionesInicialesMarker, false};

    trel::CTrelCommandProject root = BuildRootCommand();
    CTrelCommandSplitSingle headerSplit{u"Split once", &headerLine, 0, 1};        // header / the rest
    CTrelCommandSplitSingle trailerSplit{u"Split once", &allButLastLine, 0, -1};  // expedientes / trailer
    CTrelCommandSplitMultiple expedienteSplit{u"Repeated split", &expedienteDelimiter, 0, 0};
    CTrelCommandSplitSingle expedienteGroup{u"Split once", &expedienteLine, 0, 1};  // record / pieces
    CTrelCommandSplitMultiple propertySplit{u"Repeated split", &propertyDelimiter, 0, 0};
    CTrelCommandSplitSingle propertyPiece{u"Split once", &propertyLine, 0, 1};            // record / blocks
    CTrelCommandSplitSingle finalSituation{u"Split once", &comunidadesDelimiter, 0, 0};   // 46 / the rest
    CTrelCommandSplitSingle communities{u"Split once", &representanteDelimiter, 0, 0};    // 47 / the rest
    CTrelCommandSplitSingle representatives{u"Split once", &situacionesDelimiter, 0, 0};  // 48 / 49
    RecordCommand cabecera{kCabecera};
    RecordCommand expediente{kExpediente};
    RecordCommand bienInmueble{kBienInmueble};
    RecordCommand situacionFinal{kSituacionFinal};
    RecordCommand comunidades{kComunidades};
    RecordCommand representante{kRepresentante};
    RecordCommand situacionesIniciales{kSituacionesIniciales};
    RecordCommand cola{kCola};

    Tree() {
        root.sub = &headerSplit;
        headerSplit.second = &cabecera.Command();
        headerSplit.sub = &trailerSplit;
        // Here the first part is not a record but is cut further.
        trailerSplit.second = &expedienteSplit;
        trailerSplit.sub = &cola.Command();
        expedienteSplit.sub = &expedienteGroup;
        expedienteGroup.second = &expediente.Command();
        expedienteGroup.sub = &propertySplit;
        propertySplit.sub = &propertyPiece;
        propertyPiece.second = &bienInmueble.Command();
        propertyPiece.sub = &finalSituation;
        // The three cuts from here down need "@47#", "@48#" and "@49#" in this order; where two
        // stand side by side, as in "@47#@48#", the text between them is empty.
        finalSituation.second = &situacionFinal.Command();
        finalSituation.sub = &communities;
        communities.second = &comunidades.Command();
        communities.sub = &representatives;
        representatives.second = &representante.Command();
        representatives.sub = &situacionesIniciales.Command();
    }
};

}  // namespace

const Syntax& TheSyntax() {
    static Tree tree;
    // Follows the member order of `Syntax`: the eight references after the root share one type, so
    // the compiler would accept two of them swapped.
    static const Syntax syntax{tree.root,
                               tree.cabecera.Command(),
                               tree.expediente.Command(),
                               tree.bienInmueble.Command(),
                               tree.situacionFinal.Command(),
                               tree.comunidades.Command(),
                               tree.representante.Command(),
                               tree.situacionesIniciales.Command(),
                               tree.cola.Command()};
    return syntax;
}

}  // namespace DUVARU4
