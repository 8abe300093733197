/*
 * Turns arbitrary bytes into a parsed work file and aborts the process when a rule about the
 * result is broken. Both entry points start with the same decoding and parsing, and both end
 * quietly when the runtime throws one of its own exceptions. One then compares the node tree with
 * the record layouts found in the converter's own command tree. The other maps header and body
 * with a single mapping object, saves each document, joins them, and tests all three files for
 * well-formedness. The scratch folder and the layout cache last for the whole process and are
 * shared by its inputs.
 */
#include "fuzz/converter_harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/common/documents/work_file_document.h"
#include "converters/common/errors/mapping_guard.h"
#include "converters/common/files/line_writer.h"
#include "converters/common/road/destination/destination_join.h"
#include "fuzz/xml_well_formed.h"
#include "runtime/text/input_decoding.h"
#include "runtime/text/trel_commands.h"

namespace fuzz_support {
namespace {

namespace fs = std::filesystem;
namespace trel = quorix::text::trel;
using quorix::text::CTextNode;

[[noreturn]] void Fault(const char* what, std::u16string_view name) {
    std::string narrow;
    // Names are UTF-16 and the message is bytes, so each unit from 0x80 up is printed as a
    // question mark.
    for (const char16_t c : name) narrow += c < 0x80 ? static_cast<char>(c) : '?';
    __builtin_printf("FAULT: %s (%s)\n", what, narrow.c_str());
    std::abort();
}

std::unique_ptr<trel::CTextDocument> ParseAsWorkFile(const ConverterDescription& converter,
                                                     const uint8_t* data, size_t size) {
    std::unique_ptr<trel::CTextDocument> document = converter.newDocument();
    std::u16string text;
    trel::DecodeInput(static_cast<int64_t>(size), reinterpret_cast<const char*>(data), text, 1252, 1);
    // The decoded text is moved into the document's generator before parsing, because the local
    // string ends with this function while the document is returned.
    document->Parse(document->generator.KeepInput(std::move(text)));
    return document;
}

// The record layouts of a syntax, by record name, found by walking its command tree (a name may stand
// for several layouts, and for a group of the tree as well).
using Layouts = std::map<std::u16string, std::vector<const trel::CTrelCommandFLF*>, std::less<>>;

void CollectLayouts(const trel::CTrelCommand* command, Layouts& layouts,
                    std::set<const trel::CTrelCommand*>& seen) {
    // A command reached by a second path is passed over, which ends the recursion on cyclic
    // syntaxes and lists a shared layout once.
    if (command == nullptr || !seen.insert(command).second) return;
    if (const auto* record = dynamic_cast<const trel::CTrelCommandFLF*>(command)) {
        layouts[record->name].push_back(record);
        return;
    }
    if (const auto* split = dynamic_cast<const trel::CTrelCommandSplitSingle*>(command))
        CollectLayouts(split->second, layouts, seen);
    CollectLayouts(command->sub, layouts, seen);
}

const Layouts& LayoutsOf(const trel::CTextDocument& document) {
    // Keyed by the address of the root command, so inputs whose documents share a command tree
    // walk it once. The returned reference survives later insertions, since a std::map does not
    // move its elements.
    static std::map<const trel::CTrelCommand*, Layouts> cache;
    auto [it, inserted] = cache.try_emplace(document.rootCommand);
    if (inserted) {
        std::set<const trel::CTrelCommand*> seen;
        CollectLayouts(document.rootCommand, it->second, seen);
        if (it->second.empty()) Fault("a syntax without record layouts", u"");
    }
    return it->second;
}

// Tells a group from a record when both carry the same name: a child of a kind other than 1, the
// kind that CheckTree takes for a field, makes it a group. A node without children counts as a
// record.
bool HasGroupChild(const CTextNode& node) {
    for (const CTextNode* child : node.GetChildren())
        if (child != nullptr && child->GetKind() != 1) return true;
    return false;
}

// The reason why record does not fit layout, or null when it does.
const char* Misfit(const CTextNode& record, const trel::CTrelCommandFLF& layout) {
    // The row only moves forward, so fields and layout are compared in one pass. With rows A, B
    // and C, a record holding A and C passes over B, which is allowed only if the layout skips
    // blank fields; a record holding C and then A runs off the end and is reported as out of
    // order.
    int32_t row = 0;
    for (const CTextNode* field : record.GetChildren()) {
        // The next row with a command whose name the field carries; the rows passed over must be
        // skippable (blank fields of a layout that skips them).
        while (row < layout.fieldCount &&
               (layout.fields[row].command == nullptr || field->GetName() != layout.fields[row].name)) {
            if (layout.fields[row].command != nullptr && !layout.skipBlankFields) return "a field missing";
            ++row;
        }
        if (row == layout.fieldCount) return "a field out of its layout's order";
        const std::u16string_view value = field->GetValue();
        if (field->GetChildren().Count() != 0) return "a field with children";
        // A negative width sets no limit. With a width of 5, a value of 6 UTF-16 units is a fault.
        if (layout.fields[row].width >= 0 && value.size() > static_cast<size_t>(layout.fields[row].width))
            return "a field wider than its layout";
        if (value.find_first_of(u"\r\n") != std::u16string_view::npos) return "a field holding a line break";
        // A value made only of spaces is accepted; "ab " is not, because it has text before the
        // space.
        if (!value.empty() && value.back() == u' ' &&
            value.find_first_not_of(u' ') != std::u16string_view::npos)
            return "a field not trimmed at its right end";
        ++row;
    }
    // Rows left after the last field matter only when blanks are not skipped; rows without a
    // command never yield a field and are ignored.
    if (!layout.skipBlankFields) {
        for (; row < layout.fieldCount; ++row)
            if (layout.fields[row].command != nullptr) return "a record without its full field list";
    }
    return nullptr;
}

// Recurses through groups only; records are handed to Misfit, which also refuses fields with
// children. The two counters are shared by the whole recursion, so they total the records of the
// entire tree.
void CheckTree(const CTextNode& node, const Layouts& layouts, int32_t& headers, int32_t& trailers) {
    for (const CTextNode* child : node.GetChildren()) {
        if (child == nullptr || child->IsNull()) Fault("null node among children", node.GetName());
        if (child->GetParent() != &node) Fault("child whose parent is another node", child->GetName());
        const auto found = layouts.find(child->GetName());
        if (found != layouts.end() && !HasGroupChild(*child)) {
            const char* misfit = nullptr;
            // One fitting layout is enough. If none fits, the reason reported is that of the last
            // layout tried.
            for (const trel::CTrelCommandFLF* layout : found->second) {
                misfit = Misfit(*child, *layout);
                if (misfit == nullptr) break;
            }
            if (misfit != nullptr) Fault(misfit, child->GetName());
            if (child->GetName() == u"CABECERA") ++headers;
            if (child->GetName() == u"COLA") ++trailers;
        } else {
            if (child->GetKind() == 1) Fault("a field outside a record", child->GetName());
            CheckTree(*child, layouts, headers, trailers);
        }
    }
}

// One folder per process, removed at exit; held by a pointer that outlives the static destructors.
const std::string& ScratchDirectory() {
    static const std::string* const directory = [] {
        const fs::path path = fs::temp_directory_path() / ("qx_fuzz_mapping_" + std::to_string(getpid()));
        fs::create_directories(path);
        auto* name = new std::string(path.string());
        // Registered once, inside the static's initialiser. When it runs the static is already
        // set, so the call only returns the name, and the error code keeps a failed removal from
        // throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(ScratchDirectory(), ignored);
        });
        return name;
    }();
    return *directory;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RequireWellFormed(const std::string& path, const char* what) {
    const std::string bytes = ReadFile(path);
    const std::string error = XmlWellFormednessError(bytes);
    if (!error.empty()) {
        __builtin_printf("FAULT: %s is not well-formed: %s\n%s\n", what, error.c_str(), bytes.c_str());
        std::abort();
    }
}

// Maps into a fresh document frame and saves it as the driver saves its work documents; false when
// the mapping failed as the runtime fails.
template <class Map>
bool MapAndSave(const ConverterDescription& converter, Map&& map, const std::string& path,
                std::string& saved) {
    const DocumentFrame frame = CreateDocumentFrame(converter.document);
    // Only the mapping call is guarded: an exception from creating the frame or saving the
    // document is not turned into an expected outcome here.
    if (FailsWithRuntimeException([&] { map(frame.root); })) return false;
    SaveWorkDocument(frame, path, saved);
    return true;
}

}  // namespace

