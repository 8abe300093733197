/*
 * Compares a field's text, read with each zero as a blank, with a literal. PaddedBlank passes
 * LiteralMatch a literal of blanks, and TextFieldFilter guards a leaf writer with the negation of
 * that test.
 */
#include "converters/common/mapping/conditions/padded_blank.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/text/text_node.h"

namespace quorix::mapping {

namespace {

class LiteralMatchCond final : public CondNode {
  public:
    LiteralMatchCond(const MemberInfo& field, std::u16string literal)
        : field_(&field), literal_(std::move(literal)) {}
    Truth Evaluate(text::CTextNode* record, MappingState&) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return Truth::kAbsent;
        // The outcome of ReplaceAll(text, "0", " ") == literal, without making the replaced text.
        const std::u16string_view text = field->GetValue();
        if (text.size() != literal_.size()) return Truth::kFalse;
        for (size_t i = 0; i < text.size(); ++i) {
            // Only the field's side is mapped, so a "0" in the literal never matches: its
            // counterpart in the text has already become a blank.
            if ((text[i] == u'0' ? u' ' : text[i]) != literal_[i]) return Truth::kFalse;
        }
        return Truth::kTrue;
    }
    void Check(TableCheck& check) const override { check.FieldSet(field_, "a literal match"); }

  private:
    const MemberInfo* field_;
    std::u16string literal_;
};

}  // namespace

Cond LiteralMatch(const MemberInfo& field, std::u16string literal) {
    return Cond(std::make_shared<const LiteralMatchCond>(field, std::move(literal)));
}

Cond PaddedBlank(const MemberInfo& field, int32_t width) {
    // A width of zero or less gives an empty literal, matched only by an empty text; unclamped, a
    // negative width would convert to a huge size.
    return LiteralMatch(field, std::u16string(static_cast<size_t>(width > 0 ? width : 0), u' '));
}

Step TextFieldFilter(const Element& element, const MemberInfo& field, int32_t width) {
    return Guard(Not(PaddedBlank(field, width)), LeafWriter(element, field));
}

}  // namespace quorix::mapping
