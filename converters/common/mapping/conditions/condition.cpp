/*
 * Implements the conditions as a tree of immutable nodes behind shared handles. The factory
 * functions build the tree. Evaluating the root passes the record and mapping state down to the
 * leaves, which look up fields and return true, false or absent, and the combining nodes merge
 * those answers. The table check walks the same tree without a record. Field tests share one text
 * test, which can also be applied to a text without any record.
 */
#include "converters/common/mapping/conditions/condition.h"

#include <utility>

#include "converters/common/mapping/conditions/blank_tests.h"
#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/values/implied_decimal.h"
#include "runtime/text/node_access.h"
#include "runtime/text/text_node.h"

namespace quorix::mapping {

bool FieldTest::Holds(std::u16string_view value) const {
    switch (kind) {
        case Kind::kTextBlank:
            return IsTextBlank(value);
        case Kind::kTrimBlank:
            return IsTrimBlank(value);
        case Kind::kZero:
            // `text` is only the replacement for a blank value here, not the value compared with.
            // Two blanks with `text` "0" hold, with "1" they do not.
            return IsZero(value, text);
        case Kind::kAtDefault:
            // A blank value is replaced by the default and so matches it, whatever the default is:
            // "  " with default "00000" holds, while "CL" does not.
            return (IsTrimBlank(value) ? std::u16string_view(text) : value) == text;
        case Kind::kEquals:
            return value == text;
        case Kind::kDecimalAtDefault: {
            // Declared outside the call so that it lives until the comparison is done. With 10 and
            // 2 digits, "000000500000" becomes "0000005000,00", which differs from a default of
            // "0000000000,00".
            std::u16string buffer;
            return detail::ImpliedDecimal(value, integerDigits, fractionDigits, text, buffer) == text;
        }
    }
    // Reached only if `kind` holds a value outside the enumeration, since each case above returns.
    return false;
}

FieldTest TextBlankTest() {
    return {FieldTest::Kind::kTextBlank, {}, 0, 0};
}
FieldTest TrimBlankTest() {
    return {FieldTest::Kind::kTrimBlank, {}, 0, 0};
}
FieldTest ZeroTest(std::u16string whenBlank) {
    return {FieldTest::Kind::kZero, std::move(whenBlank), 0, 0};
}

namespace {

Truth Of(bool holds) {
    return holds ? Truth::kTrue : Truth::kFalse;
}

class FieldCond final : public CondNode {
  public:
    FieldCond(const MemberInfo& field, FieldTest test) : field_(&field), test_(std::move(test)) {}
    Truth Evaluate(text::CTextNode* record, MappingState&) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        // Absent differs from false: negating false gives true and would let a guard build, while
        // absent stays absent through Not, All and Any.
        if (field == nullptr) return Truth::kAbsent;
        return Of(test_.Holds(field->GetValue()));
    }
    void Check(TableCheck& check) const override { check.FieldSet(field_, "a field test"); }

  private:
    // The node points to the member description and does not copy it, so the description must
    // outlive every condition built on it. The other leaf nodes do the same.
    const MemberInfo* field_;
    FieldTest test_;
};

// A missing field is an answer here, not an absent condition, so Not(Has(x)) is true where
// Not(TextBlank(x)) is absent.
class HasCond final : public CondNode {
  public:
    explicit HasCond(const MemberInfo& field) : field_(&field) {}
    Truth Evaluate(text::CTextNode* record, MappingState&) const override {
        return Of(text::FindChild(record, *field_) != nullptr);
    }
    void Check(TableCheck& check) const override { check.FieldSet(field_, "a presence test"); }

  private:
    const MemberInfo* field_;
};

class FieldsEqualCond final : public CondNode {
  public:
    FieldsEqualCond(const MemberInfo& field, RecordSlot slot, const MemberInfo& other)
        : field_(&field), slot_(slot), other_(&other) {}
    Truth Evaluate(text::CTextNode* record, MappingState& state) const override {
        // The slot is read at each evaluation, so the same condition follows whichever record is
        // kept there at that moment.
        text::CTextNode* kept = state.CurrentRecord(slot_);
        if (kept == nullptr) return Truth::kFalse;
        const text::CTextNode* mine = text::FindChild(record, *field_);
        const text::CTextNode* theirs = text::FindChild(kept, *other_);
        // Two missing fields do not count as equal. As the outcome is false and not absent, Not
        // over a join is true for a missing field or an empty slot.
        return Of(mine != nullptr && theirs != nullptr && mine->GetValue() == theirs->GetValue());
    }
    void Check(TableCheck& check) const override {
        check.FieldSet(field_, "a join");
        check.FieldSet(other_, "a join");
        check.RecordSlotUsed(slot_, "a join");
    }

