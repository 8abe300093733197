/*
 * Writes a fixed text into one element on each run, without looking at input or state.
 */
#include "converters/common/mapping/values/constant_leaf.h"

#include <utility>

#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"

namespace quorix::mapping {

namespace {

class ConstantLeafStep final : public StepNode {
  public:
    ConstantLeafStep(const Element& element, std::u16string literal)
        : element_(element), literal_(std::move(literal)) {}
    // The input and state parameters are unnamed because nothing here reads them; how often the
    // element appears depends solely on how often the step is run.
    void Run(text::CTextNode*, MappingState&, platform::dom::Node* parent) const override {
        detail::WriteText(parent, element_, NullableString(literal_));
    }
    // The element must be able to hold text, which the table check can establish before any input
    // is read.
    void Check(TableCheck& check) const override { check.LeafElement(element_, "a constant leaf"); }

  private:
    Element element_;
    std::u16string literal_;
};

}  // namespace

Step ConstantLeaf(const Element& element, std::u16string literal) {
    return MakeStep<ConstantLeafStep>(element, std::move(literal));
}

}  // namespace quorix::mapping
