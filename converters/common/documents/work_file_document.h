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
// The bytes SaveWorkDocument writes, without a file; `expectedBytes`: room made before the writing.
std::string SaveWorkDocumentToBytes(const DocumentFrame& frame, std::size_t expectedBytes = 0);
