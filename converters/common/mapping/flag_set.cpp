/*
 * Turns one flag slot of the mapping state into kTrue or kFalse; the step that sets the flag must
 * have run before the condition is evaluated, since the slot is read afresh each time.
 */
#include "converters/common/mapping/flag_set.h"

#include "converters/common/mapping/mapping_state.h"
#include "converters/common/mapping/table_check.h"

namespace quorix::mapping {

namespace {

class FlagSetCond final : public CondNode {
  public:
    explicit FlagSetCond(FlagSlot flag) : flag_(flag) {}
    Truth Evaluate(text::CTextNode*, MappingState& state) const override {
        return state.Flag(flag_) ? Truth::kTrue : Truth::kFalse;
    }
    void Check(TableCheck& check) const override { check.FlagUsed(flag_, "a flag test"); }

  private:
    FlagSlot flag_;
};

}  // namespace

Cond FlagSet(FlagSlot flag) {
    return Cond(std::make_shared<const FlagSetCond>(flag));
}

}  // namespace quorix::mapping
