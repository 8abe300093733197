/*
 * Offers the joined decimal both as a step that writes it and as a condition that tests it against
 * the default. Both hold the same small value type, which cuts and joins the text and decides what
 * counts as default, so the written value and the test cannot drift apart. Only a joined value of
 * "," is replaced by the default; blanks count as content. On a missing field the step writes
 * nothing and the condition answers kAbsent.
 */
#include "converters/common/mapping/values/uncollapsed_decimal.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/text/text_node.h"

namespace quorix::mapping {

namespace {

// Holds the widths and the default for the step and the condition. Joined and AtDefault belong
// together: AtDefault expects the text that Joined returns, not the raw field.
struct Decimal {
    int32_t integerDigits;
    int32_t fractionDigits;
    std::u16string defaultText;

    // The joined value; `chosen` is the default when the value is "," (both parts empty).
    std::u16string Joined(std::u16string_view text) const {
        const size_t n = static_cast<size_t>(integerDigits);
        const size_t m = static_cast<size_t>(fractionDigits);
        std::u16string value(text.substr(0, n));
        value.push_back(u',');
        // Guards substr, which throws for a start past the end. With widths 3 and 2, "12345" gives
        // "123,45", "12" gives "12," and an empty text gives ",".
        if (text.size() > n) value.append(text.substr(n, m));
        return value;
    }
    bool AtDefault(std::u16string_view joined) const {
        // True in two cases: the value is "," and so stands for the default, or it spells the
        // default itself. With "000,00" and widths 3 and 2, an empty field and "00000" are at the
        // default, while five blanks give "   ,  " and are not.
        return (joined == u"," ? std::u16string_view(defaultText) : joined) == defaultText;
    }
    void Check(TableCheck& check, const char* family) const {
        // Joined casts the widths to size_t, so a negative one would become a huge count.
        if (integerDigits < 0 || fractionDigits < 0)
            check.Problem(std::string(family) + " of negative width");
    }
};

class UncollapsedDecimalStep final : public StepNode {
  public:
    UncollapsedDecimalStep(const Element& element, const MemberInfo& field, Decimal decimal,
                           DecimalVariant variant)
        : element_(element), field_(&field), decimal_(std::move(decimal)), variant_(variant) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        std::u16string joined = decimal_.Joined(field->GetValue());
        if (variant_ == DecimalVariant::kNotDefault) {
            // Returning here also covers ",", so under kNotDefault the bare comma is never
            // written.
            if (decimal_.AtDefault(joined)) return;
        } else if (joined == u",") {
            // The other branch swaps in the default only for ","; a field that spells the default
            // is written as joined, which is the same text.
            joined = decimal_.defaultText;
        }
        detail::WriteText(parent, element_, NullableString(std::move(joined)));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "an uncollapsed implied-decimal conversion");
        check.FieldSet(field_, "an uncollapsed implied-decimal conversion");
        decimal_.Check(check, "an uncollapsed implied-decimal conversion");
    }

  private:
    Element element_;
    const MemberInfo* field_;
    Decimal decimal_;
    DecimalVariant variant_;
};

class UncollapsedAtDefaultCond final : public CondNode {
  public:
    UncollapsedAtDefaultCond(const MemberInfo& field, Decimal decimal)
        : field_(&field), decimal_(std::move(decimal)) {}
    Truth Evaluate(text::CTextNode* record, MappingState&) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        // A third answer keeps a record without the field apart from one whose value differs from
        // the default, which gives kFalse.
        if (field == nullptr) return Truth::kAbsent;
        return decimal_.AtDefault(decimal_.Joined(field->GetValue())) ? Truth::kTrue : Truth::kFalse;
    }
    void Check(TableCheck& check) const override {
        check.FieldSet(field_, "an uncollapsed decimal test");
        decimal_.Check(check, "an uncollapsed decimal test");
    }

  private:
    // Not owned: the MemberInfo must outlive the condition.
    const MemberInfo* field_;
    Decimal decimal_;
};

}  // namespace

Step UncollapsedImpliedDecimalConversion(const Element& element, const MemberInfo& field,
                                         int32_t integerDigits, int32_t fractionDigits,
                                         std::u16string defaultText, DecimalVariant variant) {
    return MakeStep<UncollapsedDecimalStep>(
        element, field, Decimal{integerDigits, fractionDigits, std::move(defaultText)}, variant);
}

Cond UncollapsedDecimalAtDefault(const MemberInfo& field, int32_t integerDigits, int32_t fractionDigits,
                                 std::u16string defaultText) {
    return Cond(std::make_shared<const UncollapsedAtDefaultCond>(
        field, Decimal{integerDigits, fractionDigits, std::move(defaultText)}));
}

}  // namespace quorix::mapping
