/*
 * Provides a mapping step that adds three number fields and writes the total as an integer
 * element. The factory binds the fields and a conversion function, Check reports a step that is
 * not fully set up, and Run does the sum for one record.
 */
#include "converters/common/mapping/core/mapping_steps.h"
#include "converters/common/mapping/core/table_check.h"
#include "converters/common/mapping/fields/leaf_output.h"
#include "runtime/text/node_access.h"

namespace quorix::mapping {

namespace {

class CountSumStep final : public StepNode {
  public:
    CountSumStep(const Element& element, const MemberInfo& first, const MemberInfo& second,
                 const MemberInfo& third, int64_t (*toLong)(double))
        : element_(element), fields_{&first, &second, &third}, toLong_(toLong) {}
    void Run(text::CTextNode* record, MappingState&, platform::dom::Node* parent) const override {
        const text::CTextNode* first = text::FindChild(record, *fields_[0]);
        const text::CTextNode* second = text::FindChild(record, *fields_[1]);
        const text::CTextNode* third = text::FindChild(record, *fields_[2]);
        // All three fields have to be present; a partial sum is not written, and the element is
        // left out.
        if (first == nullptr || second == nullptr || third == nullptr) return;
        // Added in field order; a blank count reads as 0.
        double sum = text::ReadNodeDouble(first);
        sum += text::ReadNodeDouble(second);
        sum += text::ReadNodeDouble(third);
        // The conversion sees only the finished sum, so fractions add up first: 0.5, 0.5 and 2
        // arrive as 3.0.
        const int64_t total = toLong_(sum);
        detail::WriteInt64(parent, element_, total);
    }
    void Check(TableCheck& check) const override {
        check.LeafElement(element_, "a count sum");
        for (const MemberInfo* field : fields_) check.FieldSet(field, "a count sum");
        // Run calls toLong_ without a null test, so a missing conversion has to be reported here.
        if (toLong_ == nullptr) check.Problem("a count sum without its conversion to an integer");
    }

  private:
    Element element_;
    // Points at the caller's member infos, which must outlive the step; the order here is the
    // order of addition.
    const MemberInfo* fields_[3];
    int64_t (*toLong_)(double);
};

}  // namespace

Step CountSum(const Element& element, const MemberInfo& first, const MemberInfo& second,
              const MemberInfo& third, int64_t (*toLong)(double)) {
    return MakeStep<CountSumStep>(element, first, second, third, toLong);
}

}  // namespace quorix::mapping
