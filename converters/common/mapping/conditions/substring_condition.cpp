/*
 * Cuts a piece out of a field by position and compares it exactly with a literal. Evaluate answers
 * kAbsent for a missing field before it cuts anything, and Check reports bounds that cannot lie
 * inside a field.
 */
#include "converters/common/mapping/conditions/substring_condition.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/text/text_node.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

class SubstringEqualsCond final : public CondNode {
  public:
    SubstringEqualsCond(const MemberInfo& field, int32_t start, int32_t length, std::u16string text)
        : field_(&field), start_(start), length_(length), text_(std::move(text)) {}
    Truth Evaluate(text::CTextNode* record, MappingState&) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return Truth::kAbsent;
        // Positions count from 1, as in XPath: start 2 and length 1 on "ABC" give "B".
        const std::u16string piece =
            SubstringXPath(field->GetValue(), static_cast<double>(start_), static_cast<double>(length_));
        return piece == text_ ? Truth::kTrue : Truth::kFalse;
    }
    void Check(TableCheck& check) const override {
        check.FieldSet(field_, "a substring test");
        // By XPath's rules a start of 0 uses up length in front of the text: 0 and 2 on "ABC"
        // would give only "A".
        if (start_ < 1 || length_ < 0) check.Problem("a substring test outside its field");
    }

  private:
    const MemberInfo* field_;
    int32_t start_;
    int32_t length_;
    std::u16string text_;
};

}  // namespace

Cond SubstringEquals(const MemberInfo& field, int32_t start, int32_t length, std::u16string text) {
    return Cond(std::make_shared<const SubstringEqualsCond>(field, start, length, std::move(text)));
}

}  // namespace quorix::mapping
