/*
 * Turns an existence flag of the mapping state into a condition. Evaluate ignores the record and
 * reads the slot afresh at each call, so a step that sets the flag must run before the guard that
 * relies on it.
 */
#include "converters/common/mapping/conditions/flag_condition.h"

#include "converters/common/mapping/core/mapping_state.h"
#include "converters/common/mapping/core/table_check.h"

namespace quorix::mapping {

namespace {

class FlagIsSetCond final : public CondNode {
  public:
    explicit FlagIsSetCond(FlagSlot flag) : flag_(flag) {}
    Truth Evaluate(text::CTextNode*, MappingState& state) const override {
        return state.Flag(flag_) ? Truth::kTrue : Truth::kFalse;
    }
    void Check(TableCheck& check) const override { check.FlagUsed(flag_, "a flag test"); }

  private:
    FlagSlot flag_;
};

}  // namespace

Cond FlagIsSet(FlagSlot flag) {
    return Cond(std::make_shared<const FlagIsSetCond>(flag));
}

}  // namespace quorix::mapping
