/*
 * Builds the command tree that cuts a FINENTRADA4 text step by step down to single record types,
 * and hands it out as one shared object. Control goes from the root through the header and trailer
 * cuts to each expediente, then to each finca, then to each property with its repartos and
 * cultivo. Split commands decide where the text is cut, and the record commands at the leaves
 * apply the layouts. All commands live in one object and point at each other, so that object must
 * stay in place as long as the syntax is used.
 */
#include "converters/finentrada/finentrada4_syntax.h"

#include "converters/common/syntax/syntax_commands.h"
#include "converters/finentrada/finentrada4_layouts.h"

namespace FINENTRADA4 {
namespace {

using namespace syntax_commands;

// Every command has a splitter object of its own; the members stand in the order of the tree.
struct Tree {
    CSplitLines headerLines{1, false};
    // With -1 the cut is counted from the end, so the part before it is the expedientes and the
    // rest is the last line.
    CSplitLines trailerLines{-1, false};
    CSplitAtDelimiter expedienteDelimiter{kExpedienteMarker, false};
    CSplitLines expedienteLines{1, false};
    CSplitAtDelimiter fincaDelimiter{kFincaMarker, false};
    CSplitAtDelimiter fincaLineBreak{u"\r\n", false};
    // Each level below the finca line cuts at the marker of the record that follows, not at its
    // own: SUELO text ends where UNIDAD CONSTRUCTIVA begins. The chain therefore fixes the order
    // in which record types are expected.
    CSplitAtDelimiter sueloDelimiter{kUnidadConstructivaMarker, false};
    CSplitAtDelimiter unidadDelimiter{kConstruccionMarker, false};
    CSplitAtDelimiter construccionDelimiter{kBienesInmueblesMarker, false};
    CSplitAtDelimiter bienInmuebleDelimiter{kBienInmuebleMarker, false};
    CSplitAtDelimiter propertyDelimiter{kRepartoMarker, false};
    CSplitLines bienInmuebleLines{1, false};
    CSplitAtDelimiter situacionFinalDelimiter{kComunidadesMarker, false};
    CSplitAtDelimiter comunidadesDelimiter{kRepresentanteMarker, false};
    CSplitAtDelimiter representanteDelimiter{kSituacionInicialMarker, false};
    CSplitAtDelimiter repartosDelimiter{kCultivoMarker, false};
    CSplitAtDelimiter repartoDelimiter{kRepartoMarker, false};
    CSplitLines repartoLines{1, false};

    trel::CTrelCommandProject root = BuildRootCommand();
    // The last argument repeats the splitter's line count, 1 or -1, and is 0 for delimiter
    // splitters; keep both in step.
    CTrelCommandSplitSingle headerSplit{u"Split once", &headerLines, 0, 1};     // header line / the rest
    CTrelCommandSplitSingle trailerSplit{u"Split once", &trailerLines, 0, -1};  // expedientes / trailer
    CTrelCommandSplitMultiple expedienteSplit{u"Repeated split", &expedienteDelimiter, 0, 0};
    CTrelCommandSplitSingle expedienteGroup{u"Split once", &expedienteLines, 0, 1};
    CTrelCommandSplitMultiple fincaSplit{u"Repeated split", &fincaDelimiter, 0, 0};
    CTrelCommandSplitSingle fincaGroup{u"Split once", &fincaLineBreak, 0, 0};
    CTrelCommandSplitSingle sueloLevel{u"Split once", &sueloDelimiter, 0, 0};
    CTrelCommandSplitSingle unidadLevel{u"Split once", &unidadDelimiter, 0, 0};
    CTrelCommandSplitSingle construccionLevel{u"Split once", &construccionDelimiter, 0, 0};
    CTrelCommandSplitMultiple bienInmuebleSplit{u"Repeated split", &bienInmuebleDelimiter, 0, 0};
    CTrelCommandSplitSingle property{u"Split once", &propertyDelimiter, 0, 0};
    // Both branches of property are split-once commands, so this one carries a counter to keep the
    // sibling names distinct.
    CTrelCommandSplitSingle bienInmuebleGroup{u"Split once (1)", &bienInmuebleLines, 0, 1};
    CTrelCommandSplitSingle situacionFinalLevel{u"Split once", &situacionFinalDelimiter, 0, 0};
    CTrelCommandSplitSingle comunidadesLevel{u"Split once", &comunidadesDelimiter, 0, 0};
    CTrelCommandSplitSingle representanteLevel{u"Split once", &representanteDelimiter, 0, 0};
    CTrelCommandSplitSingle repartosLevel{u"Split once", &repartosDelimiter, 0, 0};
    CTrelCommandSplitMultiple repartoSplit{u"REPARTO", &repartoDelimiter, 0, 0};
    CTrelCommandSplitSingle repartoGroup{u"Split once", &repartoLines, 0, 1};

