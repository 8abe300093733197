/*
 * Runs a field test on the value of a record's child, or on a stored fallback text when the lookup
 * finds no child. OnFieldOr builds the constant condition node; Evaluate reads only the record,
 * not the mapping state.
 */
#include "converters/common/mapping/conditions/field_fallback_condition.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/text/text_node.h"

namespace quorix::mapping {

namespace {

class FieldFallbackCond final : public CondNode {
  public:
    FieldFallbackCond(const MemberInfo& field, FieldTest test, std::u16string missingText)
        : field_(&field), test_(std::move(test)), missingText_(std::move(missingText)) {}
    Truth Evaluate(text::CTextNode* record, MappingState&) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        // Only a missing node takes the fallback; a field present with empty text is tested as
        // empty.
        const bool holds =
            test_.Holds(field != nullptr ? field->GetValue() : std::u16string_view(missingText_));
        return holds ? Truth::kTrue : Truth::kFalse;
    }
    void Check(TableCheck& check) const override { check.FieldSet(field_, "a field test with a fallback"); }

  private:
    // Kept by address, so the member row must outlive the condition.
    const MemberInfo* field_;
    FieldTest test_;
    std::u16string missingText_;
};

}  // namespace

Cond OnFieldOr(const MemberInfo& field, FieldTest test, std::u16string missingText) {
    return Cond(std::make_shared<const FieldFallbackCond>(field, std::move(test), std::move(missingText)));
}

}  // namespace quorix::mapping
