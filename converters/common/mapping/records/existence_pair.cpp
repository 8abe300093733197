/*
 * Couples two steps through one flag slot of the shared mapping state.
 */
#include "converters/common/mapping/records/existence_pair.h"

#include <utility>

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {

namespace {

class ExistencePairStep final : public StepNode {
  public:
    ExistencePairStep(FlagSlot flag, Step test, Step build)
        : flag_(flag), test_(std::move(test)), build_(std::move(build)) {}
    void Run(text::CTextNode* input, MappingState& state, platform::dom::Node* parent) const override {
        // Cleared here as well because a test step need not touch the flag: with an empty step as
        // the test, a value left over from an earlier record would otherwise build the list.
        state.Flag(flag_) = false;
        test_.Run(input, state, parent);
        if (state.Flag(flag_)) build_.Run(input, state, parent);
    }
    void Check(TableCheck& check) const override {
        // The pair reads the slot itself, so it reports it separately from the test.
        check.FlagUsed(flag_, "an existence pair");
        check.Visit(test_);
        check.Visit(build_);
    }

  private:
    FlagSlot flag_;
    Step test_;
    Step build_;
};

}  // namespace

Step ExistencePair(FlagSlot flag, Step test, Step build) {
    return MakeStep<ExistencePairStep>(flag, std::move(test), std::move(build));
}

}  // namespace quorix::mapping
