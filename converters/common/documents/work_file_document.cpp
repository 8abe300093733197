#include "converters/common/documents/work_file_document.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "converters/common/files/line_writer.h"
#include "converters/common/files/work_files.h"
#include "platform/codepage/windows_1252.h"
#include "runtime/text/input_decoding.h"
#include "runtime/text/text_file_path.h"

namespace {
// Work files are read in code page 1252.
void ReadsWorkFiles(quorix::text::trel::CTextDocument& document) {
    document.codePage = 1252;
    document.byteOrder = 1;
}

// Decodes the bytes of a work file as LoadWorkFile does and gives the document the text to keep.
std::u16string_view KeepWorkBytes(quorix::text::trel::CTextDocument& document, std::string_view bytes) {
    if (bytes.empty()) return {};
    ReadsWorkFiles(document);
    std::u16string text;
    quorix::text::trel::DecodeInput(static_cast<int64_t>(bytes.size()), bytes.data(), text, document.codePage,
                                    document.byteOrder);
    return document.generator.KeepInput(std::move(text));
}
}  // namespace

void LoadWorkFile(quorix::text::trel::CTextDocument& document, const std::string& path) {
    ReadsWorkFiles(document);
    document.Load(quorix::text::trel::WidenPath(path));
}

void ParseWorkText(quorix::text::trel::CTextDocument& document, std::string_view bytes) {
    const std::u16string_view text = KeepWorkBytes(document, bytes);
    if (!text.empty()) document.Parse(text);
}

void WorkTextDecoder::Take(std::string_view piece) {
    if (!started_) {
        started_ = true;
        // Too short to tell, or a mark: the decoding of the whole decides.
        whole_ = piece.size() < 3 || piece.starts_with("\xFE\xFF") || piece.starts_with("\xFF\xFE") ||
                 piece.starts_with("\xEF\xBB\xBF");
        if (!whole_) {
            text_ = quorix::text::trel::TakeDecodedStorage();
            text_.clear();
        }
    }
    if (whole_) {
        bytes_.append(piece);
        return;
    }
    constexpr size_t kUnits = 4096;
    char16_t units[kUnits];
    // A byte is one unit: the text takes the piece without growing on its way.
    text_.reserve(text_.size() + piece.size());
    for (size_t at = 0; at < piece.size(); at += kUnits) {
        const size_t count = std::min(kUnits, piece.size() - at);
        platform::codepage::DecodeWindows1252(piece.data() + at, static_cast<int64_t>(count), units);
        text_.append(units, count);
    }
}

std::u16string_view WorkTextDecoder::Keep(quorix::text::trel::CTextDocument& document) {
    if (whole_ || !started_) return KeepWorkBytes(document, bytes_);
    ReadsWorkFiles(document);
    return document.generator.KeepInput(std::move(text_));
}

namespace {
// A new work file for a document's save, which writes it through the descriptor and closes it.
int NewDocumentFile(const std::string& path) {
    const int descriptor = CreateWorkFile(path);
    if (descriptor < 0) ThrowWorkFileWriteError(path);
    return descriptor;
}
}  // namespace

void SaveWorkDocument(const DocumentFrame& frame, const std::string& path, std::string& savedBytes) {
    const quorix::NullableString name(quorix::text::trel::WidenPath(path));
    quorix::SaveXmlDocument(NewDocumentFile(path), frame.document.get(), name, u"UTF-8", &savedBytes);
}

std::string SaveWorkDocumentToBytes(const DocumentFrame& frame, std::size_t expectedBytes) {
    return quorix::SaveXmlDocumentToBytes(frame.document.get(), u"UTF-8", expectedBytes);
}
