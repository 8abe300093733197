/*
 * Pads one field's text to the length of a fill and writes it as a leaf element. Run looks the
 * field up below the record, cuts the missing characters from the start of the fill, joins them on
 * the chosen side and hands the result to detail::WriteText; a missing field ends the run early.
 * Nothing in the step changes between runs.
 */
#include "converters/common/mapping/fields/filled_field_reader.h"

#include <utility>

#include "converters/common/mapping/conditions/blank_tests.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

class FilledFieldReaderStep final : public StepNode {
  public:
    FilledFieldReaderStep(const Element& element, const MemberInfo& field, std::u16string fill, FillSide side)
        : element_(element), field_(&field), fill_(std::move(fill)), side_(side) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        const std::u16string_view text = field->GetValue();
        // Subtracting as double lets the result go below zero: a fill of 6 and a text of 7 give
        // -1, for which the filler is empty and the text stays whole, where unsigned sizes would
        // wrap.
        const double missing = static_cast<double>(fill_.size()) - static_cast<double>(text.size());
        const std::u16string filler = SubstringXPath(fill_, 1.0, missing);
        std::u16string value = side_ == FillSide::kLeft ? Concat(filler, text) : Concat(text, filler);
        // Tests the field's own text, not the padded value: an empty text under "000000" would
        // otherwise be written as "000000".
        if (IsTrimBlank(text)) return;
        detail::WriteText(parent, element_, NullableString(std::move(value)));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a filled field reader");
        check.FieldSet(field_, "a filled field reader");
        if (fill_.empty()) check.Problem("a filled field reader without a fill");
    }

  private:
    Element element_;
    // Kept as a pointer, so the member must outlive the step.
    const MemberInfo* field_;
    std::u16string fill_;
    FillSide side_;
};

}  // namespace

Step FilledFieldReader(const Element& element, const MemberInfo& field, std::u16string fill, FillSide side) {
    return MakeStep<FilledFieldReaderStep>(element, field, std::move(fill), side);
}

}  // namespace quorix::mapping
