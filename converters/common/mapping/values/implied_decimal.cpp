/*
 * Cuts a field's text at a fixed position, joins the two parts with a comma and writes the result
 * as a leaf, or a default text when both parts are blank. The function in detail makes that
 * choice; the step around it finds the field, applies the variant and writes. A record without the
 * field writes nothing under either variant.
 */
#include "converters/common/mapping/values/implied_decimal.h"

#include <utility>

#include "converters/common/mapping/conditions/blank_tests.h"
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping {

namespace detail {

// The result points into defaultText or buffer, so neither may be changed or destroyed while the
// caller still uses it. When the default is chosen, buffer keeps its former content.
std::u16string_view ImpliedDecimal(std::u16string_view text, int32_t integerDigits, int32_t fractionDigits,
                                   std::u16string_view defaultText, std::u16string& buffer) {
    // The one-based substrings (1, n) and (n + 1, m), clipped at the end of the text; with whole
    // positive bounds they are plain slices.
    const size_t n = static_cast<size_t>(integerDigits);
    // The casts rely on widths of zero or more: a negative integerDigits would turn into a huge
    // size_t and take the whole text as the integer part. The step's Check reports such widths.
    const size_t m = static_cast<size_t>(fractionDigits);
    const std::u16string_view integerPart = text.substr(0, n);
    // The size test is needed because substr throws std::out_of_range for a start past the end.
    // With n = 3 the text "12" has an empty fraction and gives "12,".
    const std::u16string_view fractionPart = text.size() > n ? text.substr(n, m) : std::u16string_view();
    // Blank when the value with its whitespace collapsed is ",": both parts empty or blank.
    if (IsTrimBlank(integerPart) && IsTrimBlank(fractionPart)) return defaultText;
    // One part with content is enough to get here, and the other is kept as cut: "   1" with
    // widths 3 and 2 gives "   ,1".
    buffer.clear();
    buffer.reserve(integerPart.size() + 1 + fractionPart.size());
    buffer.append(integerPart).append(u",").append(fractionPart);
    return buffer;
}

}  // namespace detail

namespace {

class ImpliedDecimalStep final : public StepNode {
  public:
    ImpliedDecimalStep(const Element& element, const MemberInfo& field, int32_t integerDigits,
                       int32_t fractionDigits, std::u16string defaultText, DecimalVariant variant)
        : element_(element),
          field_(&field),
          integerDigits_(integerDigits),
          fractionDigits_(fractionDigits),
          defaultText_(std::move(defaultText)),
          variant_(variant) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        // Declared outside the call because chosen may be a view into it until WriteText has run.
        std::u16string buffer;
        const std::u16string_view chosen =
            detail::ImpliedDecimal(field->GetValue(), integerDigits_, fractionDigits_, defaultText_, buffer);
        // Compares characters, not numbers, and catches two cases: a blank field that took the
        // default, and a field that spells it. With widths 10 and 2, twelve zeros give
        // "0000000000,00", which equals that default but not "0,0".
        if (variant_ == DecimalVariant::kNotDefault && chosen == defaultText_) return;
        detail::WriteText(parent, element_, NullableString(chosen));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "an implied-decimal conversion");
        check.FieldSet(field_, "an implied-decimal conversion");
        if (integerDigits_ < 0 || fractionDigits_ < 0)
            check.Problem("an implied-decimal conversion of negative width");
    }

  private:
    Element element_;
    // Not owned: the MemberInfo must live as long as the step.
    const MemberInfo* field_;
    int32_t integerDigits_;
    int32_t fractionDigits_;
    std::u16string defaultText_;
    DecimalVariant variant_;
};

}  // namespace

Step ImpliedDecimalConversion(const Element& element, const MemberInfo& field, int32_t integerDigits,
                              int32_t fractionDigits, std::u16string defaultText, DecimalVariant variant) {
    return MakeStep<ImpliedDecimalStep>(element, field, integerDigits, fractionDigits, std::move(defaultText),
                                        variant);
}

}  // namespace quorix::mapping
