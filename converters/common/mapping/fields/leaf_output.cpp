/*
 * Creates a leaf element and fills it through the setter that fits the value's type. The three
 * plain writers take a value that is already computed, while WriteField reads a field node and
 * WriteChosen parses a text, both as the Writer selects. In each of them the element is added to
 * the parent first and its content is set afterwards through element.content.
 */
#include "converters/common/mapping/fields/leaf_output.h"

#include "runtime/text/node_access.h"
#include "runtime/values/numeric_conversions.h"
#include "runtime/xml/xml_output.h"

namespace quorix::mapping::detail {

namespace {
// Dereferences element.member, so it must be set; RunImpliedDecimalConversion, for one, tests it
// for null and runs a group instead.
platform::dom::Node* Create(platform::dom::Node* parent, const Element& element) {
    return AddChildElement(parent, *element.member);
}
}  // namespace

// The element is created whatever the text holds, so an empty text still leaves an empty element;
// a caller that wants none must return before this call.
void WriteText(platform::dom::Node* parent, const Element& element, const NullableString& text) {
    platform::dom::Node* node = Create(parent, element);
    SetNodeText(node, *element.content, text);
}

void WriteDateTime(platform::dom::Node* parent, const Element& element, const DateTimeValue& value) {
    platform::dom::Node* node = Create(parent, element);
    SetNodeTextDateTime(node, *element.content, value);
}

void WriteInt64(platform::dom::Node* parent, const Element& element, int64_t value) {
    platform::dom::Node* node = Create(parent, element);
    SetNodeTextInt64(node, *element.content, value);
}

void WriteField(platform::dom::Node* parent, const Element& element, const text::CTextNode* field,
                Writer writer) {
    // The element exists before its value is read, as the writers have it.
    platform::dom::Node* node = Create(parent, element);
    // The numeric and date-time forms pass through a typed value, so the output is the setter's
    // form of that value and need not repeat the field's characters.
    switch (writer) {
        case Writer::kText:
            SetNodeText(node, *element.content, text::ReadNodeString(field));
            return;
        case Writer::kInt:
            SetNodeTextInt(node, *element.content, text::ReadNodeInt(field));
            return;
        case Writer::kLong:
            SetNodeTextInt64(node, *element.content, text::ReadNodeInt64(field));
            return;
        case Writer::kYear:
            SetNodeTextDateTime(node, *element.content, text::ReadNodeDateTime(field));
            return;
    }
}

void WriteChosen(platform::dom::Node* parent, const Element& element, std::u16string_view text,
                 Writer writer) {
    // As in WriteField, the element is in the tree before the text is parsed, so a parse that
    // throws would leave it there without content.
    platform::dom::Node* node = Create(parent, element);
    switch (writer) {
        case Writer::kText:
            SetNodeText(node, *element.content, NullableString(text));
            return;
        case Writer::kInt:
            SetNodeTextInt(node, *element.content, ParseInt(text));
            return;
        case Writer::kLong:
            SetNodeTextInt64(node, *element.content, ParseLong(text));
            return;
        case Writer::kYear:
            SetNodeTextDateTime(node, *element.content, ParseDateTime(text));
            return;
    }
}

}  // namespace quorix::mapping::detail
