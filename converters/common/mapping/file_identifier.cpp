#include "converters/common/mapping/file_identifier.h"

#include <utility>

#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/record_walk.h"
#include "converters/common/mapping/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

using In = text::CTextNode;

class FileIdentifierStep final : public StepNode {
  public:
    FileIdentifierStep(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                       std::u16string defaultText, std::u16string identifier, int32_t width)
        : element_(element),
          walk_(&walk),
          field_(&field),
          flag_(flag),
          defaultText_(std::move(defaultText)),
          identifier_(std::move(identifier)),
          width_(width) {}
    void Run(In* input, MappingState& state, platform::dom::Node* parent) const override {
        state.Flag(flag_) = false;
        detail::ForEachRecord(*walk_, input, state, {}, flag_, [&](In* record) {
            if (text::FindChild(record, *field_) != nullptr) state.Flag(flag_) = true;
        });
        // Every record is visited again, and each one that has the field replaces the choice.
        std::u16string_view chosen = defaultText_;
        if (state.Flag(flag_)) {
            detail::ForEachRecord(*walk_, input, state, {}, kNoSlot, [&](In* record) {
                if (const In* node = text::FindChild(record, *field_)) chosen = node->GetValue();
            });
        }
        const double keep = static_cast<double>(width_) - static_cast<double>(identifier_.size());
        detail::WriteText(parent, element_,
                          NullableString(Concat(identifier_, SubstringXPath(chosen, 1.0, keep))));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a file identifier");
        check.WalkSet(walk_, "a file identifier");
        check.FieldSet(field_, "a file identifier");
        check.FlagUsed(flag_, "a file identifier");
    }

  private:
    Element element_;
    const Walk* walk_;
    const MemberInfo* field_;
    FlagSlot flag_;
    std::u16string defaultText_;
    std::u16string identifier_;
    int32_t width_;
};

}  // namespace

Step FileIdentifier(const Element& element, const Walk& walk, const MemberInfo& field, FlagSlot flag,
                    std::u16string defaultText, std::u16string identifier, int32_t width) {
    return MakeStep<FileIdentifierStep>(element, walk, field, flag, std::move(defaultText),
                                        std::move(identifier), width);
}

}  // namespace quorix::mapping
