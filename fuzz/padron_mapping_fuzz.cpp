// A group document of arbitrary text through the whole mapping road of one run: parse, the header
// mapping and the body mapping each into its own padron document, each saved to a file, and the two
// joined line by line into a destination by the driver's own join. Every saved document and the joined
// destination must be well-formed; a failure of one of the runtime's exception families is an expected
// outcome.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "converters/common/destination_join.h"
#include "converters/common/line_writer.h"
#include "converters/common/mapping_guard.h"
#include "converters/common/work_file_document.h"
#include "converters/padron/padron4_document.h"
#include "converters/padron/padron_converter.h"
#include "fuzz/padron4_input.h"
#include "fuzz/xml_well_formed.h"

namespace {

namespace fs = std::filesystem;

// One folder per process, removed at exit; held by a pointer that outlives the static destructors.
const std::string& ScratchDirectory() {
    static const std::string* const directory = [] {
        const fs::path path = fs::temp_directory_path() / ("qx_fuzz_mapping_" + std::to_string(getpid()));
        fs::create_directories(path);
        auto* name = new std::string(path.string());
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
    const std::string error = fuzz_support::XmlWellFormednessError(bytes);
    if (!error.empty()) {
        __builtin_printf("FAULT: %s is not well-formed: %s\n%s\n", what, error.c_str(), bytes.c_str());
        std::abort();
    }
}

// Maps into a fresh document frame and saves it as the driver saves its work documents; false when
// the mapping failed as the runtime fails.
template <class Map>
bool MapAndSave(Map&& map, const std::string& path, std::string& saved) {
    const DocumentFrame frame = CreateDocumentFrame(PadronConverter().document);
    if (FailsWithRuntimeException([&] { map(frame.root); })) return false;
    SaveWorkDocument(frame, path, saved);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PADRON4::PADRON4Document document;
    if (FailsWithRuntimeException([&] { ParseAsWorkFile(data, size, document); })) return 0;

    const std::string& dir = ScratchDirectory();
    const std::string headerXml = dir + "/header.xml";
    const std::string groupXml = dir + "/group.xml";
    const std::string destination = dir + "/destination.xml";

    const ConverterDescription& converter = PadronConverter();
    const std::unique_ptr<MappingRun> mapping = converter.newMapping();
    std::string header;
    if (!MapAndSave([&](platform::dom::Node* root) { mapping->MapHeader(&document.generator, root); },
                    headerXml, header))
        return 0;
    RequireWellFormed(headerXml, "the header document");

    std::string group;
    if (!MapAndSave([&](platform::dom::Node* root) { mapping->MapBodyGroup(&document.generator, root); },
                    groupXml, group))
        return 0;
    RequireWellFormed(groupXml, "the group document");

    // The driver's join, with the stylesheet line that the header mapping chose.
    {
        LineWriter out;
        if (!out.Open(destination, LineWriter::Mode::Truncate)) std::abort();
        DestinationJoin join(converter.document, mapping->StylesheetLine(), converter.stylesheetPlacement);
        join.CopyHeader(header, out);
        join.AppendGroup(group, out);
        join.WriteEnd(out);
        if (!out.Close()) std::abort();
    }
    RequireWellFormed(destination, "the joined destination");
    return 0;
}
