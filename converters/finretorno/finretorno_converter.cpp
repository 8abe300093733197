/*
 * Describes the FIN return conversion as one record of texts, work file names, limits and factory
 * functions for the shared road. Describe fills that record from compile-time constants and small
 * helpers, and FinRetornoConverter keeps the single result. The tagging, unit lines, mapping and
 * document are given as functions to call, so none of them is created here.
 */
#include "converters/finretorno/finretorno_converter.h"

#include <algorithm>
#include <string>

#include "converters/common/road/description/mapping_object.h"
#include "converters/finretorno/finretorno4_document.h"
#include "converters/finretorno/finretorno_tagging.h"
#include "converters/finretorno/finretorno_unit_lines.h"
#include "converters/finretorno/mapping/finretorno_input_schema.h"
#include "converters/finretorno/mapping/finretorno_mapping.h"
#include "converters/finretorno/settings.h"

namespace {

// The same marker stands in the tagging rows for type 41 and, as char16_t text, in the syntax
// header, so all three must change together. Those rows put it last, directly before the record,
// which makes the offset below 4 marker characters plus 2 for the type; the identifier then fills
// offsets 6 to 25.
constexpr char kExpedienteMarker[] = "@41#";
// After the marker and the record type "41": 20 characters.
constexpr std::size_t kExpedienteIdAt = 6;
constexpr std::size_t kExpedienteIdLength = 20;

// Every FIN return document carries the stylesheet line.
std::string Stylesheet(const finretorno::MappingObject&) {
    return PublishedStylesheetLine(finretorno_settings::kStylesheetHost, "finretorno.xsl");
}

// Must stay a compile-time constant, since it is passed to NewMapping as a template argument.
constexpr MappingEntryPoints<finretorno::MappingObject> kEntryPoints{&finretorno::MapHeader,
                                                                     &finretorno::MapBodyGroup, &Stylesheet};

// What a line can be read for: every record of the syntax, and the REPARTO cut's head and pieces.
constexpr auto kRecordWidth = static_cast<std::size_t>(std::max(
    quorix::layout::WidestRecord(finretorno::in::kRecords), RepartoCutWidth(finretorno::kRepartoCut)));

ConverterDescription Describe() {
    // Designated initialisers have to follow the order in which the fields are declared, so a new
    // entry cannot simply go at the end.
    return {
        .console = {.greeting = u"Mapping Application",
                    .startsApplication = false,
                    .banner = StarredBanner(
                        false, "Aplicacion de tranformacion a xml del formato fin de retorno en texto plano",
                        finretorno_settings::kAuthorityLine, finretorno_settings::kDepartmentLine,
                        "Ver: 14-11-2007"),
                    .usage = {"numero de argumentos erroneo", "Uso:", "Mapping origen destino"},
                    .closing = u"OK"},
        .files = {.headerInput = "temp_cabecera_finretornop",
                  .headerXml = "temp_cabecera_finretorno.xml",
                  .body = "temp_finretorno",
                  .groupInput = "temp_inmuebles_finretornop",
                  .groupXml = "temp_inmuebles_finretorno.xml",
                  .unitInput = "temp_expdte_err",
                  .madeBeforeChecks = {WorkFile::HeaderInput}},
        .document = PublishedDocument("finretorno", finretorno_settings::kNamespaceUri,
                                      finretorno_settings::kSchemaHost, "ludsa"),
        .stylesheetPlacement = StylesheetPlacement::AfterFirstDeclarationLine,
        .texts = {.progressUnits = " expedientes",
                  .lastGroup = "Transformado el ultimo grupo de expedientes",
                  .unitReport = {"  - Posicion Expediente .... no. ", "  - Id Expdte .......... '"}},
        .unit = {.marker = kExpedienteMarker,
                 .recordName = "EXPEDIENTE",
                 .groupSize = 100,
                 .copyGroupStartFromMarker = true,
                 .identifier =
                     &IdentifierAfterMarker<kExpedienteMarker, kExpedienteIdAt, kExpedienteIdLength>},
        .recordWidth = KeptRecordWidth(kRecordWidth),
        .newDocument = &NewDocument<FINRETORNO4::FINRETORNO4Document>,
        .records = finretorno::in::kRecords,
        .newTagging = &finretorno::NewTagging,
        .newUnitLines = &NewRepartoUnitLines<finretorno::kUnitRule>,
        .newMapping = &NewMapping<finretorno::MappingObject, kEntryPoints>,
    };
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference may be held; later
// calls return the same object.
const ConverterDescription& FinRetornoConverter() {
    static const ConverterDescription converter = Describe();
    return converter;
}
