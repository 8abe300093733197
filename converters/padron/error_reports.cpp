/*
 * Turns a failed mapping into a console report and then removes the temporary files. A failure in
 * the body is searched for by mapping the failed group again, one property at a time. That search
 * leaves behind the property's place, its offset in the body file and the record label, and the
 * report is made from these, so it has to run first.
 */
#include <string>

#include "converters/common/line_reader.h"
#include "converters/common/line_writer.h"
#include "converters/common/mapping_guard.h"
#include "converters/common/record_report.h"
#include "converters/common/work_files.h"
#include "converters/padron/document_frame.h"
#include "converters/padron/mapping/padron_mapping.h"
#include "converters/padron/mapping_object.h"
#include "converters/padron/padron4_document.h"
#include "converters/padron/padron_work_files.h"

namespace {

constexpr std::size_t kUnitIdLength = 27;

}  // namespace

void MappingObject::LocateFailingUnit(const std::string& bodyFile) {
    using padron_files::kUnitInput;
    // Goes back to the start of the failed group. Each WriteGroupFile call below then sets
    // groupStartOffset to the one property it copies, which is where ReadUnitId looks.
    nextGroupOffset = groupStartOffset;
    unitPosition = 1;
    // An exception from the mapping leaves the loop at once, so unitPosition keeps the 1-based
    // place of the property that failed.
    for (int32_t pass = 0; pass < kGroupSize; ++pass) {
        int64_t ownCount = 0;
        WriteGroupFile(bodyFile, kUnitInput, 1, ownCount, LineWriter::Mode::Replace);

        PADRON4::PADRON4Document document;
        LoadWorkFile(document, kUnitInput);
        errorRoot = &document.generator;
        DocumentFrame frame = CreateDocumentFrame();
        MapBodyGroup(errorRoot, *this, frame.root);
        ++unitPosition;
    }
}

std::string MappingObject::ReadUnitId(const std::string& bodyFile) {
    LineReader in;
    if (!in.Open(bodyFile)) return {};
    std::string line;
    if (groupStartOffset == 0) {
        in.ReadLine(line);
    } else if (!in.Seek(groupStartOffset)) {
        return {};
    }
    in.ReadLine(line);
    // After the marker and the record type "53": the record's columns 3 to 29.
    const std::size_t marker = line.find(padron_files::kPropertyMarker);
    const std::size_t start = marker == std::string::npos ? 5 : marker + 6;
    if (start >= line.size()) return {};
    return line.substr(start, kUnitIdLength);
}

void MappingObject::ReportRecordError(const std::string& stage, int64_t done) {
    if (stage == "cabeza") {
        PrintHeaderRecordReport(recordLabel);
    } else if (stage == "cuerpo") {
        recordLabel.clear();
        if (FailsWithRuntimeException([&] { LocateFailingUnit(padron_files::kBody); })) ReportUnitError(done);
    }
    RemoveTempFiles(true);
}

void MappingObject::ReportUnitError(int64_t done) {
    const std::string id = ReadUnitId(padron_files::kBody);
    // The place within the group is shifted by done: place 37 with 200 done is reported as 237.
    unitPosition += done;
    PrintUnitRecordReport({"  - Posicion Inmueble .... no. ", "  - Id Inmueble .......... '"}, unitPosition,
                          id, recordLabel);
}
