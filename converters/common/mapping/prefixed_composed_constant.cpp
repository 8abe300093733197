/*
 * Writes one element whose text is a fixed prefix followed by the text of a record's field. Run
 * walks the records to choose the text, cuts it to the room the prefix leaves and writes the
 * result; Check reports on the element, the walk and the field beforehand. The walk and the field
 * are held by address and must outlive the step.
 */
#include "converters/common/mapping/prefixed_composed_constant.h"

#include <string_view>
#include <utility>

#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/record_walk.h"
#include "converters/common/mapping/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

using In = text::CTextNode;

class PrefixedComposedConstantStep final : public StepNode {
  public:
    PrefixedComposedConstantStep(const Element& element, const Walk& walk, const MemberInfo& field,
                                 std::u16string defaultText, std::u16string prefix, int32_t width)
        : element_(element),
          walk_(&walk),
          field_(&field),
          defaultText_(std::move(defaultText)),
          prefix_(std::move(prefix)),
          width_(width) {}
    void Run(In* input, MappingState& state, platform::dom::Node* parent) const override {
        // The existence-form choice: the last record that has the field gives its text.
        std::u16string_view source = defaultText_;
        // No stop flag is passed, so the walk goes on to the end and each hit replaces the one
        // before. A field that is present but empty also replaces the default.
        detail::ForEachRecord(*walk_, input, state, {}, kNoSlot, [&](In* record) {
            if (const In* node = text::FindChild(record, *field_)) source = node->GetValue();
        });
        // Width 10 with a prefix of 3 characters keeps 7. Both sides are converted before the
        // subtraction because size() is unsigned and would wrap for a prefix longer than the
        // width. A negative count selects nothing, so the prefix then stands alone and uncut.
        const double keep = static_cast<double>(width_) - static_cast<double>(prefix_.size());
        detail::WriteText(parent, element_,
                          NullableString(Concat(prefix_, SubstringXPath(source, 1.0, keep))));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a prefixed composed constant");
        check.WalkSet(walk_, "a prefixed composed constant");
        check.FieldSet(field_, "a prefixed composed constant");
    }

  private:
    Element element_;
    const Walk* walk_;
    const MemberInfo* field_;
    std::u16string defaultText_;
    std::u16string prefix_;
    int32_t width_;
};

}  // namespace

Step PrefixedComposedConstant(const Element& element, const Walk& walk, const MemberInfo& field,
                              std::u16string defaultText, std::u16string prefix, int32_t width) {
    return MakeStep<PrefixedComposedConstantStep>(element, walk, field, std::move(defaultText),
                                                  std::move(prefix), width);
}

}  // namespace quorix::mapping
