#pragma once
// The one vocabulary of conditions that guards, record filters and default choosers share: tests of a
// field's text (blank in each sense, zero, at its default, equal to a value, an implied decimal at its
// default), the presence of a field, two records' fields equal (joins), and All / Any / Not over them.
//
// A condition on a record is true, false, or absent: a record without a tested field makes the whole
// condition absent, and a guard builds nothing then. All and Any evaluate their operands in order and
// every one of them (a zero test may throw, and which failure comes first is observable); only an
// absent operand ends the evaluation.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/mapping/core/step.h"

namespace quorix::mapping {

// A test of one text, as the leaves apply it to their own field.
struct FieldTest {
    enum class Kind : uint8_t {
        kTextBlank,         // only zeros and whitespace: "0", "000", " 0 0" are blank
        kTrimBlank,         // only whitespace: zeros count as content
        kZero,              // `text` for a trim-blank field, else the field, rounded up, equals 0
        kAtDefault,         // `text` when trim-blank, else the field, equals `text`
        kEquals,            // the field equals `text` exactly
        kDecimalAtDefault,  // the implied decimal (digits, fraction) or `text` when blank equals `text`
    };
    Kind kind = Kind::kTextBlank;
    std::u16string text;
    int32_t integerDigits = 0;
    int32_t fractionDigits = 0;

    // Throws the number parser's failure for a zero test of a text that is neither blank nor a number.
    bool Holds(std::u16string_view value) const;
};

FieldTest TextBlankTest();
FieldTest TrimBlankTest();
FieldTest ZeroTest(std::u16string whenBlank = u"0");

enum class Truth : uint8_t { kFalse, kTrue, kAbsent };

class CondNode {
  public:
    CondNode() = default;
    CondNode(const CondNode&) = delete;
    CondNode& operator=(const CondNode&) = delete;
    virtual ~CondNode() = default;

    virtual Truth Evaluate(text::CTextNode* record, MappingState& state) const = 0;
    virtual void Check(TableCheck& check) const = 0;
};

class Cond {
  public:
    explicit Cond(std::shared_ptr<const CondNode> node) : node_(std::move(node)) {}
    Truth Evaluate(text::CTextNode* record, MappingState& state) const {
        return node_->Evaluate(record, state);
    }
    const CondNode& Node() const { return *node_; }

  private:
    std::shared_ptr<const CondNode> node_;
};

// --- field tests ---
Cond TextBlank(const MemberInfo& field);
Cond TrimBlank(const MemberInfo& field);
Cond Zero(const MemberInfo& field, std::u16string whenBlank = u"0");
Cond AtDefault(const MemberInfo& field, std::u16string defaultText);
Cond Equals(const MemberInfo& field, std::u16string value);
Cond NotEquals(const MemberInfo& field, std::u16string value);
// First `integerDigits` characters, ",", the next `fractionDigits`; `defaultText` when both are blank.
Cond DecimalAtDefault(const MemberInfo& field, int32_t integerDigits, int32_t fractionDigits,
                      std::u16string defaultText);
Cond OnField(const MemberInfo& field, FieldTest test);

// --- presence and joins (never absent) ---
Cond Has(const MemberInfo& field);
// The record's `field` equals `otherField` of the record kept in `slot` (false when either is missing
// or the slot is empty).
Cond FieldsEqual(const MemberInfo& field, RecordSlot slot, const MemberInfo& otherField);

// --- combinations ---
Cond All(std::vector<Cond> operands);
Cond Any(std::vector<Cond> operands);
Cond Not(Cond operand);

}  // namespace quorix::mapping