  private:
    const MemberInfo* field_;
    RecordSlot slot_;
    const MemberInfo* other_;
};

class AllAnyCond final : public CondNode {
  public:
    AllAnyCond(std::vector<Cond> operands, bool all) : operands_(std::move(operands)), all_(all) {}
    Truth Evaluate(text::CTextNode* record, MappingState& state) const override {
        bool every = true;
        bool some = false;
        for (const Cond& operand : operands_) {
            const Truth truth = operand.Evaluate(record, state);
            // This return comes before the outcome is used, so an absent operand overrides earlier
            // ones: Any of a true and an absent operand is absent, not true.
            if (truth == Truth::kAbsent) return Truth::kAbsent;
            every = every && truth == Truth::kTrue;
            some = some || truth == Truth::kTrue;
        }
        // Operands true and false leave `every` false and `some` true, so All is false and Any is
        // true. With no operands All would be true and Any false, which is why the check reports
        // an empty list.
        return Of(all_ ? every : some);
    }
    void Check(TableCheck& check) const override {
        if (operands_.empty()) check.Problem(all_ ? "All without operands" : "Any without operands");
        for (const Cond& operand : operands_) check.Visit(operand);
    }

  private:
    std::vector<Cond> operands_;
    bool all_;
};

class NotCond final : public CondNode {
  public:
    explicit NotCond(Cond operand) : operand_(std::move(operand)) {}
    Truth Evaluate(text::CTextNode* record, MappingState& state) const override {
        switch (operand_.Evaluate(record, state)) {
            case Truth::kTrue:
                return Truth::kFalse;
            case Truth::kFalse:
                return Truth::kTrue;
            case Truth::kAbsent:
                break;
        }
        return Truth::kAbsent;
    }
    void Check(TableCheck& check) const override { check.Visit(operand_); }

  private:
    Cond operand_;
};

template <class Node, class... Args>
Cond Make(Args&&... args) {
    // Copies of a condition share this one const node, so a condition can be used in several
    // guards or combinations.
    return Cond(std::make_shared<const Node>(std::forward<Args>(args)...));
}

}  // namespace

Cond OnField(const MemberInfo& field, FieldTest test) {
    return Make<FieldCond>(field, std::move(test));
}
Cond TextBlank(const MemberInfo& field) {
    return OnField(field, TextBlankTest());
}
Cond TrimBlank(const MemberInfo& field) {
    return OnField(field, TrimBlankTest());
}
Cond Zero(const MemberInfo& field, std::u16string whenBlank) {
    return OnField(field, ZeroTest(std::move(whenBlank)));
}
Cond AtDefault(const MemberInfo& field, std::u16string defaultText) {
    return OnField(field, {FieldTest::Kind::kAtDefault, std::move(defaultText), 0, 0});
}
Cond Equals(const MemberInfo& field, std::u16string value) {
    return OnField(field, {FieldTest::Kind::kEquals, std::move(value), 0, 0});
}
Cond NotEquals(const MemberInfo& field, std::u16string value) {
    // Built on Not so that a missing field stays absent; it does not count as "not equal".
    return Not(Equals(field, std::move(value)));
}
Cond DecimalAtDefault(const MemberInfo& field, int32_t integerDigits, int32_t fractionDigits,
                      std::u16string defaultText) {
    return OnField(
        field, {FieldTest::Kind::kDecimalAtDefault, std::move(defaultText), integerDigits, fractionDigits});
}
Cond Has(const MemberInfo& field) {
    return Make<HasCond>(field);
}
Cond FieldsEqual(const MemberInfo& field, RecordSlot slot, const MemberInfo& otherField) {
    return Make<FieldsEqualCond>(field, slot, otherField);
}
Cond All(std::vector<Cond> operands) {
    return Make<AllAnyCond>(std::move(operands), true);
}
Cond Any(std::vector<Cond> operands) {
    return Make<AllAnyCond>(std::move(operands), false);
}
Cond Not(Cond operand) {
    return Make<NotCond>(std::move(operand));
}

}  // namespace quorix::mapping
