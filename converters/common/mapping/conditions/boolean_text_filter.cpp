/*
 * Provides a step that copies a field to an output element unless its text equals the boolean text
 * of two literals. The factory stores the literals in the step, and each run computes the boolean
 * text from them again.
 */
#include "converters/common/mapping/conditions/boolean_text_filter.h"

#include <string_view>
#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/values/numeric_conversions.h"

namespace quorix::mapping {

namespace {

class BooleanTextFilterStep final : public StepNode {
  public:
    BooleanTextFilterStep(const Element& element, const MemberInfo& field, std::u16string first,
                          std::u16string second)
        : element_(element), field_(&field), first_(std::move(first)), second_(std::move(second)) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        // A missing field writes nothing, whereas a present but empty field goes on to the
        // comparison and is written as an empty element.
        if (field == nullptr) return;
        const NullableString booleanText = BooleanToString(StringToBoolean(NullableString(first_)) ||
                                                           StringToBoolean(NullableString(second_)));
        // The comparison is exact: literals "000000" and "      " give "true", so "true" is
        // dropped but "TRUE" is written.
        if (field->GetValue() == booleanText.value) return;
        detail::WriteField(parent, element_, field, Writer::kText);
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a boolean text filter");
        check.FieldSet(field_, "a boolean text filter");
    }

  private:
    Element element_;
    // Kept as a pointer, so the member description must outlive the step.
    const MemberInfo* field_;
    std::u16string first_;
    std::u16string second_;
};

}  // namespace

Step BooleanTextFilter(const Element& element, const MemberInfo& field, std::u16string first,
                       std::u16string second) {
    return MakeStep<BooleanTextFilterStep>(element, field, std::move(first), std::move(second));
}

}  // namespace quorix::mapping
