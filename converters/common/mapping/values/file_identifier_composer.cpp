/*
 * Builds a step that writes a fixed constant followed by as many leading characters of a record's
 * field as the width leaves over. At run time the step looks the field up under the record, cuts
 * its text and writes the joined string as a leaf of the parent. The element is written on every
 * run, with one blank in place of a field the record lacks.
 */
#include "converters/common/mapping/values/file_identifier_composer.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

class FileIdentifierComposerStep final : public StepNode {
  public:
    FileIdentifierComposerStep(const Element& element, const MemberInfo& field, std::u16string constant,
                               int32_t width)
        : element_(element), field_(&field), constant_(std::move(constant)), width_(width) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        // The existence chooser: the field's text, or one blank for a record without it.
        const text::CTextNode* field = text::FindChild(record, *field_);
        // Only a missing field gets the blank; a field that is present but empty adds nothing
        // after the constant.
        const std::u16string_view source = field != nullptr ? field->GetValue() : std::u16string_view(u" ");
        // Both sizes become double before the subtraction, so a constant longer than the width
        // gives a negative count and no unsigned wrap-around. Width 8 with a constant of 3
        // characters keeps 5.
        const double keep = static_cast<double>(width_) - static_cast<double>(constant_.size());
        detail::WriteText(parent, element_,
                          NullableString(Concat(constant_, SubstringXPath(source, 1.0, keep))));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a file identifier composer");
        check.FieldSet(field_, "a file identifier composer");
    }

  private:
    Element element_;
    // Not owned: the MemberInfo passed to the factory must outlive the step.
    const MemberInfo* field_;
    std::u16string constant_;
    int32_t width_;
};

}  // namespace

Step FileIdentifierComposer(const Element& element, const MemberInfo& field, std::u16string constant,
                            int32_t width) {
    return MakeStep<FileIdentifierComposerStep>(element, field, std::move(constant), width);
}

}  // namespace quorix::mapping
