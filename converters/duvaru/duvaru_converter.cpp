/*
 * Describes the DUVARU converter to the shared road as one table of values and function pointers:
 * console texts, work files, the expediente as the unit of work, and the factories for document,
 * tagging and mapping. `Describe` fills the table, and `DuvaruConverter` builds it on the first
 * call and hands out the same object afterwards. The record list of the input schema serves both
 * as the table's records and as the source of its record width, so the two stay in step.
 */
#include "converters/duvaru/duvaru_converter.h"

#include <string>

#include "converters/common/road/description/mapping_object.h"
#include "converters/duvaru/duvaru4_document.h"
#include "converters/duvaru/duvaru_tagging.h"
#include "converters/duvaru/mapping/duvaru_input_schema.h"
#include "converters/duvaru/mapping/duvaru_mapping.h"
#include "converters/duvaru/settings.h"

namespace {

// The narrow-character twin of the marker the syntax splits on; the two must stay equal. It is a
// named array because a string literal cannot be a template argument, as `IdentifierAfterMarker`
// needs.
constexpr char kExpedienteMarker[] = "@41#";
// After the marker and the record type "41": the expediente record's columns 3 to 22, `aeo`, `reao` and
// `ceo`.
constexpr std::size_t kExpedienteIdAt = 6;
// The 20 characters are 4 + 13 + 3: in "@41#4120080000000001234079" they start at offset 6, past
// four marker characters and two of record type, and give "2008", "0000000001234" and "079".
constexpr std::size_t kExpedienteIdLength = 20;

constexpr MappingEntryPoints<duvaru::MappingObject> kEntryPoints{&duvaru::MapHeader, &duvaru::MapBodyGroup,
                                                                 nullptr};

// What a line can be read for: every record of the syntax.
constexpr auto kRecordWidth = static_cast<std::size_t>(quorix::layout::WidestRecord(duvaru::in::kRecords));

ConverterDescription Describe() {
    // Designated initialisers have to keep the order in which the fields are declared, in the
    // nested structures too.
    return {
        .console = {.greeting = {},
                    .startsApplication = true,
                    .banner = StarredBanner(
                        true, "Aplicacion de tranformacion a xml del formato duvaru en texto plano",
                        duvaru_settings::kAuthorityLine, duvaru_settings::kDepartmentLine, "Ver: 01-07-2008"),
                    .usage = {"ERROR: numero de argumentos incorrecto",
                              "Uso:", "Mapping <fichero_origen> <fichero_destino>"},
                    .closing = u"Finalizado OK"},
        .files = {.headerInput = "temp_cabecera_duvarup",
                  .headerXml = "temp_cabecera_duvaru.xml",
                  .body = "temp_duvaru",
                  .groupInput = "temp_inmuebles_duvarup",
                  .groupXml = "temp_inmuebles_duvaru.xml",
                  .unitInput = "temp_expdte_err",
                  .madeBeforeChecks = {}},
        .document = PublishedDocument("duvaru", duvaru_settings::kNamespaceUri, duvaru_settings::kSchemaHost,
                                      "luden"),
        .stylesheetPlacement = StylesheetPlacement::AfterFirstLineWhenDeclaration,
        .texts = {.progressUnits = " expedientes",
                  .lastGroup = "Transformado el ultimo grupo de inmuebles.",
                  .unitReport = {"  - Posicion Expediente .... no. ", "  - Id Expediente .......... '"}},
        .unit = {.marker = kExpedienteMarker,
                 .recordName = "EXPEDIENTE",
                 .groupSize = 100,
                 .copyGroupStartFromMarker = true,
                 .identifier =
                     &IdentifierAfterMarker<kExpedienteMarker, kExpedienteIdAt, kExpedienteIdLength>},
        .recordWidth = KeptRecordWidth(kRecordWidth),
        .newDocument = &NewDocument<DUVARU4::DUVARU4Document>,
        .records = duvaru::in::kRecords,
        .newTagging = &duvaru::NewTagging,
        .newMapping = &NewMapping<duvaru::MappingObject, kEntryPoints>,
    };
}

}  // namespace

const ConverterDescription& DuvaruConverter() {
    // A failed initialisation would be tried again on the next call; once it succeeds, the
    // reference stays valid until the program ends.
    static const ConverterDescription converter = Describe();
    return converter;
}
