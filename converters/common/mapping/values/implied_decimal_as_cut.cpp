/*
 * Writes a field cut into two parts around a comma without any test for blanks, so whatever the
 * field holds goes out as it is. Both factory overloads build the same step; the one with a zero
 * text makes it skip the element when the joined value equals that text. A missing field writes
 * nothing, while an empty one gives ",".
 */
#include "converters/common/mapping/values/implied_decimal_as_cut.h"

#include <optional>
#include <string_view>
#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping {

namespace {

class ImpliedDecimalAsCutStep final : public StepNode {
  public:
    ImpliedDecimalAsCutStep(const Element& element, const MemberInfo& field, int32_t integerDigits,
                            int32_t fractionDigits, std::optional<std::u16string> zeroText)
        : element_(element),
          field_(&field),
          integerDigits_(integerDigits),
          fractionDigits_(fractionDigits),
          zeroText_(std::move(zeroText)) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr) return;
        // The one-based substrings (1, n) and (n + 1, m), clipped at the end of the text.
        const std::u16string_view text = field->GetValue();
        const size_t n = static_cast<size_t>(integerDigits_);
        // An owned copy, since the comma and the second part are appended to it; substr shortens
        // the count by itself when the text has fewer than n characters.
        std::u16string value(text.substr(0, n));
        value.push_back(u',');
        // A start past the end would make substr throw, so a short text gets no second part: "12"
        // with n = 3 stays "12,".
        if (text.size() > n) value.append(text.substr(n, static_cast<size_t>(fractionDigits_)));
        // The match is exact. With widths 3 and 2 and the zero text "000,00", the field "00000" is
        // left out, but "0" becomes "0," and is written.
        if (zeroText_ && value == *zeroText_) return;
        detail::WriteText(parent, element_, NullableString(std::move(value)));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "an implied decimal as cut");
        check.FieldSet(field_, "an implied decimal as cut");
        // Run casts both widths to size_t, where a negative one would become huge and no longer
        // limit its cut.
        if (integerDigits_ < 0 || fractionDigits_ < 0)
            check.Problem("an implied decimal as cut of negative width");
    }

  private:
    Element element_;
    const MemberInfo* field_;
    int32_t integerDigits_;
    int32_t fractionDigits_;
    // nullopt turns the comparison off. An empty string would never match, because every joined
    // value holds at least the comma.
    std::optional<std::u16string> zeroText_;
};

}  // namespace

Step ImpliedDecimalAsCut(const Element& element, const MemberInfo& field, int32_t integerDigits,
                         int32_t fractionDigits) {
    return MakeStep<ImpliedDecimalAsCutStep>(element, field, integerDigits, fractionDigits, std::nullopt);
}
Step ImpliedDecimalAsCut(const Element& element, const MemberInfo& field, int32_t integerDigits,
                         int32_t fractionDigits, std::u16string zeroText) {
    return MakeStep<ImpliedDecimalAsCutStep>(element, field, integerDigits, fractionDigits,
                                             std::move(zeroText));
}

}  // namespace quorix::mapping
