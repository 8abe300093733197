#pragma once
// The XML output layer: documents, namespaced child elements for schema members, typed text, and the
// save with declaration and the fixed line layout that the drivers' line-by-line joining relies on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dom/dom.h"
#include "runtime/values/date_time.h"
#include "runtime/values/nullable_string.h"
#include "runtime/values/schema_tables.h"

namespace quorix {

using XmlDocument = std::unique_ptr<platform::dom::Document>;

// A new, empty document; null only when it could not be made, and then the first use of it raises
// platform::com::ComError with E_POINTER.
XmlDocument CreateXmlDocument();

// A new element for `member` (its local name in its namespace, with the prefix of the outermost
// declaration of that namespace in scope at `parent`, else unprefixed), appended as the last child of
// `parent`. The element belongs to the document; "releasing" it is doing nothing.
platform::dom::Node* AddChildElement(platform::dom::Node* parent, const MemberInfo& member);

// Sets the element's text (a member with an empty local name) or an attribute (any other member) to
// the value; a null value is the empty text. A character that XML 1.0 cannot carry is refused with
// quorix::ValueNotRepresentableException naming its code point.
void SetNodeText(platform::dom::Node* node, const MemberInfo& member, const NullableString& value);
// As SetNodeText, with the value written by the formatter of the member's data type.
void SetNodeTextInt(platform::dom::Node* node, const MemberInfo& member, int32_t value);
void SetNodeTextInt64(platform::dom::Node* node, const MemberInfo& member, int64_t value);
void SetNodeTextDateTime(platform::dom::Node* node, const MemberInfo& member, const DateTimeValue& value);

// Saves a copy of the document with the declaration <?xml version="1.0" encoding="..."?> first and
// the tree indented (CR LF and one TAB per level). Any failure raises DataTargetUnavailableException:
// file name + ": COM error while saving: " + the error's text. `document` itself is not changed.
void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding);
// The same, leaving the saved bytes in `savedBytes` (its storage is reused).
void SaveXmlDocument(const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding, std::string& savedBytes);
// The same into a file the caller made: the save takes its descriptor and closes it, also when it fails;
// `fileName` names the file in a failure's message. `savedBytes`, when given, as above.
void SaveXmlDocument(int descriptor, const platform::dom::Document* document, const NullableString& fileName,
                     std::u16string_view encoding, std::string* savedBytes);
// The bytes SaveXmlDocument writes, without a file; a failure raises the layer's ComError.
std::string SaveXmlDocumentToBytes(const platform::dom::Document* document, std::u16string_view encoding,
                                   std::size_t expectedBytes = 0);
// Writes bytes that SaveXmlDocumentToBytes gave as the file SaveXmlDocument writes, failing as it fails.
void SaveXmlBytes(const NullableString& fileName, std::string_view bytes);
inline void SaveXmlDocument(const XmlDocument& document, const NullableString& fileName,
                            std::u16string_view encoding) {
    SaveXmlDocument(document.get(), fileName, encoding);
}

}  // namespace quorix
