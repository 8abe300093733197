/*
 * Writes one element made of a fixed constant and a piece of field text, which together fill at
 * most a given width. Run may first walk the records to set a flag, then walks them again for the
 * text, cuts that text to the room the constant leaves, and joins the two in the order the place
 * asks for. The flag stays in the mapping state afterwards, where other steps can read it.
 */
#include <utility>

#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "converters/common/mapping/records/record_walk.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

using In = text::CTextNode;

class ComposedConstantStep final : public StepNode {
  public:
    ComposedConstantStep(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                         std::u16string defaultText, std::u16string constant, int32_t width,
                         ConstantPlace place)
        : element_(element),
          walk_(&walk),
          field_(&field),
          flag_(flag),
          defaultText_(std::move(defaultText)),
          constant_(std::move(constant)),
          width_(width),
          place_(place) {}
    void Run(In* input, MappingState& state, platform::dom::Node* parent) const override {
        // Existence test (when a flag keeps its outcome), then the existence-form choice: the field text
        // of the last record that has the field, else the default.
        bool exists = true;
        if (flag_ != kNoSlot) {
            // Cleared first, because the walk below only ever sets it; a value left from an
            // earlier run would otherwise count as found.
            state.Flag(flag_) = false;
            detail::ForEachRecord(*walk_, input, state, {}, flag_, [&](In* record) {
                if (text::FindChild(record, *field_) != nullptr) state.Flag(flag_) = true;
            });
            exists = state.Flag(flag_);
        }
        std::u16string_view source = defaultText_;
        // Without a flag slot `exists` stays true and this walk runs in any case; if no record has
        // the field, the default is still in place.
        if (exists) {
            detail::ForEachRecord(*walk_, input, state, {}, kNoSlot, [&](In* record) {
                // Each hit replaces the one before, so the last wins; a record without the field
                // changes nothing. Values "FIRST", "SECOND" and then a record lacking the field
                // give "SECOND". A blank field is a hit too and displaces the default.
                if (const In* node = text::FindChild(record, *field_)) source = node->GetValue();
            });
        }
        // Computed in double because size() is unsigned and an integer difference could wrap.
        // Width 7 with a constant of 3 characters keeps 4. The default is cut to the same room;
        // the constant itself is never cut.
        const double keep = static_cast<double>(width_) - static_cast<double>(constant_.size());
        const std::u16string cut = SubstringXPath(source, 1.0, keep);
        detail::WriteText(parent, element_,
                          place_ == ConstantPlace::kAfter ? NullableString(Concat(cut, constant_))
                                                          : NullableString(Concat(constant_, cut)));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a composed constant");
        check.WalkSet(walk_, "a composed constant");
        check.FieldSet(field_, "a composed constant");
        // The slot is optional, so it is reported to the check only when there is one.
        if (flag_ != kNoSlot) check.FlagUsed(flag_, "a composed constant");
    }

  private:
    Element element_;
    // Walk and field are held by address, not copied: both must outlive the step, and a temporary
    // must not be passed for either.
    const Walk* walk_;
    const MemberInfo* field_;
    FlagSlot flag_;
    std::u16string defaultText_;
    std::u16string constant_;
    int32_t width_;
    ConstantPlace place_;
};

}  // namespace

Step ComposedConstant(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                      std::u16string defaultText, std::u16string constant, int32_t width,
                      ConstantPlace place) {
    return MakeStep<ComposedConstantStep>(element, walk, field, flag, std::move(defaultText),
                                          std::move(constant), width, place);
}

}  // namespace quorix::mapping
