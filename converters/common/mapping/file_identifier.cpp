#include "converters/common/mapping/file_identifier.h"

#include <utility>

#include "converters/common/mapping/leaf_output.h"
#include "converters/common/mapping/table_check.h"
#include "runtime/text/node_access.h"
#include "runtime/values/string_functions.h"

namespace quorix::mapping {

namespace {

class FileIdentifierStep final : public StepNode {
  public:
    FileIdentifierStep(const Element& element, const MemberInfo& field, std::u16string missingText,
                       std::u16string constant, int32_t width)
        : element_(element),
          field_(&field),
          missingText_(std::move(missingText)),
          constant_(std::move(constant)),
          width_(width) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* field = text::FindChild(record, *field_);
        // Only a missing field brings in missingText_; a field that is present but empty stays
        // empty, and the constant is then written alone.
        const std::u16string_view source = field != nullptr ? field->GetValue() : missingText_;
        // A width of 10 and a constant of 3 characters keep 7 of the source. A shorter source is
        // not padded, so the result can be shorter than the width.
        const double keep = static_cast<double>(width_) - static_cast<double>(constant_.size());
        detail::WriteText(parent, element_,
                          NullableString(Concat(constant_, SubstringXPath(source, 1.0, keep))));
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a file identifier");
        check.FieldSet(field_, "a file identifier");
        // A negative width counts as 0 here, because casting it to size_t would give a huge number
        // that passes the comparison.
        if (static_cast<size_t>(width_ < 0 ? 0 : width_) < constant_.size())
            check.Problem("a file identifier narrower than its constant");
    }

  private:
    Element element_;
    const MemberInfo* field_;
    std::u16string missingText_;
    std::u16string constant_;
    int32_t width_;
};

}  // namespace

Step FileIdentifier(const Element& element, const MemberInfo& field, std::u16string missingText,
                    std::u16string constant, int32_t width) {
    return MakeStep<FileIdentifierStep>(element, field, std::move(missingText), std::move(constant), width);
}

}  // namespace quorix::mapping
