#include <unistd.h>

#include <new>
#include <utility>

#include "platform/com/com_error.h"
#include "platform/console/utf8.h"
#include "runtime/values/exception.h"
#include "runtime/xml/xml_output.h"

namespace quorix {

using platform::com::ComError;
using platform::com::E_INVALIDARG;
using platform::com::E_POINTER;

XmlDocument CreateXmlDocument() {
    try {
        return std::make_unique<platform::dom::Document>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

std::u16string Declaration(std::u16string_view encoding) {
    std::u16string declaration = u"version=\"1.0\" encoding=\"";
    declaration += encoding;
    declaration += u'"';
    return declaration;
}

// The file is what a copy of the document would give once its declaration is set and IndentXmlTree
// has run over it; the writer lays it out so directly, leaving `document` as it is.
platform::dom::SaveLayout SavedLayout(const std::u16string& declaration) {
    platform::dom::SaveLayout layout;
    layout.declaration = declaration;
    layout.indent = true;
    return layout;
}

template <class Write>
void Saving(const NullableString& fileName, Write&& write) {
    try {
        write();
    } catch (const ComError& e) {
        // The layer's own refusals carry a description; a system failure only its code's text.
        const std::u16string reason = e.Description().empty() ? e.ErrorMessage() : e.Description();
        throw DataTargetUnavailableException(fileName.value + u": COM error while saving: " + reason);
    }
}

void Save(const platform::dom::Document* document, const NullableString& fileName,
          std::u16string_view encoding, std::string* savedBytes) {
    Saving(fileName, [&] {
        if (document == nullptr) throw ComError(E_POINTER);
        const std::u16string declaration = Declaration(encoding);
        if (fileName.isNull) throw ComError(E_INVALIDARG);
        const platform::dom::SaveLayout layout = SavedLayout(declaration);
        const std::string path = platform::console::ToUtf8(fileName.value);
        if (savedBytes != nullptr)
            document->Save(path, layout, *savedBytes);
        else
            document->Save(path, layout);
    });
}

// A descriptor handed to a save, closed when the save does not take it.
class HandedFile {
  public:
    explicit HandedFile(int descriptor) : descriptor_(descriptor) {}
    ~HandedFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    HandedFile(const HandedFile&) = delete;
    HandedFile& operator=(const HandedFile&) = delete;
    int Take() { return std::exchange(descriptor_, -1); }

  private:
    int descriptor_;
};

}  // namespace

void SaveXmlDocument(int descriptor, const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding, std::string* savedBytes) {
    HandedFile file(descriptor);
    Saving(fileName, [&] {
        if (document == nullptr) throw ComError(E_POINTER);
        const std::u16string declaration = Declaration(encoding);  // the layout only points at it
        const platform::dom::SaveLayout layout = SavedLayout(declaration);
        if (savedBytes != nullptr)
            document->Save(file.Take(), layout, *savedBytes);
        else
            document->Save(file.Take(), layout);
    });
}

void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding) {
    Save(document, fileName, encoding, nullptr);
}

void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding, std::string& savedBytes) {
    Save(document, fileName, encoding, &savedBytes);
}

std::string SaveXmlDocumentToBytes(const platform::dom::Document* document, std::u16string_view encoding,
                                   std::size_t expectedBytes) {
    if (document == nullptr) throw ComError(E_POINTER);
    return document->SaveToString(SavedLayout(Declaration(encoding)), expectedBytes);
}

void SaveXmlBytes(const NullableString& fileName, std::string_view bytes) {
    Saving(fileName, [&] {
        if (fileName.isNull) throw ComError(E_INVALIDARG);
        platform::dom::Document::SaveBytes(platform::console::ToUtf8(fileName.value), bytes);
    });
}

}  // namespace quorix
