/*
 * Builds the tree of commands that cuts a FINSALIDA4 text into records and hands it out as one
 * shared Syntax. Text enters at the root, gives its first line to CABECERA and its last to COLA,
 * and the lines between are cut into fincas. Within a finca, a chain of single splits takes off
 * one group after another and passes the rest on, so the groups have to come in the order of the
 * chain. The leaves are record commands built from the layouts.
 */
#include "converters/finsalida/finsalida4_syntax.h"

#include "converters/common/syntax/syntax_commands.h"
#include "converters/finsalida/finsalida4_layouts.h"

namespace FINSALIDA4 {
namespace {

using namespace syntax_commands;

// Every command has a splitter object of its own. A single split gives its part to `second` and its
// rest to `sub`; a repeated split gives every piece to `sub`.
struct Tree {
    CSplitLines headerLines{1, false};
    // A count of -1 cuts at the last line, where 1 cuts after the first. Each split that uses a
    // line splitter repeats its count as the last argument, so the two change together.
    CSplitLines trailerLines{-1, false};
    CSplitLines fincaLines{1, false};
    CSplitLines bienInmuebleLines{1, false};
    CSplitLines repartoLines{1, false};
    CSplitAtDelimiter fincaDelimiter{kFincaMarker, false};
    CSplitAtDelimiter sueloDelimiter{kSueloEndMarker, false};
    CSplitAtDelimiter unidadConstructivaDelimiter{kUnidadConstructivaEndMarker, false};
    CSplitAtDelimiter construccionDelimiter{kConstruccionEndMarker, false};
    CSplitAtDelimiter propertiesDelimiter{kRepartoMarker, false};
    CSplitAtDelimiter bienInmuebleDelimiter{kBienInmuebleMarker, false};
    CSplitAtDelimiter situacionFinalDelimiter{kSituacionFinalEndMarker, false};
    CSplitAtDelimiter comunidadesDelimiter{kComunidadesEndMarker, false};
    CSplitAtDelimiter distributionDelimiter{kCultivoMarker, false};
    // Uses the same marker as propertiesDelimiter: that one separates the properties from the
    // distribution lines once, and this one then cuts the distribution part into single REPARTO
    // groups.
    CSplitAtDelimiter repartoDelimiter{kRepartoMarker, false};

    trel::CTrelCommandProject root = BuildRootCommand();
    CTrelCommandSplitSingle headerSplit{u"Split once", &headerLines, 0, 1};     // header / the rest
    CTrelCommandSplitSingle trailerSplit{u"Split once", &trailerLines, 0, -1};  // fincas / trailer
    CTrelCommandSplitMultiple fincaSplit{u"Repeated split", &fincaDelimiter, 0, 0};
    CTrelCommandSplitSingle fincaRecordSplit{u"Split once", &fincaLines, 0, 1};  // FINCA / the rest
    CTrelCommandSplitSingle sueloSplit{u"Split once", &sueloDelimiter, 0, 0};
    CTrelCommandSplitSingle unidadConstructivaSplit{u"Split once", &unidadConstructivaDelimiter, 0, 0};
    CTrelCommandSplitSingle construccionSplit{u"Split once", &construccionDelimiter, 0, 0};
    CTrelCommandSplitSingle propertiesSplit{u"Split once", &propertiesDelimiter, 0, 0};
    CTrelCommandSplitMultiple bienInmuebleSplit{u"Repeated split", &bienInmuebleDelimiter, 0, 0};
    CTrelCommandSplitSingle bienInmuebleRecordSplit{u"Split once", &bienInmuebleLines, 0, 1};
    CTrelCommandSplitSingle situacionFinalSplit{u"Split once", &situacionFinalDelimiter, 0, 0};
    CTrelCommandSplitSingle comunidadesSplit{u"Split once", &comunidadesDelimiter, 0, 0};
    CTrelCommandSplitSingle distributionSplit{u"Split once", &distributionDelimiter, 0, 0};
    // Named after the record, unlike the other splits; the layout used one level further down is
    // also called "REPARTO".
    CTrelCommandSplitMultiple repartoSplit{u"REPARTO", &repartoDelimiter, 0, 0};
    CTrelCommandSplitSingle repartoRecordSplit{u"Split once", &repartoLines, 0, 1};  // REPARTO / pieces

    RecordCommand cabecera{kCabecera};
    RecordCommand finca{kFinca};
    RecordCommand suelo{kSuelo};
    RecordCommand unidadConstructiva{kUnidadConstructiva};
    RecordCommand construccion{kConstruccion};
    RecordCommand bienInmueble{kBienInmueble};
    RecordCommand situacionFinal{kSituacionFinal};
    RecordCommand comunidadesDeBienes{kComunidadesDeBienes};
    RecordCommand representante{kRepresentante};
    RecordCommand reparto{kReparto};
    RecordCommand porcentajesReparto{kPorcentajesReparto};
    RecordCommand cultivo{kCultivo};
    RecordCommand cola{kCola};

    // Links the members by raw pointers to one another. A copied Tree would still point into the
    // one it was copied from, so the object has to stay where it was built.
    Tree() {
        root.sub = &headerSplit;
        headerSplit.second = &cabecera.Command();
        headerSplit.sub = &trailerSplit;
        trailerSplit.second = &fincaSplit;
        trailerSplit.sub = &cola.Command();
        fincaSplit.sub = &fincaRecordSplit;
        fincaRecordSplit.second = &finca.Command();
        fincaRecordSplit.sub = &sueloSplit;
        sueloSplit.second = &suelo.Command();
        sueloSplit.sub = &unidadConstructivaSplit;
        unidadConstructivaSplit.second = &unidadConstructiva.Command();
        unidadConstructivaSplit.sub = &construccionSplit;
        construccionSplit.second = &construccion.Command();
        construccionSplit.sub = &propertiesSplit;
        propertiesSplit.second = &bienInmuebleSplit;
        propertiesSplit.sub = &distributionSplit;
        bienInmuebleSplit.sub = &bienInmuebleRecordSplit;
        bienInmuebleRecordSplit.second = &bienInmueble.Command();
        bienInmuebleRecordSplit.sub = &situacionFinalSplit;
        situacionFinalSplit.second = &situacionFinal.Command();
        situacionFinalSplit.sub = &comunidadesSplit;
        comunidadesSplit.second = &comunidadesDeBienes.Command();
        comunidadesSplit.sub = &representante.Command();
        distributionSplit.second = &repartoSplit;
        distributionSplit.sub = &cultivo.Command();
        repartoSplit.sub = &repartoRecordSplit;
        repartoRecordSplit.second = &reparto.Command();
        // Receives what follows the first line of a REPARTO group, which is where the driver's
        // percentage pieces stand.
        repartoRecordSplit.sub = &porcentajesReparto.Command();
    }
};

}  // namespace

const Syntax& TheSyntax() {
    // Built on the first call and kept until the program ends, because the commands point into it.
    // It is declared before the syntax, which needs its finished root and is destroyed first.
    static Tree tree;
    static const Syntax syntax{tree.root};
    return syntax;
}

}  // namespace FINSALIDA4
