// A group document of arbitrary text through the whole mapping road of one run: parse, the header
// mapping and the body mapping each into its own padron document, each saved to a file, and the two
// joined line by line into a destination as the driver joins them. Every saved document and the joined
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

#include "converters/common/line_join.h"
#include "converters/common/line_writer.h"
#include "converters/common/mapping_guard.h"
#include "converters/padron/document_frame.h"
#include "converters/padron/mapping/padron_mapping.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron4_document.h"
#include "fuzz/padron4_input.h"
#include "fuzz/xml_well_formed.h"
#include "runtime/xml/xml_output.h"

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

// Maps into a fresh document frame and saves it; false when the mapping failed as the runtime fails.
template <class Map>
bool MapAndSave(Map&& map, const std::string& path) {
    DocumentFrame frame = CreateDocumentFrame();
    if (FailsWithRuntimeException([&] { map(frame.root); })) return false;
    quorix::SaveXmlDocument(frame.document, quorix::NullableString(std::u16string(path.begin(), path.end())),
                            u"UTF-8");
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

    MappingObject mo;
    mo.headerRoot = &document.generator;
    if (!MapAndSave([&](platform::dom::Node* root) { MapHeader(mo.headerRoot, mo, root); }, headerXml))
        return 0;
    RequireWellFormed(headerXml, "the header document");

    mo.groupRoot = &document.generator;
    mo.unitPosition = 0;
    if (!MapAndSave([&](platform::dom::Node* root) { MapBodyGroup(mo.groupRoot, mo, root); }, groupXml))
        return 0;
    RequireWellFormed(groupXml, "the group document");

    // The join of the driver, with the stylesheet line that a "CDOC" header gives.
    {
        LineWriter out;
        if (!out.Open(destination, LineWriter::Mode::Truncate)) std::abort();
        const std::string stylesheet =
            mo.fileTypeCode == "CDOC" ? StylesheetLine("http://www.example.org/ws/esquemas/doc.xsl") : "";
        CopyHeaderDocument(ReadFile(headerXml), out, "padron", stylesheet,
                           StylesheetPlacement::AfterFirstLineWhenDeclaration);
        bool firstGroup = true;
        const std::string group = ReadFile(groupXml);
        SpliceBodyList(group, out, "ludsa", firstGroup);
        WriteDocumentEnd(out, "ludsa", "padron", firstGroup);
        if (!out.Close()) std::abort();
    }
    RequireWellFormed(destination, "the joined destination");
    return 0;
}
