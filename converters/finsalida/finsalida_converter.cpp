#include "converters/finsalida/finsalida_converter.h"

#include <algorithm>
#include <string>

#include "converters/common/road/description/mapping_object.h"
#include "converters/common/tagging/reparto_unit_lines.h"
#include "converters/finsalida/finsalida4_document.h"
#include "converters/finsalida/finsalida_tagging.h"
#include "converters/finsalida/mapping/finsalida_input_schema.h"
#include "converters/finsalida/mapping/finsalida_mapping.h"
#include "converters/finsalida/settings.h"

namespace {

constexpr char kFincaMarker[] = "@11#";
constexpr char kCultivoMarker[] = "@17#";
// A finca is one segment: its REPARTO lines merge by key however far apart.
constexpr RepartoUnitRule kUnitRule{.cut = &finsalida::kRepartoCut,
                                    .closingMarker = kCultivoMarker,
                                    .segmentMarker = {},
                                    .partnerLine = false};
// From the marker: the FINCA record's columns 24 to 44, `cd`, `cm`, `bice`, `pcat1` and `pcat2`.
constexpr std::size_t kFincaIdAt = 27;
constexpr std::size_t kFincaIdLength = 21;

// Every FIN output document carries the stylesheet line.
std::string Stylesheet(const finsalida::MappingObject&) {
    return PublishedStylesheetLine(finsalida_settings::kStylesheetHost, "finsalida.xsl");
}

constexpr MappingEntryPoints<finsalida::MappingObject> kEntryPoints{&finsalida::MapHeader,
                                                                    &finsalida::MapBodyGroup, &Stylesheet};

// What a line can be read for: every record of the syntax, and the REPARTO cut's head and pieces.
constexpr auto kRecordWidth = static_cast<std::size_t>(
    std::max(quorix::layout::WidestRecord(finsalida::in::kRecords), RepartoCutWidth(finsalida::kRepartoCut)));

ConverterDescription Describe() {
    return {
        .console = {.greeting = u"Mapping Application",
                    .startsApplication = true,
                    .banner = StarredBanner(
                        true, "Aplicacion de tranformacion a xml del formato fin de salida en texto plano",
                        finsalida_settings::kAuthorityLine, finsalida_settings::kDepartmentLine,
                        "Ver: 16-11-2007"),
                    .usage = {"numero de argumentos erroneo", "Uso:", "Mapping origen destino"},
                    .closing = u"Finalizado OK"},
        .files = {.headerInput = "temp_cab_finsalidap",
                  .headerXml = "temp_cab_finsalida.xml",
                  .body = "temp_finsalida",
                  .groupInput = "temp_inmuebles_finsalidap",
                  .groupXml = "temp_inmuebles_finsalida.xml",
                  .unitInput = "temp_finca_err",
                  .madeBeforeChecks = {WorkFile::HeaderInput}},
        .document = PublishedDocument("finsalida", finsalida_settings::kNamespaceUri,
                                      finsalida_settings::kSchemaHost, "ludsa"),
        .stylesheetPlacement = StylesheetPlacement::AfterFirstDeclarationLine,
        .texts = {.progressUnits = " fincas",
                  .lastGroup = "Transformado el ultimo grupo de fincas",
                  .unitReport = {"  - Posicion Finca .... no. ", "  - Id Finca .......... '"}},
        // A finca line may carry the markers that close the finca before it: a group's first finca is
        // copied from its marker on.
        .unit = {.marker = kFincaMarker,
                 .recordName = "FINCA",
                 .groupSize = 100,
                 .copyGroupStartFromMarker = true,
                 .identifier = &IdentifierAfterMarker<kFincaMarker, kFincaIdAt, kFincaIdLength>},
        .recordWidth = KeptRecordWidth(kRecordWidth),
        .newDocument = &NewDocument<FINSALIDA4::FINSALIDA4Document>,
        .records = finsalida::in::kRecords,
        .newTagging = &finsalida::NewTagging,
        .newUnitLines = &NewRepartoUnitLines<kUnitRule>,
        .newMapping = &NewMapping<finsalida::MappingObject, kEntryPoints>,
    };
}

}  // namespace

const ConverterDescription& FinSalidaConverter() {
    static const ConverterDescription converter = Describe();
    return converter;
}
