#include <new>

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

void Save(const platform::dom::Document* document, const NullableString& fileName,
          std::u16string_view encoding, std::string* savedBytes) {
    try {
        if (document == nullptr) throw ComError(E_POINTER);
        std::u16string declaration = u"version=\"1.0\" encoding=\"";
        declaration += encoding;
        declaration += u'"';
        if (fileName.isNull) throw ComError(E_INVALIDARG);
        // The file is what a copy of the document would give once its declaration is set and
        // IndentXmlTree has run over it; the writer lays it out so directly, leaving `document` as it is.
        platform::dom::SaveLayout layout;
        layout.declaration = declaration;
        layout.indent = true;
        const std::string path = platform::console::ToUtf8(fileName.value);
        if (savedBytes != nullptr)
            document->Save(path, layout, *savedBytes);
        else
            document->Save(path, layout);
    } catch (const ComError& e) {
        // The layer's own refusals carry a description; a system failure only its code's text.
        const std::u16string reason = e.Description().empty() ? e.ErrorMessage() : e.Description();
        throw DataTargetUnavailableException(fileName.value + u": COM error while saving: " + reason);
    }
}

}  // namespace

void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding) {
    Save(document, fileName, encoding, nullptr);
}

void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding, std::string& savedBytes) {
    Save(document, fileName, encoding, &savedBytes);
}

}  // namespace quorix
