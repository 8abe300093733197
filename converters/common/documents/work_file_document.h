#pragma once
// The documents of the work files: a text work file parsed with the converter's syntax, and an XML
// document saved into a work file with the bytes kept for the joining.

#include <string>
#include <string_view>

#include "converters/common/documents/document_frame.h"
#include "converters/common/files/line_reader.h"
#include "converters/common/files/line_writer.h"
#include "runtime/text/text_document.h"

// Loads one of the run's work files (a path of bytes) in code page 1252. A file that cannot be opened
// or read throws; an empty file gives an empty tree.
void LoadWorkFile(quorix::text::trel::CTextDocument& document, const std::string& path);
// Parses the bytes of a work file as LoadWorkFile parses the file.
void ParseWorkText(quorix::text::trel::CTextDocument& document, std::string_view bytes);
// Writes `bytes` as a new work file under its name; throws WorkFileError when it cannot.
void SaveWorkText(const std::string& path, std::string_view bytes);

// A work file that the road writes and then parses: a new file under its name, written and read back
// through one descriptor, so that what is parsed is never a file put under the name meanwhile.
class ParsedWorkFile {
  public:
    // Throws WorkFileError when the file cannot be made.
    explicit ParsedWorkFile(std::string path);
    ~ParsedWorkFile();
    ParsedWorkFile(const ParsedWorkFile&) = delete;
    ParsedWorkFile& operator=(const ParsedWorkFile&) = delete;

    LineWriter& Out() { return out_; }
    // Ends the writing and parses what was written into `document`; throws WorkFileError when a write
    // or the read back failed.
    void Parse(quorix::text::trel::CTextDocument& document);
    // Ends the writing; throws WorkFileError when a write failed.
    void Finish();
    // Sets `in` on the start of the file finished; a failed read of it throws WorkFileError naming it.
    void ReadBack(LineReader& in) const;

  private:
    std::string path_;
    int descriptor_ = -1;
    LineWriter out_;
    bool finished_ = false;
};
// A work file's bytes decoded as LoadWorkFile decodes them, piece by piece as they are made, so that
// they need no room of their own beside the text (code page 1252 gives a unit per byte). Bytes that
// begin with a byte-order mark are kept whole and decoded at the end, as the mark says.
class WorkTextDecoder {
  public:
    void Take(std::string_view piece);
    // Gives the document the text of all the pieces taken to keep (its tree's values become views into
    // it); the document's Parse then reads it. No bytes give an empty text, which is not to be parsed.
    std::u16string_view Keep(quorix::text::trel::CTextDocument& document);

  private:
    std::u16string text_;
    std::string bytes_;
    bool started_ = false;
    bool whole_ = false;  // the bytes are kept whole
};

// Saves the frame's document as a new file under the work file's name, encoded in UTF-8, and keeps in
// savedBytes the bytes written: the joining reads them instead of the file.
void SaveWorkDocument(const DocumentFrame& frame, const std::string& path, std::string& savedBytes);
// The same without keeping the bytes: the joining reads the file back.
void SaveWorkDocument(const DocumentFrame& frame, const std::string& path);
// The bytes SaveWorkDocument writes, without a file, and the file written from them as SaveWorkDocument
// writes it, failing as it fails.
// `expectedBytes`: room made before the writing.
std::string SaveWorkDocumentToBytes(const DocumentFrame& frame, std::size_t expectedBytes = 0);
void SaveWorkBytes(const std::string& path, std::string_view bytes);