    RecordCommand cabecera{kCabecera};
    RecordCommand expediente{kExpediente};
    RecordCommand finca{kFinca};
    RecordCommand suelo{kSuelo};
    RecordCommand unidadConstructiva{kUnidadConstructiva};
    RecordCommand construccion{kConstruccion};
    RecordCommand bienInmueble{kBienInmueble};
    RecordCommand situacionFinal{kSituacionFinal};
    RecordCommand comunidadesDeBienes{kComunidadesDeBienes};
    RecordCommand representante{kRepresentante};
    RecordCommand situacionInicial{kSituacionInicial};
    RecordCommand reparto{kReparto};
    RecordCommand porcentajesReparto{kPorcentajesReparto};
    RecordCommand cultivo{kCultivo};
    RecordCommand cola{kCola};

    // Each split-once reads its part with `second` and the rest with `sub`.
    static void Link(CTrelCommandSplitSingle& split, trel::CTrelCommand& part, trel::CTrelCommand& rest) {
        split.second = &part;
        split.sub = &rest;
    }

    // The links are set in the body, when all members exist. They point into this very object, so
    // a copied Tree would still refer to the commands of its source.
    Tree() {
        root.sub = &headerSplit;
        Link(headerSplit, cabecera.Command(), trailerSplit);
        Link(trailerSplit, expedienteSplit, cola.Command());
        expedienteSplit.sub = &expedienteGroup;
        Link(expedienteGroup, expediente.Command(), fincaSplit);
        fincaSplit.sub = &fincaGroup;
        Link(fincaGroup, finca.Command(), sueloLevel);
        Link(sueloLevel, suelo.Command(), unidadLevel);
        Link(unidadLevel, unidadConstructiva.Command(), construccionLevel);
        Link(construccionLevel, construccion.Command(), bienInmuebleSplit);
        bienInmuebleSplit.sub = &property;
        // The part before the first REPARTO marker holds the property and its situation records;
        // the rest holds repartos and cultivo.
        Link(property, bienInmuebleGroup, repartosLevel);
        Link(bienInmuebleGroup, bienInmueble.Command(), situacionFinalLevel);
        Link(situacionFinalLevel, situacionFinal.Command(), comunidadesLevel);
        Link(comunidadesLevel, comunidadesDeBienes.Command(), representanteLevel);
        Link(representanteLevel, representante.Command(), situacionInicial.Command());
        Link(repartosLevel, repartoSplit, cultivo.Command());
        repartoSplit.sub = &repartoGroup;
        // The first line is the REPARTO record, and what follows it is read as percentage pieces.
        Link(repartoGroup, reparto.Command(), porcentajesReparto.Command());
    }
};

}  // namespace

const Syntax& TheSyntax() {
    // Both statics are built once, on the first call, and tree comes first because syntax is made
    // from its members. Later calls return the same object.
    static Tree tree;
    // The command for a single REPARTO block is handed out beside the root, so a caller can reach
    // it without walking the tree.
    static const Syntax syntax{tree.root, tree.repartoGroup};
    return syntax;
}

}  // namespace FINENTRADA4
