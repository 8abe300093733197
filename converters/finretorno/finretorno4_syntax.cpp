/*
 * Builds, once per process, the tree of split commands that cuts a tagged text into records, and
 * hands out its root. The text loses its first and last line, is cut at the group markers into
 * ever smaller pieces, and each piece ends at a record command for one layout. Splitters, splits
 * and record commands all live in one Tree object, whose constructor joins them.
 */
#include "converters/finretorno/finretorno4_syntax.h"

#include "converters/common/syntax/syntax_commands.h"
#include "converters/finretorno/finretorno4_layouts.h"

namespace FINRETORNO4 {
namespace {

using namespace syntax_commands;

// Every command has a splitter object of its own. Column mode is off throughout; the column width is
// 1 where a first line is cut off, -1 where the last line is, 0 at a delimiter.
struct Tree {
    // The constructor stores addresses of this object's own members in its links, so a Tree must
    // stay where it was built: a copy's links would still lead into the original.
    CSplitLines headerLines{1, false};
    CSplitLines trailerLines{-1, false};
    CSplitAtDelimiter expedienteDelimiter{kExpedienteMarker, false};
    CSplitLines expedienteLines{1, false};
    CSplitAtDelimiter fincaDelimiter{kFincaMarker, false};
    CSplitAtDelimiter fincaLineDelimiter{u"\r\n", false};
    CSplitAtDelimiter unidadConstructivaDelimiter{kUnidadConstructivaMarker, false};
    CSplitAtDelimiter construccionDelimiter{kConstruccionMarker, false};
    // "@1515#" does not contain "@15#", because a 1 and not a # follows its first 15, so the cut
    // per property does not fire on this section marker.
    CSplitAtDelimiter bienesInmueblesDelimiter{kBienesInmueblesMarker, false};
    CSplitAtDelimiter bienInmuebleDelimiter{kBienInmuebleMarker, false};
    // Same marker as repartoDelimiter, but used for one cut at the first "@16#" of a piece; later
    // ones are left for repartoSplit.
    CSplitAtDelimiter repartoPartDelimiter{kRepartoMarker, false};
    CSplitLines bienInmuebleLines{1, false};
    CSplitAtDelimiter comunidadesDelimiter{kComunidadesMarker, false};
    CSplitAtDelimiter representanteDelimiter{kRepresentanteMarker, false};
    CSplitAtDelimiter cultivoDelimiter{kCultivoMarker, false};
    CSplitAtDelimiter repartoDelimiter{kRepartoMarker, false};
    CSplitLines repartoLines{1, false};

    trel::CTrelCommandProject root = BuildRootCommand();
    // The last argument repeats the line count given to the splitter, so change the two together.
    CTrelCommandSplitSingle headerSplit{u"Split once", &headerLines, 0, 1};     // header line / the rest
    CTrelCommandSplitSingle trailerSplit{u"Split once", &trailerLines, 0, -1};  // expedientes / trailer
    CTrelCommandSplitMultiple expedienteSplit{u"Repeated split", &expedienteDelimiter, 0, 0};
    CTrelCommandSplitSingle expedienteLineSplit{u"Split once", &expedienteLines, 0, 1};
    CTrelCommandSplitMultiple fincaSplit{u"Repeated split", &fincaDelimiter, 0, 0};
    CTrelCommandSplitSingle fincaLineSplit{u"Split once", &fincaLineDelimiter, 0, 0};
    CTrelCommandSplitSingle sueloSplit{u"Split once", &unidadConstructivaDelimiter, 0, 0};
    CTrelCommandSplitSingle unidadConstructivaSplit{u"Split once", &construccionDelimiter, 0, 0};
    CTrelCommandSplitSingle construccionSplit{u"Split once", &bienesInmueblesDelimiter, 0, 0};
    CTrelCommandSplitMultiple bienInmuebleSplit{u"Repeated split", &bienInmuebleDelimiter, 0, 0};
    CTrelCommandSplitSingle repartoPartSplit{u"Split once", &repartoPartDelimiter, 0, 0};
    CTrelCommandSplitSingle bienInmuebleLineSplit{u"Split once (1)", &bienInmuebleLines, 0, 1};
    CTrelCommandSplitSingle situacionFinalSplit{u"Split once", &comunidadesDelimiter, 0, 0};
    CTrelCommandSplitSingle comunidadesSplit{u"Split once", &representanteDelimiter, 0, 0};
    CTrelCommandSplitSingle cultivoSplit{u"Split once", &cultivoDelimiter, 0, 0};
    CTrelCommandSplitMultiple repartoSplit{u"REPARTO", &repartoDelimiter, 0, 0};
    CTrelCommandSplitSingle repartoLineSplit{u"Split once", &repartoLines, 0, 1};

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
    RecordCommand reparto{kReparto};
    RecordCommand porcentajesReparto{kPorcentajesReparto};
    RecordCommand cultivo{kCultivo};
    RecordCommand cola{kCola};

