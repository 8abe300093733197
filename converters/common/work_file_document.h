#pragma once
// The documents of the work files: a text work file parsed with the converter's syntax, and an XML
// document saved into a work file with the bytes kept for the joining.

#include <string>
#include <string_view>

#include "converters/common/document_frame.h"
#include "runtime/text/text_document.h"

// Loads one of the run's work files (a path of bytes) in code page 1252. A file that cannot be opened
// throws; an empty file gives an empty tree.
void LoadWorkFile(quorix::text::trel::CTextDocument& document, const std::string& path);
// The same for the bytes the work file holds (or is about to hold).
void LoadWorkBytes(quorix::text::trel::CTextDocument& document, std::string_view bytes);

// Saves the frame's document as a new file under the work file's name, encoded in UTF-8, and keeps in
// savedBytes the bytes written: the joining reads them instead of the file.
void SaveWorkDocument(const DocumentFrame& frame, const std::string& path, std::string& savedBytes);
// The same without keeping the bytes: the joining reads the file back.
void SaveWorkDocument(const DocumentFrame& frame, const std::string& path);
