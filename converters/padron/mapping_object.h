#pragma once
// The one state record of a PADRON conversion: the driver's fields (where the group extraction stands,
// the saved header and trailer lines, the label of the record being mapped, the header's file type that
// the mapping hands back). The driver and its helpers are operations of this object; the mapping
// receives it by reference and keeps its own state per call.

#include <cstdint>
#include <map>
#include <string>

#include "converters/common/line_writer.h"

namespace quorix::text {
class CTextNode;
}

class MappingObject {
  public:
    MappingObject() = default;
    MappingObject(const MappingObject&) = delete;
    MappingObject& operator=(const MappingObject&) = delete;

    // One whole conversion of a PADRON4 text file into one padron XML document. Throws VevedIz with the
    // codes 1 to 5; every other failure outside the two mapping calls passes to the caller.
    void Run(const std::string& sourcePath, const std::string& destinationPath);

    // Properties converted per group document.
    static constexpr int32_t kGroupSize = 100;

    // Copies the next group of up to groupSize properties from the body work file into the group file,
    // resuming at nextGroupOffset; advances consumed by the body lines it read. True when it met the
    // trailer line or the end of the body file.
    bool ExtractGroup(const std::string& bodyFile, const std::string& groupFile, int32_t groupSize,
                      int64_t& consumed);
    // Writes a group work file: the header line (the file opened with headerMode), the properties
    // ExtractGroup copies, the trailer line. Gives ExtractGroup's result.
    bool WriteGroupFile(const std::string& bodyFile, const std::string& groupFile, int32_t groupSize,
                        int64_t& consumed, LineWriter::Mode headerMode);
    // Maps the failed group again one property at a time; the first failing property's exception
    // leaves it, with unitPosition and groupStartOffset naming that property.
    void LocateFailingUnit(const std::string& bodyFile);
    // The identifier of the property at groupStartOffset in the body work file.
    std::string ReadUnitId(const std::string& bodyFile);
    // stage "cabeza" (header) or "cuerpo" (a group); done: properties of the groups mapped before.
    void ReportRecordError(const std::string& stage, int64_t done);
    void ReportUnitError(int64_t done);
    void RemoveTempFiles(bool keepErrorFile);

    // --- driver fields ---
    quorix::text::CTextNode* headerRoot = nullptr;  // generator of the header document
    quorix::text::CTextNode* groupRoot = nullptr;   // generator of the current group document
    quorix::text::CTextNode* errorRoot = nullptr;   // generator of the one-property document
    int64_t nextGroupOffset = 0;                    // body work file position of the next extraction
    int64_t groupStartOffset = 0;                   // where the current extraction started
    int64_t unitPosition = 0;                       // 1-based property number during the error re-run
    std::string recordLabel;                        // e.g. "53 - BIEN INMUEBLE"; narrow, code page 1252
    std::string headerLine;                         // the source's first line
    std::string trailerLine;                        // the source's last non-empty line
    std::string fileTypeCode;                       // the header's tfi value; "CDOC" adds the stylesheet
    std::map<std::u16string, std::u16string> map;   // emptied at the start of every run; nothing reads it
};
