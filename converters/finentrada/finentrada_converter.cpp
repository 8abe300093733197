/*
 * Describes the FIN input conversion to the shared road as one value: console texts, work file
 * names, the target document, the unit to cut by, and the functions that make the tagging, the
 * line cutter and the mapping. Nothing is converted here; the road calls those functions. Tagging
 * puts markers in front of the body's records, "@41#" then tells where an expediente starts, and
 * the REPARTO rule cuts its lines for the group text that the FINENTRADA4 syntax splits. Marker,
 * tagging table and syntax must therefore agree.
 */
#include "converters/finentrada/finentrada_converter.h"

#include <algorithm>
#include <string>

#include "converters/common/road/description/mapping_object.h"
#include "converters/finentrada/finentrada4_document.h"
#include "converters/finentrada/finentrada_tagging.h"
#include "converters/finentrada/finentrada_unit_lines.h"
#include "converters/finentrada/mapping/finentrada_input_schema.h"
#include "converters/finentrada/mapping/finentrada_mapping.h"
#include "converters/finentrada/settings.h"

namespace {

// A named array because it is also a template argument below, where a string literal is not
// allowed. The tagging may put closing markers in front of it, as in "@17#@41#41", so it need not
// stand at the start of a line.
constexpr char kExpedienteMarker[] = "@41#";
// After the marker and the record type "41": the expediente record's columns 3 to 22, `aexpov`,
// `rexpov` and `cecoexp`.
constexpr std::size_t kExpedienteIdAt = 6;
// In a line "@41#41..." the identifier takes positions 6 to 25, counted from 0 at the marker.
constexpr std::size_t kExpedienteIdLength = 20;

constexpr MappingEntryPoints<finentrada::MappingObject> kEntryPoints{&finentrada::MapHeader,
                                                                     &finentrada::MapBodyGroup, nullptr};

// What a line can be read for: every record of the syntax, and the REPARTO cut's head and pieces.
constexpr auto kRecordWidth = static_cast<std::size_t>(std::max(
    quorix::layout::WidestRecord(finentrada::in::kRecords), RepartoCutWidth(finentrada::kRepartoCut)));

// The designated initialisers must stay in the order in which the members are declared, or this
// does not compile.
ConverterDescription Describe() {
    return {
        .console = {.greeting = {},
                    .startsApplication = true,
                    .banner = StarredBanner(
                        true, "Aplicacion de tranformacion a xml del formato fin de entrada en texto plano",
                        finentrada_settings::kAuthorityLine, finentrada_settings::kDepartmentLine,
                        "Ver: 06-11-2008"),
                    .usage = {"ERROR: numero de argumentos incorrecto",
                              "Uso:", "Mapping <fichero_origen> <fichero_destino>"},
                    .closing = u"Finalizado OK"},
        // No work file is made before the source checks.
        .files = {.headerInput = "temp_cabecera_finep",
                  .headerXml = "temp_cabecera_fine.xml",
                  .body = "temp_fine",
                  .groupInput = "temp_expdtes_finep",
                  .groupXml = "temp_expdtes_fine.xml",
                  .unitInput = "temp_expdte_err",
                  .madeBeforeChecks = {}},
        .document = PublishedDocument("finentrada", finentrada_settings::kNamespaceUri,
                                      finentrada_settings::kSchemaHost, "luden"),
        .stylesheetPlacement = StylesheetPlacement::AfterFirstLineWhenDeclaration,
        .texts = {.progressUnits = " expedientes",
                  .lastGroup = "Transformado el ultimo grupo de expdtes.",
                  .unitReport = {"  - Posicion Expdte ..... no. ", "  - Id Expdte ..... '"}},
        .unit = {.marker = kExpedienteMarker,
                 .recordName = "EXPEDIENTE",
                 .groupSize = 100,
                 .copyGroupStartFromMarker = true,
                 .identifier =
                     &IdentifierAfterMarker<kExpedienteMarker, kExpedienteIdAt, kExpedienteIdLength>},
        .recordWidth = KeptRecordWidth(kRecordWidth),
        .newDocument = &NewDocument<FINENTRADA4::FINENTRADA4Document>,
        .records = finentrada::in::kRecords,
        .newTagging = &finentrada::NewTagging,
        .newUnitLines = &NewRepartoUnitLines<finentrada::kUnitRule>,
        .newMapping = &NewMapping<finentrada::MappingObject, kEntryPoints>,
    };
}

}  // namespace

const ConverterDescription& FinEntradaConverter() {
    // Built on the first call and kept until the process ends, so callers may hold the reference,
    // and start-up order of static objects does not matter.
    static const ConverterDescription converter = Describe();
    return converter;
}
