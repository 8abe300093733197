/*
 * Draws random record bodies, puts each through a converter's own tagging and unit copying, and
 * reads the resulting group text twice: line by line with RecordReading, and whole with the
 * converter's parser. Both readings are brought down to the same list of record names and marker
 * flags, which must agree in order and number. The random choices come from one generator in a
 * fixed sequence, so the seed and the body's number lead back to a failure; adding or moving a
 * draw changes the bodies that follow.
 */
#include "converters/common/testing/checks/record_reading_for_tests.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "converters/common/files/line_writer.h"
#include "converters/common/syntax/record_reading.h"
#include "converters/common/tagging/line_markers.h"
#include "runtime/text/text_node.h"

namespace record_reading {

namespace {

using quorix::layout::RecordReading;
using quorix::text::CTextNode;

// The common form of both readings; the defaulted comparison takes in the marker flag as well as
// the name.
struct Read {
    std::u16string record;
    bool afterMarkers = false;
    bool operator==(const Read&) const = default;
};

// For failure messages: records A, with markers, and B, without, show as " A(@) B".
std::string Shown(const std::vector<Read>& reads) {
    std::string shown;
    for (const Read& read : reads) {
        shown += " " + std::string(read.record.begin(), read.record.end());
        if (read.afterMarkers) shown += "(@)";
    }
    return shown;
}

// The record nodes in document order: a record's children are its fields, a split's are groups.
void CollectRecords(const CTextNode& node, std::vector<Read>& reads) {
    constexpr int32_t kFieldKind = 1;
    const auto& children = node.GetChildren();
    // The first child alone decides: if it is a field, the node is a record and the walk goes no
    // deeper. A node without children adds nothing.
    if (children.Count() > 0 && children.ChildAt(0)->GetKind() == kFieldKind) {
        reads.push_back({std::u16string(node.GetName()), children.ChildAt(0)->GetValue().starts_with(u"@")});
        return;
    }
    for (const CTextNode* child : children) CollectRecords(*child, reads);
}

// A line of `type`: a length of a few kinds, one filler character, sometimes blanks from a column on,
// so that REPARTO lines share keys and end their share lists at different pieces.
std::string DrawLine(std::string_view type, std::mt19937_64& random) {
    static constexpr std::size_t kLengths[] = {2, 40, 130, 400, 1000};
    static constexpr char kFillers[] = {'A', 'B', '7'};
    std::string line(type);
    const std::size_t length = kLengths[random() % std::size(kLengths)];
    const char filler = kFillers[random() % std::size(kFillers)];
    // Half the lines have no blanks. In the others the blanks start at a column from 2 to length +
    // 2, so the type is never blanked: with length 40, a draw of 40 to 42 leaves the line full.
    const std::size_t blankFrom = random() % 2 == 0 ? length : 2 + random() % (length + 1);
    for (std::size_t column = line.size(); column < length; ++column)
        line += column < blankFrom ? filler : ' ';
    return line;
}

}  // namespace

void ExpectReadAsParsed(const ConverterDescription& converter, int32_t bodies, uint64_t seed) {
    std::vector<std::string_view> types;
    for (const quorix::layout::RecordLayout& layout : converter.records) {
        // Header and trailer are written around the body by hand, so their types are not drawn
        // here; "01" comes back below as a stranger.
        if (!layout.type.empty() && layout.type != "01" && layout.type != "90") types.push_back(layout.type);
    }
    const std::string_view marker = converter.unit.marker;
    // The type is the marker without its first and last characters: a marker of four characters
    // gives a type of two.
    const std::string unitType(marker.substr(1, marker.size() - 2));
    const std::vector<std::string_view> strangers = {"99", "01", "5X"};
    const std::unique_ptr<quorix::text::trel::CTextDocument> syntax = converter.newDocument();
    std::mt19937_64 random(seed);
    int32_t failures = 0;
    // Stops after five failing bodies, so that one broken rule does not flood the log.
    for (int32_t body = 0; body < bodies && failures < 5; ++body) {
        std::vector<std::string> lines = {unitType};
        // The count includes the unit's own line, which stays first: a draw of 1 leaves that line
        // alone, and 12 adds eleven more.
        const std::size_t count = 1 + random() % 12;
        while (lines.size() < count) {
            lines.emplace_back(random() % 20 == 0 ? strangers[random() % strangers.size()]
                                                  : types[random() % types.size()]);
        }
        std::string tagged;
        LineWriter tagOut;
        tagOut.OpenText(tagged);
        TaggedBody taggedBody(tagOut, marker);
        const std::unique_ptr<TaggingRule> tagging = converter.newTagging();
        tagging->Tag(DrawLine("01", random), taggedBody);
        for (std::string& line : lines) {
            // The drawn text replaces the type in `lines`, and still begins with it, which the
            // failure message relies on.
            line = DrawLine(line, random);
            tagging->Tag(line, taggedBody);
        }
        tagOut.Close();

        // The group work file: the header, the body as the extraction copies it, the trailer.
        std::string group;
        LineWriter groupOut;
        groupOut.OpenText(group);
        groupOut.WriteLine(DrawLine("01", random));
        // A converter without unit lines of its own gets the base class's copying.
        const std::unique_ptr<UnitLines> unitLines =
            converter.newUnitLines ? converter.newUnitLines() : std::make_unique<UnitLines>();
        std::string_view rest(tagged);
        rest = rest.substr(rest.find('\n') + 1);  // the header's tagged line
        while (!rest.empty()) {
            // Lines are cut at CRLF, and end + 2 steps over it: in "AB\r\nCD\r\n" the first end is
            // 2 and the next line starts at 4. A last line without its break would not be cut
            // rightly.
            const std::size_t end = rest.find("\r\n");
            const std::string_view line = rest.substr(0, end);
            rest = rest.substr(end + 2);
            if (HoldsMarker(line, marker)) {
                groupOut.WriteLine(line);
                unitLines->StartUnit();
            } else {
                unitLines->Copy(line, groupOut);
            }
        }
        // Taken before the trailer is written, so that the reading below is told the body alone.
        // This counts on `group` holding each line as soon as it is written, while the writer is
        // still open.
        const std::size_t bodyEnd = group.size();
        groupOut.WriteLine(DrawLine("90", random));
        groupOut.Close();

        std::vector<Read> told;
        RecordReading reading(*syntax->rootCommand, converter.records);
        std::string_view text = std::string_view(group).substr(0, bodyEnd);
        for (text = text.substr(text.find("\r\n") + 2); !text.empty();) {
            const std::size_t end = text.find("\r\n");
            const std::string_view line = text.substr(0, end);
            text = text.substr(end + 2);
            // One line may give several records or none, so what is compared is the whole
            // sequence, not one record for each line.
            for (const RecordReading::Made& made : reading.Next(line))
                told.push_back({std::u16string(made.record->name), made.afterMarkers});
        }

        std::vector<Read> parsed;
        const std::unique_ptr<quorix::text::trel::CTextDocument> document = converter.newDocument();
        CollectRecords(*document->Parse(std::u16string(group.begin(), group.end())), parsed);
        // The header's and the trailer's records frame the body's.
        if (parsed.size() >= 2) parsed = std::vector<Read>(parsed.begin() + 1, parsed.end() - 1);
        if (parsed != told) {
            ++failures;
            std::string drawn;
            for (const std::string& line : lines) drawn += " " + line.substr(0, 2);
            ADD_FAILURE() << "body " << body << " of seed " << seed << ":" << drawn
                          << "\n  parsed:" << Shown(parsed) << "\n  told:  " << Shown(told);
        }
    }
}

}  // namespace record_reading
