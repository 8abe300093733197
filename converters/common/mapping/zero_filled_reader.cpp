/*
 * Writes a field's text with zeros in front up to a fixed width, and writes nothing when the field
 * is missing or blank. The step prepares a string of zeros as long as the width when it is built,
 * and each run takes from it just the zeros that the text lacks.
 */
#include "converters/common/mapping/zero_filled_reader.h"

#include <string>

#include "converters/common/mapping/blank_tests.h"
#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

class ZeroFilledFieldReaderStep final : public StepNode {
  public:
    // A width of zero or less gives an empty string; casting a negative one directly would ask for
    // a huge string. Check later reads the empty string as the sign of a bad width.
    ZeroFilledFieldReaderStep(const Element& element, const MemberInfo& field, int32_t width)
        : element_(element), field_(&field), zeros_(width > 0 ? static_cast<size_t>(width) : 0, u'0') {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        if (field == nullptr || IsTrimBlank(field->GetValue())) return;
        // The missing zeros are the start of a text of zeros; a text as long as the width needs none.
        const std::u16string_view text = field->GetValue();
        // Subtracting in double lets a text longer than the width give a negative count, which
        // selects no zeros, where size_t would wrap. With width 5, "42" lacks 3 and becomes
        // "00042", while "1234567" gives -2 and stays whole.
        const double missing = static_cast<double>(zeros_.size()) - static_cast<double>(text.size());
        detail::WriteText(parent, element_, NullableString(Concat(SubstringXPath(zeros_, 1, missing), text)));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a zero-filled reader");
        check.FieldSet(field_, "a zero-filled reader");
        if (zeros_.empty()) check.Problem("a zero-filled reader without a width");
    }

  private:
    Element element_;
    const MemberInfo* field_;
    std::u16string zeros_;
};

}  // namespace

Step ZeroFilledFieldReader(const Element& element, const MemberInfo& field, int32_t width) {
    return MakeStep<ZeroFilledFieldReaderStep>(element, field, width);
}

}  // namespace quorix::mapping
