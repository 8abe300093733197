/*
 * Loads a work file or its bytes into a text document, and saves an XML document as UTF-8 under a
 * work file's name. Both loaders set the code page before the text goes in, since it decides how
 * the bytes are decoded.
 */
#include "converters/common/work_file_document.h"

#include "converters/common/work_files.h"
#include "runtime/text/text_file_path.h"

void LoadWorkFile(quorix::text::trel::CTextDocument& document, const std::string& path) {
    document.codePage = 1252;
    document.byteOrder = 1;
    document.Load(quorix::text::trel::WidenPath(path));
}

void LoadWorkBytes(quorix::text::trel::CTextDocument& document, std::string_view bytes) {
    document.codePage = 1252;
    document.byteOrder = 1;
    document.LoadBytes(bytes);
}

void SaveWorkDocument(const DocumentFrame& frame, const std::string& path, std::string& savedBytes) {
    // Comes before the save, which writes to the same path.
    ReplaceWorkFile(path);
    quorix::SaveXmlDocument(frame.document.get(), quorix::NullableString(quorix::text::trel::WidenPath(path)),
                            u"UTF-8", savedBytes);
}

void SaveWorkDocument(const DocumentFrame& frame, const std::string& path) {
    ReplaceWorkFile(path);
    quorix::SaveXmlDocument(frame.document.get(), quorix::NullableString(quorix::text::trel::WidenPath(path)),
                            u"UTF-8");
}
