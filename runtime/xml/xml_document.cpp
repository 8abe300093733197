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

void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding) {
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
        document->Save(platform::console::ToUtf8(fileName.value), layout);
    } catch (const ComError& e) {
        // The layer's own refusals carry a description; a system failure only its code's text.
        const std::u16string reason = e.Description().empty() ? e.ErrorMessage() : e.Description();
        throw DataTargetUnavailableException(fileName.value + u": COM error while saving: " + reason);
    }
}

}  // namespace quorix