int FuzzParse(const ConverterDescription& converter, const uint8_t* data, size_t size) {
    std::unique_ptr<trel::CTextDocument> document;
    if (FailsWithRuntimeException([&] { document = ParseAsWorkFile(converter, data, size); }))
        return 0;  // e.g. a byte-order mark with nothing after it
    int32_t headers = 0;
    int32_t trailers = 0;
    CheckTree(document->generator, LayoutsOf(*document), headers, trailers);
    if (headers > 1) Fault("more than one header record", u"CABECERA");
    if (trailers > 1) Fault("more than one trailer record", u"COLA");
    return 0;
}

int FuzzMapping(const ConverterDescription& converter, const uint8_t* data, size_t size) {
    std::unique_ptr<trel::CTextDocument> document;
    if (FailsWithRuntimeException([&] { document = ParseAsWorkFile(converter, data, size); })) return 0;

    // The three paths are the same for every input of this process; the process id in the folder's
    // name keeps parallel processes apart.
    const std::string& dir = ScratchDirectory();
    const std::string headerXml = dir + "/header.xml";
    const std::string groupXml = dir + "/group.xml";
    const std::string destination = dir + "/destination.xml";

    // The same object maps the header and the body and later gives the stylesheet line, so the
    // header has to be mapped before that line is asked for.
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    std::string header;
    if (!MapAndSave(
            converter, [&](platform::dom::Node* root) { mapping->MapHeader(&document->generator, root); },
            headerXml, header))
        return 0;
    RequireWellFormed(headerXml, "the header document");

    std::string group;
    if (!MapAndSave(
            converter, [&](platform::dom::Node* root) { mapping->MapBodyGroup(&document->generator, root); },
            groupXml, group))
        return 0;
    // Each part is tested before the join, so a fault found only in the destination points to the
    // joining step.
    RequireWellFormed(groupXml, "the group document");

    // The driver's join, with the stylesheet line that the header mapping chose.
    {
        LineWriter out;
        if (!out.Open(destination, LineWriter::Mode::Truncate)) std::abort();
        DestinationJoin join(converter.document, mapping->StylesheetLine(), converter.stylesheetPlacement);
        join.CopyHeader(header, out);
        join.AppendSaved(group, out);  // as the road joins a group converted alone
        join.WriteEnd(out);
        // Closing comes before the file is read back, and a failed open or close aborts rather
        // than letting an incomplete destination be judged.
        if (!out.Close()) std::abort();
    }
    RequireWellFormed(destination, "the joined destination");
    return 0;
}

}  // namespace fuzz_support
