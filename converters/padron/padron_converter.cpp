/*
 * Describes one converter as data for the shared conversion code: console texts, work file names,
 * record table, and the functions that tag, parse and map. Control comes back here through those
 * functions. PropertyTagging marks lines as the body is written, the document type parses text by
 * those marks, and the mapping entry points turn the parsed records into XML. PropertyIdentifier
 * supplies the id of a property.
 */
#include "converters/padron/padron_converter.h"

#include <string>

#include "converters/common/documents/line_join.h"
#include "converters/common/tagging/line_markers.h"
#include "converters/padron/mapping/padron_input_schema.h"
#include "converters/padron/mapping/padron_mapping.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron4_document.h"
#include "converters/padron/settings.h"

namespace {

// Written by PropertyTagging, searched for by PropertyIdentifier and handed over as the unit's
// marker. It must stay the same text as the marker in padron4_syntax.h, or the body is no longer
// split into one piece per property.
constexpr char kPropertyMarker[] = "@53#";
// The sum of the widths of the eight identifier fields: 2 + 3 + 2 + 7 + 7 + 4 + 1 + 1.
constexpr std::size_t kPropertyIdLength = 27;

// The first record of every property gets the marker that the PADRON4 syntax splits on.
class PropertyTagging final : public TaggingRule {
  public:
    void Tag(std::string_view line, TaggedBody& body) override {
        // The marker goes in front and the record stays whole, so "5328079UR..." becomes
        // "@53#5328079UR...". Other lines get an empty prefix.
        body.WriteLine(line.starts_with("53") ? kPropertyMarker : "", line);
    }
};

// After the marker and the record type "53": the property record's columns 3 to 29, `cd` to `dc 2`.
// A line without the marker gives the part from its sixth character.
std::string PropertyIdentifier(std::string_view line) {
    const std::size_t marker = FindLineMarker(line, kPropertyMarker);
    // The 6 is four marker characters plus the two of the record type:
    // "@53#5328079UR1234501VK4713A0001ZX" with its marker at 0 is read from 6 and gives
    // "28079UR1234501VK4713A0001ZX".
    const std::size_t start = marker == std::string_view::npos ? 5 : marker + 6;
    // substr throws when the start lies past the end, so a line this short gives an empty
    // identifier. A line that ends inside the identifier gives what it has.
    if (start >= line.size()) return {};
    return std::string(line.substr(start, kPropertyIdLength));
}

// The stylesheet line only for the file type "CDOC".
std::string StylesheetFor(const padron::MappingObject& mo) {
    if (mo.fileTypeCode != "CDOC") return {};
    return PublishedStylesheetLine(padron_settings::kStylesheetHost, "doc.xsl");
}

// Must remain a compile-time constant, because NewMapping takes it as a template argument.
constexpr MappingEntryPoints<padron::MappingObject> kEntryPoints{&padron::MapHeader, &padron::MapBodyGroup,
                                                                 &StylesheetFor};

// What a line can be read for: every record of the syntax.
constexpr auto kRecordWidth = static_cast<std::size_t>(quorix::layout::WidestRecord(padron::in::kRecords));

// The designated initialisers have to keep the order in which the members are declared, or this
// does not compile.
ConverterDescription Describe() {
    return {
        .console = {.greeting = u"Mapping Application",
                    .startsApplication = true,
                    .banner = StarredBanner(
                        true, "Aplicacion de tranformacion a xml del formato padron en texto plano",
                        padron_settings::kAuthorityLine, padron_settings::kDepartmentLine, "Ver: 18-03-2009"),
                    .usage = {"numero de argumentos erroneo", "Uso:", "Mapping origen destino"},
                    .closing = u"Finalizado OK"},
        .files = {.headerInput = "temp_cab_padronp",
                  .headerXml = "temp_cab_padron.xml",
                  .body = "temp_padron",
                  .groupInput = "temp_inmuebles_padronp",
                  .groupXml = "temp_inmuebles_padron.xml",
                  .unitInput = "temp_inmueble_err",
                  .madeBeforeChecks = {WorkFile::Body, WorkFile::HeaderInput}},
        .document = PublishedDocument("padron", padron_settings::kNamespaceUri, padron_settings::kSchemaHost,
                                      "ludsa"),
        .stylesheetPlacement = StylesheetPlacement::AfterFirstLineWhenDeclaration,
        .texts = {.progressUnits = " inmuebles",
                  .lastGroup = "Transformado el ultimo grupo de inmuebles",
                  .unitReport = {"  - Posicion Inmueble .... no. ", "  - Id Inmueble .......... '"}},
        .unit = {.marker = kPropertyMarker,
                 .recordName = "BIEN INMUEBLE",
                 .groupSize = 100,
                 .identifier = &PropertyIdentifier},
        .recordWidth = KeptRecordWidth(kRecordWidth),
        .newDocument = &NewDocument<PADRON4::PADRON4Document>,
        .records = padron::in::kRecords,
        .newTagging = []() -> std::unique_ptr<TaggingRule> { return std::make_unique<PropertyTagging>(); },
        .newMapping = &NewMapping<padron::MappingObject, kEntryPoints>,
    };
}

}  // namespace

const ConverterDescription& PadronConverter() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ConverterDescription converter = Describe();
    return converter;
}
