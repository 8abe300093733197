#include "converters/finentrada/finentrada_converter.h"

#include <string>

#include "converters/finentrada/finentrada4_document.h"
#include "converters/finentrada/finentrada_tagging.h"
#include "converters/finentrada/finentrada_unit_lines.h"
#include "converters/finentrada/mapping/finentrada_mapping.h"
#include "converters/finentrada/mapping_object.h"
#include "converters/finentrada/settings.h"

namespace {

constexpr char kExpedienteMarker[] = "@41#";
constexpr std::size_t kExpedienteIdLength = 20;

// After the marker and the record type "41": the expediente record's columns 3 to 22, `aexpov`,
// `rexpov` and `cecoexp`; what of them the line holds. A line without the marker has no identifier.
std::string ExpedienteIdentifier(std::string_view line) {
    return TextAfterMarker(line, kExpedienteMarker, 6, kExpedienteIdLength);
}

// No stylesheet line in this converter's documents.
std::string NoStylesheet(const MappingObject&) {
    return {};
}

constexpr MappingEntryPoints<MappingObject> kEntryPoints{&MapHeader, &MapBodyGroup, &NoStylesheet};

std::u16string SchemaLocation() {
    std::u16string location(finentrada_settings::kNamespaceUri);
    location += u" ";
    location += finentrada_settings::kSchemaHost;
    location += u"/ws/esquemas/finentrada.xsd";
    return location;
}

ConverterDescription Describe() {
    const std::string stars(79, '*');
    return {
        .console = {.greeting = {},
                    .startsApplication = true,
                    .banner = {"", stars,
                               "Aplicacion de tranformacion a xml del formato fin de entrada en texto plano",
                               std::string(finentrada_settings::kAuthorityLine),
                               std::string(finentrada_settings::kDepartmentLine), "Ver: 06-11-2008", stars},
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
        .document = {.root = "finentrada",
                     .namespaceUri = std::u16string(finentrada_settings::kNamespaceUri),
                     .schemaLocation = SchemaLocation(),
                     .bodyList = "luden"},
        .stylesheetPlacement = StylesheetPlacement::AfterFirstLineWhenDeclaration,
        .texts = {.progressUnits = " expedientes",
                  .lastGroup = "Transformado el ultimo grupo de expdtes.",
                  .unitReport = {"  - Posicion Expdte ..... no. ", "  - Id Expdte ..... '"}},
        .unit = {.marker = kExpedienteMarker,
                 .recordName = "EXPEDIENTE",
                 .groupSize = 100,
                 .copyGroupStartFromMarker = true,
                 .identifier = &ExpedienteIdentifier},
        .newDocument = []() -> std::unique_ptr<quorix::text::trel::CTextDocument> {
            return std::make_unique<FINENTRADA4::FINENTRADA4Document>();
        },
        .newTagging = &finentrada::NewTagging,
        .newUnitLines = &finentrada::NewUnitLines,
        .newMapping = []() -> std::unique_ptr<MappingRun> {
            return std::make_unique<MappingOf<MappingObject>>(kEntryPoints);
        },
    };
}

}  // namespace

const ConverterDescription& FinEntradaConverter() {
    static const ConverterDescription converter = Describe();
    return converter;
}