    // The links in tree order: a split once hands its first part to `second` and the rest to `sub`.
    Tree() {
        root.sub = &headerSplit;
        headerSplit.second = &cabecera.Command();
        headerSplit.sub = &trailerSplit;
        trailerSplit.second = &expedienteSplit;
        expedienteSplit.sub = &expedienteLineSplit;
        expedienteLineSplit.second = &expediente.Command();
        expedienteLineSplit.sub = &fincaSplit;
        fincaSplit.sub = &fincaLineSplit;
        fincaLineSplit.second = &finca.Command();
        fincaLineSplit.sub = &sueloSplit;
        // Each cut from here to construccionSplit works on what the one before left over, so the
        // markers must come in the order @13#, @14#, @1515#. Tagging writes them for skipped
        // sections too: a 15 straight after an 11 gets "@13#@14#@1515#@15#", which leaves UNIDAD
        // CONSTRUCTIVA and CONSTRUCCION empty.
        sueloSplit.second = &suelo.Command();
        sueloSplit.sub = &unidadConstructivaSplit;
        unidadConstructivaSplit.second = &unidadConstructiva.Command();
        unidadConstructivaSplit.sub = &construccionSplit;
        construccionSplit.second = &construccion.Command();
        construccionSplit.sub = &bienInmuebleSplit;
        bienInmuebleSplit.sub = &repartoPartSplit;
        // The REPARTO part is split off before the property's own lines are cut, or a 16 line
        // would end up in the property's blocks. With records 15, 46 and 16, "@47#@48#@16#" stands
        // before the 16: the 46 goes to SITUACION FINAL, the next two blocks are empty, and the 16
        // goes on to cultivoSplit.
        repartoPartSplit.second = &bienInmuebleLineSplit;
        bienInmuebleLineSplit.second = &bienInmueble.Command();
        bienInmuebleLineSplit.sub = &situacionFinalSplit;
        situacionFinalSplit.second = &situacionFinal.Command();
        situacionFinalSplit.sub = &comunidadesSplit;
        comunidadesSplit.second = &comunidadesDeBienes.Command();
        comunidadesSplit.sub = &representante.Command();
        repartoPartSplit.sub = &cultivoSplit;
        cultivoSplit.second = &repartoSplit;
        repartoSplit.sub = &repartoLineSplit;
        repartoLineSplit.second = &reparto.Command();
        repartoLineSplit.sub = &porcentajesReparto.Command();
        cultivoSplit.sub = &cultivo.Command();
        trailerSplit.sub = &cola.Command();
    }
};

}  // namespace

// The tree is made first because syntax binds a reference to its root. That root is handed out as
// non-const, so all callers share one changeable tree.
const Syntax& TheSyntax() {
    static Tree tree;
    static const Syntax syntax{tree.root};
    return syntax;
}

}  // namespace FINRETORNO4
