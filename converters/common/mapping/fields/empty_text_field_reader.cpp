/*
 * Writes a text field to an element and puts a default in its place only when the text has no
 * characters at all. The factory moves the default into the step, which owns it from then on.
 */
#include "converters/common/mapping/fields/empty_text_field_reader.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping {

namespace {

class EmptyTextFieldReaderStep final : public StepNode {
  public:
    EmptyTextFieldReaderStep(const Element& element, const MemberInfo& field, std::u16string defaultText)
        : element_(element), field_(&field), defaultText_(std::move(defaultText)) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        // A missing field writes nothing; the default stands in only for a field that is present
        // but empty.
        if (field == nullptr) return;
        const std::u16string_view text = field->GetValue();
        // With the default NC, an empty text gives NC, while a single blank or 0 goes out as it
        // is.
        detail::WriteText(parent, element_,
                          NullableString(text.empty() ? std::u16string_view(defaultText_) : text));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "an empty-text field reader");
        check.FieldSet(field_, "an empty-text field reader");
    }

  private:
    Element element_;
    // Not owned; the member info must outlive the step.
    const MemberInfo* field_;
    std::u16string defaultText_;
};

}  // namespace

Step EmptyTextFieldReader(const Element& element, const MemberInfo& field, std::u16string defaultText) {
    return MakeStep<EmptyTextFieldReaderStep>(element, field, std::move(defaultText));
}

}  // namespace quorix::mapping
