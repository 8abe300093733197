/*
 * Cuts a fixed piece out of a field and writes it as a leaf element. Run finds the field below the
 * record, cuts with SubstringXPath and passes the piece to detail::WriteText; only a missing field
 * stops the writing, so an empty piece still produces an empty element.
 */
#include "converters/common/mapping/fields/substring_field.h"

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

class SubstringFieldStep final : public StepNode {
  public:
    SubstringFieldStep(const Element& element, const MemberInfo& field, int32_t start, int32_t length)
        : element_(element), field_(&field), start_(start), length_(length) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        // Positions count from 1: start 8 and length 7 take characters 8 to 14, and on "12345"
        // they give an empty piece.
        const std::u16string piece =
            SubstringXPath(field->GetValue(), static_cast<double>(start_), static_cast<double>(length_));
        detail::WriteText(parent, element_, NullableString(piece));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a substring field");
        check.FieldSet(field_, "a substring field");
        // A length of 0 passes this check, and Run then writes an empty element.
        if (start_ < 1 || length_ < 0) check.Problem("a substring field outside its field");
    }

  private:
    Element element_;
    const MemberInfo* field_;
    int32_t start_;
    int32_t length_;
};

}  // namespace

Step SubstringField(const Element& element, const MemberInfo& field, int32_t start, int32_t length) {
    return MakeStep<SubstringFieldStep>(element, field, start, length);
}

}  // namespace quorix::mapping
